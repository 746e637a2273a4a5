#include "engine/navigation/navigation.h"
#include "minigames/host/launch/minigame_portal.h"
#include "minigames/host/minigame_info.h"
#include "support/island_scene_test.h"

using namespace Minigames;

/// A child back on an island from a game begun by the Games button appears at the place that the
/// game's row keeps for its portal there.
class ReturnPointTest : public IslandSceneTest {};

TEST_P(ReturnPointTest, AChildBackFromAGameStandsOnOpenGroundBeforeItsPortal) {
    const Ref<World::SpawnBeacon> arrival = LoadIsland();
    ASSERT_TRUE(arrival);
    const std::vector<Ref<MinigamePortal>> portals = FindComponents<MinigamePortal>();
    int checked = 0;
    for (const MinigameInfo::MinigameInfoData& row : MinigameInfo::Get()->m_MinigameInfoData) {
        const auto portal = std::ranges::find(portals, row.m_MiniGameType,
                                              [](const auto& each) { return each->GetMinigame(); });
        if (row.m_MinigameScene != GetParam())
            continue;
        SCOPED_TRACE(row.m_MinigameName);
        const Vector3 back = row.m_MinigameRespawnPortalPosition;
        // The portal faces its own -z, where a child walks up to it. A game that a group's portal
        // opens has no portal of its own, but its place must still be open ground.
        if (portal != portals.end()) {
            const Vector3 seen = (*portal)->GetObject()->InverseTransformPoint(back);
            EXPECT_LT(seen.z, -1.5f) << "in front of the portal, clear of its frame";
            EXPECT_GT(seen.z, -3.2f) << "near enough to be taken for the portal's";
            EXPECT_LT(std::abs(seen.x), 1.0f) << "before its ring, not beside it";
        }
        const std::optional<Vector3> ground = Navigation::FindNearest(back, 2);
        ASSERT_TRUE(ground) << "on the island's ground";
        EXPECT_LT(Vector3::Distance(ground->WithY(0), back.WithY(0)), 0.05f)
            << "on open ground, not in a prop nor against one; the nearest is at " << ground->x
            << ", " << ground->z;
        const std::optional<NavPath> walk =
            Navigation::FindPath(arrival->GetObject()->GetPosition(), back, 2);
        EXPECT_TRUE(walk && walk->reachesGoal) << "a walk away from where children arrive";
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(Islands, ReturnPointTest, testing::ValuesIn(MapIslands), IslandOf);
