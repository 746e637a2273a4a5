/*
 * Enters the complete state with hand-set total scores and checks what it works out and saves:
 * stars, star flags, best score, the level opened next and the texts of the passed panel. Finish
 * drives it all through the manager's one session. Completing a level can move currentLevel on, so
 * a test that plays level 0 again first puts currentLevel and levelData back.
 */
#include "core/save/vyx_prefs.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "minigames/carpet_ride/game_states.h"
#include "minigames/carpet_ride/result_messages.h"
#include "support/engine_test.h"
#include "support/own_save.h"

namespace Tellmoor::MagicCarpetRide {
namespace {

class CarpetResultsTest : public EngineTest {
protected:
    OwnSave m_Save{"profile"};

    CarpetResultsTest() {
        const auto data = CreateAsset<MagicCarpetRideDataAsset>();
        data->sceneFolderPath = "{0}";
        for (const int id : {-1, 0, 1, 2}) {
            MagicCarpetRideLevelData level;
            level.id = id;
            level.isTutorial = id < 0;
            level.hasResultRewards = true;
            level.roomSceneNames = {"Room"};
            level.num = id + 1;
            // Just the three-star target grows with the id: 3000 for the tutorial and level 0,
            // 4000 for level 1, 5000 for level 2. The difference shows which level a text was
            // taken from.
            level.resultRewards = {{3000 + 1000 * std::max(id, 0), 3}, {2000, 2}, {1000, 1}};
            data->levels.push_back(level);
        }
        m_Manager = Spawn<MagicCarpetRideGameManager>();
        m_Manager->gameData = data;
        m_Manager->levelData = data->GetLevel(0);
        m_Manager->currentLevel = 0;
    }

    MagicCarpetRideSessionData& Finish(int totalScore) {
        // The reset comes before the score so that the score survives it. The returned reference
        // is to the manager's live session: the next Finish changes what an earlier reference
        // shows, so its values must be checked before that.
        m_Manager->sessionData.ResetToStart();
        m_Manager->sessionData.totalScore = totalScore;
        m_Manager->SetState<MagicCarpetRideCompleteState>();
        return m_Manager->sessionData;
    }

    static bool Flag(int level, int stars) {
        // The presence of the key is the flag; its value is not looked at.
        return vyxPrefs::HasKey(MagicCarpetRideCompleteState::StarFlagKey(level, stars));
    }

