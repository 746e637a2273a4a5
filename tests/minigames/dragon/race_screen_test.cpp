/*
 * Tests single pieces of the race's screens, each made from its template or built by hand, with no
 * race around them. Calls go straight to a widget's methods with chosen values; where time
 * matters, the test runs frames or calls Advance itself. Answers come back through the widgets'
 * callbacks, their text fields and the state of their objects.
 */
#include "engine/input/input_feed.h"
#include "engine/ui/text/text.h"
#include "minigames/dragon/race/character_select.h"
#include "minigames/dragon/race/developer_menu.h"
#include "minigames/dragon/race/markers.h"
#include "minigames/dragon/race/player.h"
#include "minigames/dragon/race/race_messages.h"
#include "minigames/dragon/race/results.h"
#include "minigames/dragon/race/start_messages.h"
#include "minigames/dragon/race/story_resolver.h"
#include "support/engine_test.h"

namespace DragonRacing {
namespace {

using RaceScreenTest = EngineTest;

template <class T>
Ref<T> Make(std::string_view address, Ref<SceneObject> parent = {}) {
    return Instantiate<T>(Assets::Load<Template>(std::string(address)), parent);
}

TEST_F(RaceScreenTest, OnlyALockPastTheLimitIsPerfectAndItCountsAsAFullBoost) {
    struct Case {
        float value;
        bool isPerfect;
        float reported;
    };
    // Each case is the bar's value, whether it is perfect, and the value reported. A perfect lock
    // reports a full 1 whatever was on the bar, so 0.9 and 1.2 both give 1, while 0.88 comes back
    // as it is.
    const Case cases[] = {
        {0.88f, false, 0.88f}, {0.9f, true, 1}, {0.3f, false, 0.3f}, {1.2f, true, 1}};
    for (const Case& c : cases) {
        const auto message =
            Make<DragonRacingGetReadyStartMessage>("minigames/dragon/race/hud/get_ready");
        // Stays empty if the message never reports, which the ASSERT below tells apart from a
        // wrong value.
        std::optional<std::pair<float, bool>> locked;
        message->onValueSelected = {
            Forever, [&locked](float value, bool perfect) { locked = {value, perfect}; }};
        message->boostBar->SetCurrentValue(c.value);
        message->ApplyValue();
        ASSERT_TRUE(locked) << c.value;
        EXPECT_EQ(locked->second, c.isPerfect) << c.value;
        EXPECT_FLOAT_EQ(locked->first, c.reported) << c.value;
        DestroyNow(message->GetObject());
    }
}

TEST_F(RaceScreenTest, AKeyHeldAsTheMessageComesLocksTheBoostAtOnce) {
    // Pressed before the message exists, so the message has to look at whether a key is down and
    // not wait for a new press.
    InputFeed::PressKey(Key::Space);
    const auto message =
        Make<DragonRacingGetReadyStartMessage>("minigames/dragon/race/hud/get_ready");
    int locks = 0;
    message->onValueSelected = {Forever, [&locks](float, bool) { ++locks; }};
    message->AnimateIn(0);
    RunFrames(3);
    InputFeed::ReleaseKey(Key::Space);
    EXPECT_TRUE(message->isPowerSelected);
    EXPECT_EQ(locks, 1) << "keys held on are ignored once locked";
}

TEST_F(RaceScreenTest, TheCountdownRunsThreeTwoOneInASecondAndEndsOnce) {
    const auto countdown =
        Make<DragonRacingRaceCountDownMessage>("minigames/dragon/race/hud/countdown");
    int ends = 0;
    countdown->onComplete = {Forever, [&ends] { ++ends; }};
    EXPECT_EQ(countdown->timeTextField->GetText(), "3");
    countdown->isActive = true;
    std::vector<std::string> shown;
    // Seventy steps of 1/60 make about 1.17 seconds, so the countdown runs past its end and a
    // second call of onComplete would be counted. Texts are noted only when they change.
    for (int frame = 0; frame < 70; ++frame) {
        countdown->Advance(1.0f / 60);
        if (shown.empty() || shown.back() != countdown->timeTextField->GetText())
            shown.push_back(countdown->timeTextField->GetText());
    }
    EXPECT_THAT(shown, testing::ElementsAre("3", "2", "1", "0"));
    EXPECT_EQ(ends, 1);
}

TEST_F(RaceScreenTest, ALockedBoostTakesTheTrackNameAwayWhileItsStayStillRuns) {
    const auto name = Make<DragonRacingTrackNameMessage>("minigames/dragon/race/hud/track_name");
    // As the HUD shows it: once in, it stays two seconds before it goes.
    name->AnimateIn(0, {name, [name] { name->AnimateOut(2); }});
    // By now the name is in and its two seconds of stay are running; the exit asked for below has
    // to cut that wait short.
    RunFor(1.5);
    ASSERT_TRUE(name);
    EXPECT_FALSE(name->isAnimateOutStarted) << "the stay is a wait, not an exit";
    name->AnimateOut(0);
    RunFor(0.5);
    EXPECT_FALSE(name) << "gone 0.4 s after the exit asked for at the lock";
}

TEST_F(RaceScreenTest, AttributeBarsLightWholeSegments) {
    const auto info =
        Make<DragonRacingCharacterAttributeBar>("minigames/dragon/race/hud/attribute_bar");
    // A segment lights only when the value covers it whole. With five segments, 0.25 gives 1.25
    // and lights one, and 0.19 gives 0.95 and lights none.
    const std::pair<float, int> cases[] = {{0.6f, 3}, {1, 5}, {0.25f, 1}, {0.19f, 0}};
    for (const auto& [value, lit] : cases) {
        info->SetCurrentValue(value);
        EXPECT_EQ(std::ranges::count_if(
                      info->valueObjects,
                      [](const Ref<SceneObject>& segment) { return segment->IsActiveSelf(); }),
                  lit)
            << value;
    }
}

TEST_F(RaceScreenTest, TheDeveloperMenuNamesALevelWithItsLaps) {
    DragonRacingLevelData level;
    level.name = "Grand {lapNum} Lap Race";
    level.lapTotal = 3;
    EXPECT_EQ(DragonRacingConfigMenu::OptionLabel(level), "Grand 3 Lap Race");
    level.name = "Meadow";
    EXPECT_EQ(DragonRacingConfigMenu::OptionLabel(level), "Meadow");
}

TEST_F(RaceScreenTest, ThePlaceGoesIntoTheStoryInLowerCase) {
    EXPECT_EQ(DragonRacingStoryEventResolver::PlaceText(3), "3rd");
    EXPECT_EQ(DragonRacingStoryEventResolver::PlaceText(11), "11th");
    EXPECT_EQ(DragonRacingStoryEventResolver::PlaceText(1), "1st");
}

TEST_F(RaceScreenTest, LapRowsStackDownwardsFromTheTop) {
    const Ref<SceneObject> holder = SceneObject::Create("Holder");
    const auto list = holder->AddComponent<DragonRacingPlayerLapTimeList>();
    list->RowTemplate = Assets::Load<Template>("minigames/dragon/race/hud/lap_time");
    list->containerTransform = SceneObject::Create("Rows", holder);
    list->itemHeight = 50;
    list->itemPadding = 10;
    for (int lap = 1; lap <= 3; ++lap)
        list->AddTime(lap, 30.5f);
    RunFor(1);
    const auto rows = list->containerTransform->GetChildren();
    ASSERT_EQ(rows.size(), 3u);
    // Each row hangs by its middle: the first at -50 / 2 = -25, and each next one lower by a
    // height and a padding, 50 + 10 = 60, so -85 and -145.
    EXPECT_FLOAT_EQ(rows[0]->GetLocalPosition().y, -25);
    EXPECT_FLOAT_EQ(rows[1]->GetLocalPosition().y, -85);
    EXPECT_FLOAT_EQ(rows[2]->GetLocalPosition().y, -145);
    EXPECT_EQ(rows[2]->GetComponent<DragonRacingPlayerLapTime>()->lapTimeTextField->GetText(),
              "00:30.50");
}

}
}
