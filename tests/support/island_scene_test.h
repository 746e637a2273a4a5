#pragma once

#include "core/save/vyx_prefs.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"
#include "support/island_test.h"
#include "support/sign_out.h"
#include "support/tutorial_flags_kept.h"
#include "world/session/spawn_beacon.h"

/// A test run on each island as the game builds it, with the test's parameter the island's scene.
/// The test ends with no error line but those of normal play on an island.
class IslandSceneTest : public EngineTest, public testing::WithParamInterface<const char*> {
protected:
    /// The island signs a guest in, whom the test signs out as the game does, so that the next
    /// test in the process finds nobody signed in, the keys open where it found them open and the
    /// tutorial's flags as it found them; the errors of normal play that come meanwhile pass.
    ~IslandSceneTest() override {
        EXPECT_TRUE(SignOutAsTheGameDoes(m_FoundKeysLocked));
        EXPECT_THAT(WithoutRoutineErrors(m_Log.TakeErrors()), testing::IsEmpty());
        EndTheLoadingScreen();
    }

    /// Loads the island and lets it settle; gives the beacon round which children arrive, if any.
    Ref<World::SpawnBeacon> LoadIsland() {
        Scenes::LoadNow(GetParam());
        RunFrames(2);
        return FindComponent<World::SpawnBeacon>();
    }

    void TearDown() override {
        EXPECT_THAT(WithoutRoutineErrors(m_Log.TakeErrors()), testing::IsEmpty());
        EngineTest::TearDown();
    }

private:
    const TutorialFlagsKept m_TutorialFlags;
    const bool m_FoundKeysLocked = Core::vyxPrefs::IsLocked();
};

/// The islands on the map, whose portals open the games.
inline constexpr const char* MapIslands[] = {"MAIN_island", "BRKW_island", "PLST_island",
                                             "SKRL_island", "TLMR_island", "VRNA_island",
                                             "ZQVU_island"};
/// Those and the islands of circles, events, the tour and homes.
inline constexpr const char* EveryIsland[] = {
    "MAIN_island", "BRKW_island",   "PLST_island",   "SKRL_island", "TLMR_island", "VRNA_island",
    "ZQVU_island", "CIRCLE_island", "EVENTS_island", "TUTO_island", "HOME_island"};

/// Names each case of a test by its island.
inline std::string IslandOf(const testing::TestParamInfo<const char*>& info) {
    return info.param;
}
