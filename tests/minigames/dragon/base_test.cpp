/*
 * Checks what the dragon minigames share: the challenge medals, the device's record of tutorials
 * and stories, the pause that reaches through the scene, and the clock's text. The medal tests
 * need a started game with a signed-in guest, because they read trophies and saved values; the
 * rest run on the plain engine fixture. Two small types stand in for a pauseable object and a game
 * manager. Both are described to the engine at the end, outside the namespaces.
 */
#include "core/save/vyx_prefs.h"
#include "engine/platform/device_settings.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "minigames/dragon/base/skarnel_base.h"
#include "minigames/dragon/base/skarnel_clock.h"
#include "minigames/framework/pauseable.h"
#include "support/engine_test.h"
#include "support/own_save.h"
#include "support/signed_in_test.h"

namespace Skarnel {
namespace {

using BrandBaseTest = EngineTest;

class ChallengeTest : public SignedInTest {
protected:
    // The game is started before the guest signs in, and both are done before a test body touches
    // trophies or preferences.
    ChallengeTest() {
        StartGame();
        PlayAsGuest();
    }
};

TEST_F(ChallengeTest, MedalsFillTheChallengeMasksAndACompleteMaskCountsEveryTime) {
    struct Case {
        int medals, golds;
        int bit;
        bool isGold;
        int expectedMedals, expectedGolds;
        int queen, queenGold;
    };
    // Each mask has four hex digits, one for each game, and is complete at 0x1111. A medal is
    // added to those already held: 0x1110 with the camouflage bit becomes 0x1111 and counts the
    // queen trophy, while a gold mask left at 0x0110 does not count its own. A gold medal sets its
    // bit in both masks. The last row starts with both masks full and still counts.
    const Case cases[] = {
        {0, 0, Challenge::VENOM_TARGETS_BIT, false, 0x1000, 0, 0, 0},
        {0x1000, 0, Challenge::CAMOUFLAGE_BIT, true, 0x1001, 0x1, 0, 0},
        // The race's bit is set by none of these games, so their masks alone never complete.
        {0x1011, 0x1011, Challenge::FINDING_FRUIT_BIT, true, 0x1011, 0x1011, 0, 0},
        {0x1110, 0x0110, Challenge::CAMOUFLAGE_BIT, false, 0x1111, 0x0110, 1, 0},
        {0x1111, 0x1110, Challenge::CAMOUFLAGE_BIT, true, 0x1111, 0x1111, 1, 1},
        {0x1111, 0x1111, Challenge::VENOM_TARGETS_BIT, true, 0x1111, 0x1111, 1, 1},
    };
    for (const Case& c : cases) {
        // Trophies and masks are saved values that would carry over from one row to the next, so
        // all four are set before the update.
        Hub::TrophyProgress::Set(Challenge::QUEEN_TROPHY, 0);
        Hub::TrophyProgress::Set(Challenge::QUEEN_GOLD_TROPHY, 0);
        vyxPrefs::Set<int>(Challenge::MEDAL_KEY, c.medals);
        vyxPrefs::Set<int>(Challenge::GOLD_KEY, c.golds);
        Challenge::Update(c.bit, c.isGold);
        EXPECT_EQ(vyxPrefs::GetValue<int>(Challenge::MEDAL_KEY), c.expectedMedals) << c.medals;
        EXPECT_EQ(vyxPrefs::GetValue<int>(Challenge::GOLD_KEY), c.expectedGolds) << c.golds;
        EXPECT_EQ(TrophyCount(Challenge::QUEEN_TROPHY), c.queen) << c.medals;
        EXPECT_EQ(TrophyCount(Challenge::QUEEN_GOLD_TROPHY), c.queenGold) << c.golds;
    }
}

TEST_F(BrandBaseTest, TheBrandRecordBelongsToTheDeviceWithEachGamesStoryKeys) {
    const OwnSave save{"profile"};
    using Darts = SkarnelUtil<StoryId::VENOM_TARGETS>;
    using Hidden = SkarnelUtil<StoryId::CAMOUFLAGE>;
    EXPECT_FALSE(Darts::HasPlayer());
    Darts::SaveTutorialComplete(GameType::VENOM_TARGETS);
    Darts::SetStoryPlayed("Tutorial Start");
    // Both games write to the one record, and each story is stored with its own game's prefix.
    // This is why the last check finds nothing when the darts ask for a story that the hiding game
    // has played.
    Hidden::SetStoryPlayed("Slow Match Making Start");
    // The record is kept in the device's settings and not in the player's save.
    EXPECT_FALSE(vyxPrefs::HasKey("SkarnelPlayer"));
    EXPECT_EQ(DeviceSettings::GetText("SkarnelPlayer"),
              R"({"tutorialProgress":[2],"storysPlayed":["SKN_VenomTargets Tutorial Start",)"
              R"("SKN_Camouflage Slow Match Making Start"],"messagesShown":[]})");
    EXPECT_TRUE(Hidden::HasPlayedStory("Slow Match Making Start"));
    EXPECT_FALSE(Darts::HasPlayedStory("Slow Match Making Start"));
}

/// Counts what the pause walk does to it.
class PauseCounter : public Behaviour, public Dudu::IPauseable {
public:
    int pauses = 0;
    int resumes = 0;
    void Pause() override { ++pauses; }
    void Resume() override { ++resumes; }

