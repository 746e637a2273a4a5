/*
 * Gives the HUD's readouts fixed values and compares the text, scale, alpha and width they
 * produce. Each test spawns just the component it needs, wired by path to plain text children, so
 * no ride is needed. Formatting is checked at once, while movement and counting are checked part
 * of the way and again after their end. One test adds a manager, because the scoring rules take
 * their level from its session.
 */
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "minigames/escape_ride/game_manager.h"
#include "minigames/escape_ride/readouts.h"
#include "support/engine_test.h"

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

using ReadoutsTest = EngineTest;

TEST_F(ReadoutsTest, TheReadoutsWriteFeetFlipsSecondsAndTheScoringRules) {
    // The wheelie's container and its text field are the same child, so the bounce can be read
    // from the scale of "Wheelie".
    const Ref<SceneObject> hud = Spawn(R"(
name: Hud
components:
  Dudu.Gorvane.EscapeQuelmont.EscapeQuelmontDistanceInfo: {distanceTextField: ./Distance}
  Dudu.Gorvane.EscapeQuelmont.EscapeQuelmontTricksInfo:
    {whheliesContainerObject: ./Wheelie, wheelieValueTextField: ./Wheelie, backFlipsValueTextField: ./Back,
     frontFlipsValueTextField: ./Front, airTimeValueTextField: ./Air}
  Dudu.Gorvane.EscapeQuelmont.EscapeQuelmontScoreResultInfo:
    {timeInfoTextField: ./Time, wheelieInfoTextField: ./PerFoot, noCrashInfoTextField: ./NoCrash}
children:
  - {name: Distance, components: {Text: {}}}
  - {name: Wheelie, components: {Text: {}}}
  - {name: Back, components: {Text: {}}}
  - {name: Front, components: {Text: {}}}
  - {name: Air, components: {Text: {}}}
  - {name: Time, components: {Text: {}}}
  - {name: PerFoot, components: {Text: {}}}
  - {name: NoCrash, components: {Text: {}}}
)");
    const auto text = [&](const char* name) {
        return hud->FindChild(name)->GetComponent<Text>()->GetText();
    };
    // The value is not yet in feet: 2.56 is written as 1 ft. WheelieText below takes feet as they
    // are, 1234.4 becoming "1,234 ft".
    hud->GetComponent<EscapeQuelmontDistanceInfo>()->SetCurrentValue(2.56f);
    EXPECT_EQ(text("Distance"), "1 ft");

    const auto tricks = hud->GetComponent<EscapeQuelmontTricksInfo>();
    tricks->ResetToStart();
    EXPECT_EQ(text("Back"), "0 x");
    EXPECT_EQ(text("Air"), "0 s");
    tricks->SetWheelieText(EscapeQuelmontTricksInfo::WheelieText(1234.4f));
    // Air time keeps one rounded decimal, 1.46 becoming "1.5 s", yet the reset value is written as
    // a plain "0 s".
    tricks->SetAirTimeText(EscapeQuelmontTricksInfo::AirTimeText(1.46f));
    tricks->SetFrontFlipsText(EscapeQuelmontTricksInfo::FlipsText(3));
    EXPECT_EQ(text("Wheelie"), "1,234 ft");
    EXPECT_EQ(text("Air"), "1.5 s");
    EXPECT_EQ(text("Front"), "3 x");
    tricks->PlayBounceWheelie();
    // Caught early in the bounce, while the text is still enlarged; a second later the scale must
    // be back at 1, or repeated bounces would leave it changed.
    RunFor(0.1);
    EXPECT_GT(hud->FindChild("Wheelie")->GetLocalScale().x, 1.05f);
    RunFor(1);
    EXPECT_NEAR(hud->FindChild("Wheelie")->GetLocalScale().x, 1, 1e-3f);

    hud->GetComponent<EscapeQuelmontScoreResultInfo>()->Show(
        {.bonusScore = 2500}, {.wheelieDistanceUnitScore = 2.5f, .noCrashScore = 500});
    EXPECT_EQ(text("Time"), "+2,500 pts max");
    EXPECT_EQ(text("PerFoot"), "/ft = 2.5 pt");
    EXPECT_EQ(text("NoCrash"), "+500 pts");
}

