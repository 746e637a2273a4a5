/*
 * Checks the dart game's rules and the parts that show them: saved best scores, medals, scoring by
 * height, the aiming dots, the camera's bounds and the result panel. Many are plain functions
 * tried against small tables of values. Others need the game's own templates and data, loaded from
 * content, or a small game and HUD spawned in place. Scores pass through several of these parts: a
 * strike gives points, points give orbs, the total gives a medal, and the panel tells the result.
 */
#include "engine/content/assets.h"
#include "engine/platform/device_settings.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text/text.h"
#include "minigames/dragon/darts/camera.h"
#include "minigames/dragon/darts/game_data.h"
#include "minigames/dragon/darts/game_manager.h"
#include "minigames/dragon/darts/hud.h"
#include "minigames/dragon/darts/path_indicator.h"
#include "minigames/dragon/darts/result_messages.h"
#include "minigames/dragon/darts/targets.h"
#include "support/engine_test.h"
#include "support/sound_draws.h"

namespace VenomTargets {
namespace {

using DartsTest = EngineTest;

// A level with nothing set but its rewards, each a score threshold followed by the medal it earns.
VenomTargetsLevelData Level(std::vector<VenomTargetsLevelResultRewardData> rewards) {
    VenomTargetsLevelData level;
    level.resultRewards = std::move(rewards);
    return level;
}

TEST_F(DartsTest, TheBestScoreOfEachLevelStaysOnTheDevice) {
    EXPECT_FALSE(VenomTargetsUtil::HasPlayerResult(0));
    EXPECT_FALSE(VenomTargetsUtil::HasPlayer()) << "asking stores nothing";
    VenomTargetsUtil::AddPlayerResults(4, 640);
    VenomTargetsUtil::AddPlayerResults(0, 300);
    // A lower score does not replace the best, so level 4 stays at 640, while level 0 rises from
    // 300 to 310. Levels stay in the order in which they were first played, not sorted by id.
    VenomTargetsUtil::AddPlayerResults(4, 500);
    VenomTargetsUtil::AddPlayerResults(0, 310);
    EXPECT_EQ(DeviceSettings::GetText("VenomTargetsPlayer"),
              R"({"areaResults":[{"levelId":4,"bestScore":640},{"levelId":0,"bestScore":310}]})");
    EXPECT_EQ(VenomTargetsUtil::GetPlayerLevelBestScore(4), 640);
    EXPECT_FALSE(VenomTargetsUtil::HasPlayerResult(1));
    // Part of a second is dropped, so a time just short of 60 still counts as 59.
    EXPECT_EQ(VenomTargetsUtil::GetTime(59.99f), 59);
}

TEST_F(DartsTest, AHandEditedRecordKeepsOneSoundResultForEachLevelTheGameHas) {
    const auto game = Assets::Load<VenomTargetsDataAsset>("minigames/dragon/darts/game_data");
    // Four things here need mending: a negative score, a level the game lacks, a second result for
    // level 0 and an item that is not a result at all. The first result for a level is the one
    // kept, so the later 650 is lost, and -40 is raised to 0.
    DeviceSettings::SetText("VenomTargetsPlayer",
                            R"({"areaResults":[{"levelId":0,"bestScore":-40},{"levelId":7,)"
                            R"("bestScore":900},{"levelId":0,"bestScore":650},"x"]})");
    VenomTargetsUtil::InvalidatePlayer(*game);
    EXPECT_EQ(DeviceSettings::GetText("VenomTargetsPlayer"),
              R"({"areaResults":[{"levelId":0,"bestScore":0}]})");
    // Taking the warnings also empties the list, which lets the second pass below show that it
    // adds none.
    EXPECT_EQ(m_Log.TakeWarnings().size(), 4u)
        << "the item of no kind, the level of none, the second result and the score";

    // The mended best is 0, so 300 replaces it and leaves a valid record for the second pass.
    VenomTargetsUtil::AddPlayerResults(0, 300);
    VenomTargetsUtil::InvalidatePlayer(*game);
    EXPECT_EQ(VenomTargetsUtil::GetPlayerLevelBestScore(0), 300) << "a sound record is kept";
    EXPECT_TRUE(m_Log.TakeWarnings().empty());
}

TEST_F(DartsTest, TheMedalIsTheHighestThresholdReached) {
    const VenomTargetsLevelData level = Level({{600, 3}, {400, 2}, {200, 1}});
    // A threshold counts as reached when it is met exactly: 600 earns 3 but 599 earns 2. Below the
    // lowest there is no medal, which is 0.
    const std::pair<int, int> cases[] = {{599, 2}, {600, 3}, {1200, 3}, {200, 1}, {199, 0}};
    for (const auto& [total, medal] : cases)
        EXPECT_EQ(MedalsFor(level, total), medal) << total;
    EXPECT_EQ(MedalsFor(Level({{200, 1}, {600, 3}, {400, 2}}), 450), 2) << "in any order";
    // The top label is open-ended. Each of the others ends one point below the threshold above it,
    // so 400 runs to 599. All three rewards are needed, and a level with fewer throws.
    EXPECT_THAT(ObjectiveLabels(level),
                testing::ElementsAre("600 or More", "400 - 599", "200 - 399"));
    EXPECT_THROW(ObjectiveLabels(Level({{600, 3}})), std::out_of_range);
}

TEST_F(DartsTest, AStrikeCountsByItsHeightFromTheMiddle) {
    const Ref<Target> target = Spawn<Target>();
    target->centerTransform = SceneObject::Create("Center", target->GetObject());
    // The target is moved off the origin so that a height taken from the world and not from the
    // centre would score wrongly.
    target->GetObject()->SetPosition({3, 1, 0});
    target->radius = 1;
    struct Case {
        float height;
        int score;
        bool isBullsEye;
    };
    // Up to a tenth of the radius is a bull's eye worth 100, and just beyond it the score drops to
    // 80. Above and below count alike, and the rim and all beyond it still give 10.
    const Case cases[] = {{0, 100, true},     {0.1f, 100, true}, {0.11f, 80, false},
                          {-0.5f, 45, false}, {1, 10, false},    {1.4f, 10, false}};
    for (const Case& c : cases) {
        // The strike lies 0.4 to the side in each row, and that changes nothing: only the height
        // counts.
        const Target::Strike strike = target->Score({3.4f, 1 + c.height, 0});
        EXPECT_EQ(strike.score, c.score) << c.height;
        EXPECT_EQ(strike.isBullsEye, c.isBullsEye) << c.height;
    }
}

TEST_F(DartsTest, TheShotRowAndTheScoreFollowTheirRules) {
    EXPECT_EQ(VenomTargetsShotProgressInfo::BackgroundWidth(1), 500);
    EXPECT_EQ(VenomTargetsShotProgressInfo::BackgroundWidth(5), 930);
    EXPECT_EQ(VenomTargetsShotProgressInfo::BackgroundWidth(7), 1200);
    // One orb stands for ten points, and a score between tens gets one for its remainder: 45 gives
    // five, the same as 50.
    const std::pair<int, int> orbs[] = {{0, 0}, {45, 5}, {50, 5}, {100, 10}, {200, 20}};
    for (const auto& [score, count] : orbs)
        EXPECT_EQ(VenomTargetsShot::OrbCount(score), count) << score;
    // The count takes a tenth of a second for each whole ten gained. A gain of 95 has nine of
    // them, so 0.9 s, and a gain of 9 has none and shows at once.
    EXPECT_FLOAT_EQ(VenomTargetsHudScoreLabel::CountSeconds(215 - 120), 0.9f);
    EXPECT_EQ(VenomTargetsHudScoreLabel::CountSeconds(9), 0);
}

TEST_F(DartsTest, AShotWithoutPointsPassesTheChainOnAtOnce) {
    const auto slot =
        Instantiate<VenomTargetsShot>(Assets::Load<Template>("minigames/dragon/darts/hud/shot"));
    int started = 0;
    int done = 0;
    slot->onLastScoreOrbMoveStarted.Add(Forever, [&] { ++started; });
    slot->onScoreAnimateInDone.Add(Forever, [&] { ++done; });
    // No score has been set, so there are no orbs whose flight could report back. Both callbacks
    // must come during PlayScoreAnimateIn itself, as no frame runs before the checks; otherwise
    // the next slot in the chain would wait for good.
    slot->SetShotComplete();
    slot->PlayScoreAnimateIn();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(done, 1);
    slot->PlayScoreAnimateIn();
    EXPECT_EQ(done, 1) << "a slot plays its score once";
}

TEST_F(DartsTest, TheChimesOfAScoresOrbsMoveNoneOfTheGamesDraws) {
    Spawn("from: minigames/framework/audio_manager");
    // The smallest game in which orbs can fly: a manager with its data, a clip under the name
    // scoreAdd, and a HUD with a path template and a target for the orbs. One Messages object
    // serves for all the content areas, as their layout does not matter here.
    const auto game = Spawn(R"(
name: Game
components:
  VenomTargets.VenomTargetsGameManager:
    {gameData: minigames/dragon/darts/game_data, hud: ./Hud, audioPlayer: .}
  Dudu.AudioPlayer:
    audioClips: [{name: scoreAdd, audioClip: minigames/dragon/darts/sounds/score_add}]
children:
  - name: Hud
    components:
      VenomTargets.VenomTargetsHud:
        {BezierPathTemplate: minigames/dragon/darts/hud/orb_path, messagesTransform: ./Messages,
         scoreLabel: ./Score, middleContentsTransform: ./Messages,
         rightContentsTransform: ./Messages, bottomLeftContentsTransform: ./Messages}
    children:
      - {name: Messages, components: {RectTransform: {}}}
      - name: Score
        components:
          VenomTargets.VenomTargetsHudScoreLabel: {scoreTarget: ./Target, valueTextField: ./Value}
        children: [{name: Target, position: [300, 200, 0]}, {name: Value, components: {Text: {}}}]
)");
    RunFrames(2);
    const auto slot = Instantiate<VenomTargetsShot>(
        Assets::Load<Template>("minigames/dragon/darts/hud/shot"), game->FindChild("Hud"));
    // A score of 45 makes five orbs, which is where the five sounds expected below come from.
    slot->SetScore(45);
    slot->SetShotComplete();
    int arrived = 0;
    slot->onScoreAnimateInDone.Add(Forever, [&] { ++arrived; });
    EXPECT_TRUE(SoundsDrawOnlyTheirOwnChance(
        [&] {
            // The arrival is awaited inside the measured action, so that each chime falls within
            // it and not just the first.
            slot->PlayScoreAnimateIn();
            ASSERT_TRUE(RunUntil([&] { return arrived == 1; }, 10));
        },
        {.sounds = 5}))
        << "five orbs, each with its chime";
}

TEST_F(DartsTest, TheDotsLieEverySpacingPushedForwardAndFadeAtTheEnd) {
    const auto path = Spawn<ShootPathIndicator>();
    for (int i = 0; i < 20; ++i)
        path->sprites.push_back(SceneObject::Create("Dot")->AddComponent<SpriteRenderer>());
    path->positions.assign(ShootPathIndicator::PointCapacity, {});
    const auto line = [](int count) {
        std::vector<Vector3> points;
        for (int i = 0; i < count; ++i)
            points.push_back({float(i), 0, 0});
        return points;
    };
    // For 26 points the spacing is five, and each dot is pushed on by nine tenths of it: dot i
    // lies at 5i + 4.5. The fifth reaches 24.5, the next would pass the last point at 25, and the
    // unused dots are switched off.
    path->PlaceDots(line(26));
    std::vector<float> shown;
    for (const Ref<SpriteRenderer>& dot : path->sprites) {
        if (dot->GetObject()->IsActiveSelf())
            shown.push_back(dot->GetObject()->GetPosition().x);
    }
    EXPECT_THAT(shown, testing::ElementsAre(4.5f, 9.5f, 14.5f, 19.5f, 24.5f));

    path->PlaceDots(line(100));
    // Over the last 30 of the 100 points the alpha falls evenly to nothing: (100 - 79.5) / 30 is
    // 0.683 and (100 - 94.5) / 30 is 0.183.
    EXPECT_NEAR(path->sprites[15]->GetColor().a, 0.683f, 0.01f) << "pushed to 79.5";
    EXPECT_NEAR(path->sprites[18]->GetColor().a, 0.183f, 0.01f) << "pushed to 94.5";

    // A strong pull's path reaches its length in few points: they get a dot every second one.
    path->PlaceDots(line(11));
    shown.clear();
    for (const Ref<SpriteRenderer>& dot : path->sprites) {
        if (dot->GetObject()->IsActiveSelf())
            shown.push_back(dot->GetObject()->GetPosition().x);
    }
    // With a spacing of two, the same push of nine tenths comes to 1.8, so dot i lies at 2i + 1.8.
    EXPECT_THAT(shown, testing::ElementsAre(1.8f, 3.8f, 5.8f, 7.8f, 9.8f));
}

TEST_F(DartsTest, TheCameraStaysWithinItsBoundsInTheirOrder) {
    const auto camera = Spawn<GameCamera>();
    camera->boundsX = {-2, 10};
    camera->boundsY = {1, 6};
    // Each axis is limited by itself, and z passes through unchanged.
    EXPECT_EQ(camera->ClampPositionWithinBounds({-5, 9, -12}), (Vector3{-2, 6, -12}));
    EXPECT_EQ(camera->ClampPositionWithinBounds({12, 0, -30}), (Vector3{10, 1, -30}));
    // Bounds the wrong way round show which limit is applied last. Along x, 3 is cut to 2 and then
    // raised to 4; along y, 4 is raised to 5 and then cut to 3. Swapping the two steps on either
    // axis would change where the camera rests.
    camera->boundsX = {4, 2};
    camera->boundsY = {5, 3};
    EXPECT_EQ(camera->ClampPositionWithinBounds({3, 4, 0}), (Vector3{4, 3, 0}))
        << "a minimum above its maximum wins along x, the maximum along y";
}

TEST_F(DartsTest, AResultPanelTellsTheScoreTheMedalAndANewBest) {
    const auto panel = Instantiate<VenomTargetsResultPassedMessage>(
        Assets::Load<Template>("minigames/dragon/darts/hud/result_passed"));
    VenomTargetsSessionData session;
    session.totalScore = 640;
    session.medals = 2;
    panel->SetResult(session);
    EXPECT_EQ(panel->scoreTextField->GetText(), "640");
    EXPECT_EQ(panel->medalsNumTextField->GetText(), "Silver");
    EXPECT_FALSE(panel->bestScoreMessage->IsActiveSelf());
    // The same panel is filled a second time, so SetResult has to bring back the best score
    // message that the first result left hidden.
    session.isBestTotalScore = true;
    session.medals = 0;
    panel->SetResult(session);
    EXPECT_EQ(panel->medalsNumTextField->GetText(), "Not this time");
    EXPECT_TRUE(panel->bestScoreMessage->IsActiveSelf());
}

}
}
