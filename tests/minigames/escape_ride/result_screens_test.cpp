/*
 * Shows the passed and failed result screens over a session filled in by hand and works them with
 * taps and keys. The fixture fixes the level, the scoring values and the ride's tallies, and
 * Expected adds up the same points for comparison with the total on screen. A pass screen first
 * rises, then counts its rows into the total one by one, and ends with the stars; taps shorten the
 * count, while keys ask for another ride. Changes to the session have to be made before Show,
 * which starts the screen at once.
 */
#include "minigames/escape_ride/game_manager.h"
#include "minigames/escape_ride/result_screens.h"
#include "minigames/framework/util/game_util.h"
#include "support/pointer_test.h"

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

// Holds a finished ride and counts the requests to play again, which is the one effect that the
// screens have outside themselves here.
class ResultScreensTest : public PointerTest {
protected:
    ResultScreensTest() {
        AddContent("escape_ride_test/game_data.asset.yaml", R"(
class: Dudu.Gorvane.EscapeQuelmont.EscapeQuelmontDataAsset
address: escape_ride_test/game_data
levels:
  - {id: 4, num: 3, bonusTimeLimit: 30, bonusScore: 1000, sceneNames: [Ride]}
scoreValues: {backflipUnitScore: 50, frontflipUnitScore: 75, wheelieDistanceUnitScore: 2, airTimeUnitScore: 10, noCrashScore: 500}
)");
        m_Manager = Spawn(R"(
name: Game
components:
  Dudu.Gorvane.EscapeQuelmont.EscapeQuelmontGameManager: {gameData: escape_ride_test/game_data}
)")
                        ->GetComponent<EscapeQuelmontGameManager>();
        m_Manager->currentDifficulty = DifficultyOption::MEDIUM;
        // Looked up by id, not by place in the list, which has a single entry. The title shows the
        // level's num instead, hence "Level 3" for id 4.
        m_Manager->levelData = m_Manager->gameData->GetLevel(4);
        EscapeQuelmontGameSessionData& session = m_Manager->sessionData;
        session.scoreValues = m_Manager->gameData->scoreValues;
        session.bonusLevelScore = 1000;
        session.bonusTimeLimit = 30;
        // 60 - 40.2 leaves 19.8 s, which the time bonus row rounds to "20s".
        session.totalTime = 60;
        session.passedTime = 40.2f;
        session.passedLevelId = 4;
        session.stars = 2;
        session.characterType = CharacterType::MR_TORVIN;
        session.tricks.backFlips = 2;
        session.tricks.airTime = 2.34f;
        session.resultType = EscapeQuelmontSessionResultType::PASSED;
    }

    // Spawns the named screen and starts it. T must be the component on the template's root, since
    // the result is used without a check.
    template <class T>
    Ref<T> Show(std::string_view name) {
        // Doubled braces are fmt's way of writing single ones: "result_passed" gives an entry
        // reading {from: minigames/escape_ride/hud/result_passed}.
        const Ref<SceneObject> screen =
            SpawnScreen(fmt::format("  - {{from: minigames/escape_ride/hud/{}}}", name));
        const auto message = screen->GetChild(0)->GetComponent<T>();
        // Attached before AnimateIn, so a request made at any time after the start is counted.
        message->onPlayAgainPressed = {message, [this] { ++m_PlayAgainCount; }};
        message->AnimateIn();
        return message;
    }

    static std::string TextOf(const Ref<EscapeQuelmontResultItem>& row) {
        return row->valueTextField->GetText();
    }

    /// The points of the session above, row by row.
    int Expected() const {
        // Two back flips at 50 make 100, there are no front flips or wheelies, 2.34 s of air at 10
        // is 23.4 and scores 25, and a ride without a crash adds 500. The time bonus is asked of
        // the session, so these tests do not fix its amount.
        return m_Manager->sessionData.BonusTimeScore() + 100 + 0 + 0 + 25 + 500;
    }

    Ref<EscapeQuelmontGameManager> m_Manager;
    int m_PlayAgainCount = 0;
};