TEST_F(ReadoutsTest, ThePassScreensBonusIsTheLevelJustRiddenThoughTheMenuHasMovedOn) {
    AddContent("escape_ride_test/bonus_data.asset.yaml", R"(
class: Dudu.Gorvane.EscapeQuelmont.EscapeQuelmontDataAsset
address: escape_ride_test/bonus_data
levels: [{id: 0, bonusScore: 2000}, {id: 1, bonusScore: 2250}]
)");
    const auto manager = Spawn(R"(
name: Game
components:
  Dudu.Gorvane.EscapeQuelmont.EscapeQuelmontGameManager: {gameData: escape_ride_test/bonus_data}
)")
                             ->GetComponent<EscapeQuelmontGameManager>();
    // A first pass of level 0 has moved the manager on to level 1.
    manager->levelData = manager->gameData->GetLevel(1);
    // After a pass the rules go by this id and not by levelData: id 0 gives 2000, where the
    // manager's current level 1 would give 2250. Id and result are set before the rules are
    // spawned, as they are read when the component starts.
    manager->sessionData.passedLevelId = 0;
    manager->sessionData.resultType = EscapeQuelmontSessionResultType::PASSED;
    const Ref<SceneObject> rules = Spawn(R"(
name: Rules
components:
  Dudu.Gorvane.EscapeQuelmont.EscapeQuelmontScoreResultInfo: {timeInfoTextField: ./Time}
children: [{name: Time, components: {Text: {}}}]
)");
    // Nobody calls Show here; the component fills in its text by itself within this one frame.
    RunFrames(1);
    EXPECT_EQ(rules->FindChild("Time")->GetComponent<Text>()->GetText(), "+2,000 pts max");
    // passedLevelId still says 0, but after a failure it is ignored and levelData, level 1, is
    // used.
    manager->sessionData.resultType = EscapeQuelmontSessionResultType::FAILED;
    EXPECT_EQ(EscapeQuelmontScoreResultInfo::LevelRidden(*manager).bonusScore, 2250)
        << "a failed ride stays on its level";
}

TEST_F(ReadoutsTest, TheScoreCountsUpInTimeByTheSizeOfTheStep) {
    // Time grows with the step but more slowly: ten times the step, 1000 against 100, takes five
    // times as long. A fall is timed as well, the 10 points from 500 to 490 taking 0.3 s.
    EXPECT_FLOAT_EQ(EscapeQuelmontGameScoreInfo::CountDuration(0, 100), 0.4f);
    EXPECT_FLOAT_EQ(EscapeQuelmontGameScoreInfo::CountDuration(0, 1000), 2);
    EXPECT_FLOAT_EQ(EscapeQuelmontGameScoreInfo::CountDuration(500, 490), 0.3f);
    const auto score = Spawn(R"(
name: Score
components:
  Dudu.Gorvane.EscapeQuelmont.EscapeQuelmontGameScoreInfo: {valueTextField: ./Value, containerTransform: ./Value}
children: [{name: Value, components: {Text: {}}}]
)")
                           ->GetComponent<EscapeQuelmontGameScoreInfo>();
    score->SetVisible(false);
    // The count begins after 0.1 s and lasts 2 s for a step of 1000. At 1.1 s it is half way, near
    // 500, and the bounds of 300 and 700 leave room for easing; by 2.6 s it has long ended on
    // exactly 1000.
    score->AnimateValueTo(1000, 0.1f);
    RunFor(1.1);
    EXPECT_GT(score->currentValue, 300);
    EXPECT_LT(score->currentValue, 700);
    EXPECT_FALSE(score->scoreLoopAudio) << "a hidden counter counts without its tick";
    RunFor(1.5);
    EXPECT_EQ(score->currentValue, 1000);
    EXPECT_EQ(score->valueTextField->GetText(), "1,000");
    RunFor(0.5);
    EXPECT_NEAR(score->containerTransform->GetLocalScale().x, 1, 1e-3f);
}

TEST_F(ReadoutsTest, TheTimeBonusSlidesInAndOutAndWidensAsItFalls) {
    const auto bonus = Spawn(R"(
name: Bonus
rect: {size: [284, 60]}
components:
  CanvasGroup: {}
  Dudu.Gorvane.EscapeQuelmont.EscapeQuelmontGameClockTimeBonusScoreInfo:
    {valueTextField: ./Content/Value, contentTransform: ./Content, canvasGroup: .}
children:
  - {name: Content, rect: {}, children: [{name: Value, rect: {}, components: {Text: {}}}]}
)")
                           ->GetComponent<EscapeQuelmontGameClockTimeBonusScoreInfo>();
    bonus->SetCurrentValue(2000);
    EXPECT_EQ(bonus->valueTextField->GetText(), "+2,000");
    const Ref<CanvasGroup> group = bonus->canvasGroup;
    // Leaving fades the group to 0 and shifts the content to y = 50. AnimateIn has to undo both,
    // or the bonus would come back invisible or out of place.
    bonus->AnimateOut(0);
    RunFor(1);
    EXPECT_EQ(group->GetAlpha(), 0);
    EXPECT_NEAR(bonus->contentTransform->GetAnchoredPosition().y, 50, 1e-3f);
    bonus->AnimateIn(0.2f);
    RunFor(1);
    EXPECT_EQ(group->GetAlpha(), 1);
    EXPECT_NEAR(bonus->contentTransform->GetAnchoredPosition().y, 0, 1e-3f);
    // Widens the component's own rect from the 284 it was spawned with.
    bonus->AnimateWidthTo(335, 0, 0.3f);
    RunFor(0.5);
    EXPECT_NEAR(bonus->GetObject()->GetRect()->GetSizeDelta().x, 335, 1e-3f);
    // No frame runs between the reset and the checks, so width and text must both return at once
    // and not by animation.
    bonus->ResetToStart();
    EXPECT_NEAR(bonus->GetObject()->GetRect()->GetSizeDelta().x, 284, 1e-3f);
    EXPECT_EQ(bonus->valueTextField->GetText(), "+0");
}

}
}