    LUM_TYPE(PauseCounter)
};

// Fills in the level and interaction calls with nothing, so that the base manager can be spawned
// by itself and its pause tried without a real game.
class TestManager : public SkarnelMiniGameBaseManager {
public:
    void SetLevel(int, int) override {}
    void SetRandomLevel(int) override {}
    void SetLevel(int) override {}
    void SetTutorialLevel() override {}
    void SetDemoLevel() override {}
    void SetInteractionEnabled(bool) override {}

    LUM_TYPE(TestManager)
};

TEST_F(BrandBaseTest, ThePauseReachesHiddenObjectsAndKeepsNoCount) {
    const Ref<TestManager> manager = Spawn<TestManager>();
    const Ref<PauseCounter> shown = Spawn<PauseCounter>();
    const Ref<SceneObject> hidden = SceneObject::Create("Hidden");
    // Deep is itself active but lies under an inactive parent, so a search limited to active
    // objects would miss it.
    const Ref<PauseCounter> underHidden =
        SceneObject::Create("Deep", hidden)->AddComponent<PauseCounter>();
    hidden->SetActive(false);
    EXPECT_TRUE(manager->UsePlayerAvatar());
    EXPECT_FALSE(manager->isStandalone);

    manager->Pause();
    // A second pause in a row is passed on again, so a component may get more pauses than resumes
    // and must not expect them in pairs.
    manager->Pause();
    manager->Resume();
    EXPECT_EQ(shown->pauses, 2);
    EXPECT_EQ(underHidden->pauses, 2);
    EXPECT_EQ(underHidden->resumes, 1);
}

TEST_F(BrandBaseTest, TheClockShowsWholeSeconds) {
    using Format = SkarnelClock::Format;
    // Seconds are cut, not rounded, so 7.9 reads 07. Two digits is a least width: 125.99 keeps all
    // three of its digits.
    EXPECT_EQ(SkarnelClock::Label(7.9f, Format::TWO_DIGITS), "07");
    EXPECT_EQ(SkarnelClock::Label(125.99f, Format::TWO_DIGITS), "125");
    EXPECT_EQ(SkarnelClock::Label(59.5f, Format::SECONDS), "59s");
    EXPECT_EQ(SkarnelClock::Label(0, Format::SECONDS), "0s");
}

}
}

LUM_DESCRIBE(Skarnel::PauseCounter, Engine::Behaviour)
LUM_DESCRIBE(Skarnel::TestManager, Skarnel::SkarnelMiniGameBaseManager)