TEST_F(ResultScreensTest, APassCountsEachRowIntoTheTotalAndEndsWithTheStars) {
    const auto screen = Show<EscapeQuelmontResultPassedMessage>("result_passed");
    EXPECT_EQ(screen->titleTextField->GetText(), "You Passed Level 3");
    EXPECT_EQ(screen->difficultyTextField->GetText(), "Difficulty: MEDIUM");
    EXPECT_EQ(TextOf(screen->timeBonusResultItem), "20s");
    EXPECT_EQ(TextOf(screen->backFlipsResultItem), "2");
    EXPECT_EQ(TextOf(screen->frontFlipsResultItem), "None");
    EXPECT_EQ(TextOf(screen->wheelieDistanceResultItem), "None");
    EXPECT_EQ(TextOf(screen->airTimeResultItem), "2.3 s");
    EXPECT_EQ(TextOf(screen->crashesResultItem), "0");
    EXPECT_TRUE(screen->characterContainer->mrTorvinCharacterObject->IsActiveSelf());
    EXPECT_FALSE(screen->characterContainer->agentVelloCharacterObject->IsActiveSelf());
    EXPECT_FALSE(screen->starsContainer->GetObject()->IsActiveSelf());

    Tap("Panel");
    // No time has passed since Show, so the panel is still on its way up and the tap must not use
    // up the first row.
    EXPECT_EQ(screen->resultActionIndex, 0) << "a tap while the panel rises does nothing";
    EXPECT_FALSE(screen->isAnimatingInScore);
    RunFor(1);
    EXPECT_TRUE(screen->isAnimatingInScore) << "the time bonus counts";
    EXPECT_TRUE(screen->scoreSelectionHighlight->GetObject()->IsActiveSelf());

    // Without a tap the rows count by themselves, and all must be through within 20 s. The test
    // stops here if they are not, as the total and the stars mean nothing before the last step.
    ASSERT_TRUE(RunUntil([&] { return screen->HasFinalStepStarted(); }, 20));
    EXPECT_EQ(screen->resultTotalScore, Expected());
    EXPECT_EQ(screen->scoreTotalLabel->valueTextField->GetText(),
              StringUtil::ToNumber(float(Expected())) + " pts");
    EXPECT_FALSE(screen->scoreSelectionHighlight->GetObject()->IsActiveSelf());
    EXPECT_TRUE(screen->starsContainer->GetObject()->IsActiveSelf());
    EXPECT_FALSE(screen->newRecordMessage->GetObject()->IsActiveSelf()) << "no new best";
    RunFor(1);
    // The session has 2 stars, so the third keeps its empty look even after the animation.
    const auto& stars = screen->starsContainer->starResultItems;
    EXPECT_TRUE(stars[0]->fillObject->IsActiveSelf());
    EXPECT_TRUE(stars[1]->fillObject->IsActiveSelf());
    EXPECT_FALSE(stars[2]->fillObject->IsActiveSelf());

    InputFeed::PressKey(Key::Space);
    RunFrames();
    InputFeed::ReleaseKey(Key::Space);
    RunFrames();
    EXPECT_EQ(m_PlayAgainCount, 1) << "once the stars are in, a key plays again";
}

TEST_F(ResultScreensTest, TapsSkipEveryRowToTheFullTotal) {
    m_Manager->sessionData.isBestScore = true;
    m_Manager->sessionData.crashTotal = 1;
    const auto screen = Show<EscapeQuelmontResultPassedMessage>("result_passed");
    EXPECT_EQ(TextOf(screen->crashesResultItem), "1");
    // Waits until the panel has risen, as earlier taps are ignored.
    RunFor(1.1);
    // One tap for each of the six rows: time bonus, back flips, front flips, wheelie, air time and
    // crashes. The check before each tap makes sure that the sixth, and none before it, reaches
    // the final step.
    for (int tap = 0; tap < 6; ++tap) {
        EXPECT_FALSE(screen->HasFinalStepStarted());
        Tap("Panel");
    }
    EXPECT_TRUE(screen->HasFinalStepStarted());
    // The bonus is all or nothing: a single crash takes away the whole 500.
    EXPECT_EQ(screen->resultTotalScore, Expected() - 500) << "one crash earns no bonus";
    EXPECT_EQ(screen->scoreTotalLabel->valueTextField->GetText(),
              StringUtil::ToNumber(float(Expected() - 500)) + " pts");
    EXPECT_TRUE(screen->newRecordMessage->GetObject()->IsActiveSelf());
    Tap("Panel");
    EXPECT_EQ(m_PlayAgainCount, 0) << "a tap at the end does nothing more";
    InputFeed::PressKey(Key::Return);
    RunFrames();
    InputFeed::ReleaseKey(Key::Return);
    EXPECT_EQ(m_PlayAgainCount, 1);

    bool hasClosed = false;
    // Bound to the manager, which outlives the screen. The screen is destroyed as it closes, and
    // its Ref then reads as false.
    screen->AnimateOut({m_Manager, [&] { hasClosed = true; }});
    RunFor(0.5);
    EXPECT_TRUE(hasClosed);
    EXPECT_FALSE(screen);
}

TEST_F(ResultScreensTest, TheStarsBounceInOneAfterAnotherTheLastAfterALongerWait) {
    const auto screen = Show<EscapeQuelmontResultPassedMessage>("result_passed");
    const Ref<EscapeQuelmontStarResultContainer> row = screen->starsContainer;
    const auto& stars = row->starResultItems;
    // The same row is played twice. In the second round the stars filled by the first must be
    // empty again at the start, and the third must stay empty to the end.
    for (const int value : {3, 2}) {
        row->SetStarValue(value);
        row->SetVisible(true);
        row->PlayScaleBounce();
        // The checks fall at 0.1, 0.3 and 0.7 s: the first star is in by 0.1, the second comes
        // between 0.1 and 0.3, and the third between 0.3 and 0.7.
        RunFor(0.1);
        EXPECT_TRUE(stars[0]->fillObject->IsActiveSelf());
        EXPECT_FALSE(stars[1]->fillObject->IsActiveSelf());
        RunFor(0.2);
        EXPECT_TRUE(stars[1]->fillObject->IsActiveSelf());
        EXPECT_FALSE(stars[2]->fillObject->IsActiveSelf());
        RunFor(0.4);
        EXPECT_EQ(stars[2]->fillObject->IsActiveSelf(), value == 3);
    }
}

TEST_F(ResultScreensTest, AFailureOffersTheLevelAgainAtAKey) {
    m_Manager->sessionData.resultType = EscapeQuelmontSessionResultType::FAILED;
    const auto screen = Show<EscapeQuelmontResultFailedMessage>("result_failed");
    EXPECT_EQ(screen->difficultyTextField->GetText(), "Difficulty: MEDIUM");
    // Pressed straight after Show, so the failed screen must take the key without waiting for its
    // animation.
    InputFeed::PressKey(Key::KeypadEnter);
    RunFrames();
    InputFeed::ReleaseKey(Key::KeypadEnter);
    EXPECT_EQ(m_PlayAgainCount, 1);
}

}
}