    Ref<MagicCarpetRideGameManager> m_Manager;
};

TEST_F(CarpetResultsTest, StarsComeFromTheHighestTargetReachedAndFlagsAreWrittenOnce) {
    const MagicCarpetRideSessionData& first = Finish(3200);
    EXPECT_EQ(first.stars, 3);
    EXPECT_TRUE(first.IsResultPassed());
    EXPECT_TRUE(first.newLevelPassed);
    EXPECT_EQ(m_Manager->currentLevel, 1) << "the next level opens";
    // Three stars also write the flags of the lower counts, down to 0.
    for (const int stars : {0, 1, 2, 3})
        EXPECT_TRUE(Flag(0, stars)) << stars;
    // The flags belong to the level played, 0, although level 1 is already the current one by now.
    EXPECT_FALSE(Flag(1, 0));
    // The key ends with the level, then the stars; the last 7 characters are compared so that its
    // prefix does not matter.
    EXPECT_EQ(MagicCarpetRideCompleteState::StarFlagKey(3, 2).substr(
                  MagicCarpetRideCompleteState::StarFlagKey(3, 2).size() - 7),
              "3_2Star");
}

TEST_F(CarpetResultsTest, TheBestScoreIsTheHigherOneAndBeatingItIsARecord) {
    Finish(1500);
    m_Manager->currentLevel = 0;
    m_Manager->levelData = m_Manager->gameData->GetLevel(0);
    const MagicCarpetRideSessionData& lower = Finish(1200);
    // 1200 is under the saved 1500. Despite its name, isBestTime follows the score here.
    EXPECT_FALSE(lower.isBestTime);
    MagicCarpetRidePlayerGameData player = MagicCarpetRideUtils::GetPlayer();
    EXPECT_EQ(player.GetLevelResult(0, 0, DifficultyOption::EASY).bestScore, 1500);
    // The level is not put back before this play; the three plays counted under level 0 below show
    // that it went there too.
    const MagicCarpetRideSessionData& higher = Finish(2500);
    EXPECT_TRUE(higher.isBestTime);
    player = MagicCarpetRideUtils::GetPlayer();
    const auto& result = player.GetLevelResult(0, 0, DifficultyOption::EASY);
    EXPECT_EQ(result.bestScore, 2500);
    // 2500 reaches the 2000 target but not the 3000 one, hence two stars.
    EXPECT_EQ(result.statusScore, 2);
    EXPECT_EQ(result.playCount, 3);
}

TEST_F(CarpetResultsTest, AZeroStarPlayOfALevelOncePassedStillPasses) {
    Finish(2100);
    m_Manager->currentLevel = 0;
    m_Manager->levelData = m_Manager->gameData->GetLevel(0);
    // 10 points miss even the 1000 target. The pass comes from the saved result of the first play
    // and not from the stars of this one.
    const MagicCarpetRideSessionData& poor = Finish(10);
    EXPECT_EQ(poor.stars, 0);
    EXPECT_TRUE(poor.IsResultPassed());
}

TEST_F(CarpetResultsTest, ThePassedPanelNamesTheLevelPlayedAndItsOwnThreeStarScore) {
    Finish(2100);
    // The manager has moved on before the panel is built, so a panel that read currentLevel would
    // show "Level 2" and 4,000+. Level 0 has num 1 and a three-star target of 3000.
    EXPECT_EQ(m_Manager->currentLevel, 1);
    const Ref<SceneObject> panel = Spawn(R"(
rect: fill
components:
  Tellmoor.MagicCarpetRide.MagicCarpetRideResultPassedMessage: {titleTextField: ./Title, scoreTextField: ./Score, starResultContainer: ./Stars, panelTransform: ./Panel, backgroundImage: ./Background, panelCanvasGroup: ./Panel, resultStatusMessage: ./Status}
  Canvas: {}
children:
  - {name: Background, rect: fill, components: {Image: {}}}
  - {name: Panel, rect: {size: [600, 400]}, components: {CanvasGroup: {}}}
  - {name: Title, rect: {size: [600, 80]}, components: {Text: {}}}
  - {name: Score, rect: {size: [600, 80]}, components: {Text: {}}}
  - {name: Stars, components: {Dudu.StarsResultContainer: {}}}
  - name: Status
    components: {CanvasGroup: {}, Dudu.ScoreResultStatusMessage: {canvasGroup: ., scoreTargetInfoMessageObject: ./Target, targetReachedInfoMessageObject: ./Reached, scoreTargetInfoTextField: ./Target}}
    children: [{name: Target, rect: {size: [600, 80]}, components: {Text: {}}}, {name: Reached}]
)");
    RunFrames();
    EXPECT_EQ(panel->FindChild("Title")->GetComponent<Text>()->GetText(), "Level 1 Completed");
    EXPECT_EQ(panel->FindChild("Score")->GetComponent<Text>()->GetText(), "2,100 pts");
    EXPECT_EQ(panel->FindChild("Status/Target")->GetComponent<Text>()->GetText(),
              "Get a score of <color=red>3,000+ pts</color> to collect 3 stars");
}

TEST_F(CarpetResultsTest, PassingEveryLevelIsAllPassedThoughTheTutorialHasNoResult) {
    for (const int id : {0, 1, 2}) {
        m_Manager->currentLevel = id;
        m_Manager->levelData = m_Manager->gameData->GetLevel(id);
        // 2100 earns two stars on each of the three levels, as their two-star target stays at
        // 2000. Only the pass of the last one, id 2, completes the set.
        EXPECT_EQ(Finish(2100).allLevelsPassed, id == 2) << id;
    }
}

}
}
