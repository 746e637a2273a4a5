#include "engine/audio/audio_source.h"
#include "engine/base/text.h"
#include "engine/input/input_feed.h"
#include "engine/input/on_screen_input.h"
#include "engine/physics3d/body3d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/slider.h"
#include "minigames/arcade_runners/haunted_house/application_controller.h"
#include "minigames/arcade_runners/haunted_house/cameras.h"
#include "minigames/arcade_runners/haunted_house/drop_item.h"
#include "minigames/arcade_runners/haunted_house/game_controller.h"
#include "minigames/arcade_runners/haunted_house/grimbo.h"
#include "minigames/arcade_runners/haunted_house/high_scores.h"
#include "minigames/arcade_runners/haunted_house/lawn_gnome.h"
#include "minigames/arcade_runners/haunted_house/player_character.h"
#include "minigames/arcade_runners/haunted_house/sound_manager.h"
#include "minigames/arcade_runners/haunted_house/tutorial.h"
#include "minigames/arcade_runners/haunted_house/ui_canvas.h"
#include "support/engine_test.h"

namespace ArcadeRunners::HauntedHouse {

namespace {

// The fields go into the item's script as they are, and none at all make a plain point item. The
// item sits in a holder, as the tests expect when they reach for an item's parent or a holder's
// first child. Doubled braces are for fmt and come out single.
std::string Item(std::string_view fields) {
    return fmt::format(R"(
name: Holder
children:
  - name: Item
    components:
      ArcadeRunners.HauntedHouse.DropItemScript: {{{}}}
      Body3D: {{}}
      BoxCollider: {{size: [0.5, 0.5, 0.5], isTrigger: true}}
)",
                       fields);
}

/// The game's round cycle with Grimbo high above a floor, and the avatar out of the way.
class HauntedHouseTest : public EngineTest {
protected:
    HauntedHouseTest() {
        // The templates must be registered before Begin, whose controller names them in its pools.
        // The three point items are alike here; what each is worth comes from the pool it is taken
        // from.
        AddContent("house/ten.template.yaml", Item(""));
        AddContent("house/fifteen.template.yaml", Item(""));
        AddContent("house/twentyfive.template.yaml", Item(""));
        AddContent("house/book.template.yaml", Item("isPowerUp: true, itemName: points"));
        AddContent("house/mask.template.yaml", Item("isPenalty: true, itemName: Drabbock"));
        AddContent("house/gnome.template.yaml", Item("isPenalty: true, itemName: LawnGnome"));
        // A static that outlives a test, so it is set anew for each one. Left false, it would make
        // the first throw the tutorial's item and leave the game waiting for the tutorial.
        ApplicationController::tutorialHasRun = true;
    }

    /// Without a hub nobody is signed in to count trophies.
    ~HauntedHouseTest() override {
        // Takes the logged errors, drops those about trophies without a signed-in player, and
        // fails the test on whatever is left. Tests of this fixture thereby also check that
        // nothing else was logged.
        std::vector<std::string> errors = m_Log.TakeErrors();
        std::erase_if(errors, [](const std::string& line) {
            return line.find("no player is logged in") != std::string::npos;
        });
        EXPECT_THAT(errors, testing::IsEmpty());
    }

    /// `fields` of the controller as "name: value, name: value".
    void Begin(std::string fields = "", std::string_view moreChildren = "",
               std::string_view cameraFields = "") {
        // The fields land in a block of YAML indented by four spaces, so "a: 1, b: 2" has to
        // become two lines. The cut is made at every comma followed by a space, also inside
        // brackets, so a list passed in this way can hold only one entry.
        for (size_t at = fields.find(", "); at != std::string::npos; at = fields.find(", ", at))
            fields.replace(at, 2, "\n    ");
        // The fields end the controller's block, cameraFields go inside the braces of the camera
        // controller, and moreChildren follow the floor. So extra children must begin with a line
        // break and bring the indentation of the list, and camera fields are written on one line
        // with commas.
        m_Root = Spawn(fmt::format(R"(
name: House
components:
  ArcadeRunners.HauntedHouse.GameController:
    Grimbo: ./Grimbo
    DroppedItemsParent: ./Items
    CatchItems10Pool: [house/ten]
    CatchItems15Pool: [house/fifteen]
    CatchItems25Pool: [house/twentyfive]
    DreadmossBooksPool: [house/book]
    PenaltyItemsPool: [house/mask, house/gnome]
    PenaltyItemsAppearenceLevel: [3, 6]
    LevelTimeInSeconds: 20
    LevelTimeDecreaseInSeconds: 5
    SpookOMeterMaxValue: 50
    {}
children:
  - {{name: Grimbo, position: [0, 40, 0]}}
  - {{name: Items}}
  - {{name: Avatar}}
  - name: Cameras
    components: {{ArcadeRunners.HauntedHouse.CameraControllerScript: {{StaticCamera: ./Fixed, ZoomCamera: ./Zoom, IntroCamera: ./Intro, EndCamera: ./End, {}}}}}
    children:
      - {{name: Fixed, components: {{Camera: {{}}}}}}
      - {{name: Zoom, components: {{Camera: {{}}}}}}
      - {{name: Intro, components: {{Camera: {{}}}}}}
      - {{name: End, components: {{Camera: {{}}}}}}
  - {{name: Floor, tag: Floor, position: [0, -2, 0], components: {{BoxCollider: {{size: [40, 1, 40]}}}}}}{}
)",
                                   fields, cameraFields, moreChildren));
        m_Game = m_Root->GetComponent<GameController>();
        RunFrames();
    }

    // Lists the items under the controller's parent for dropped items, in the order of the
    // hierarchy. Items that a test creates elsewhere don't appear here.
    std::vector<Ref<DropItemScript>> Thrown() const {
        return m_Root->FindChild("Items")->GetComponentsInChildren<DropItemScript>();
    }

    Ref<SceneObject> m_Root;
    Ref<GameController> m_Game;
};

// At 30 drops a minute the share is 60 / 30 = 2 seconds, and a whole number from -2 to 2 is added.
// That gives 0 to 4, with 0 raised to 0.2 so two drops never fall at the same moment. At 15 a
// minute the gap is 60 / 15 = 4, with no spread.
TEST(HauntedHouseRules, TheGapAfterADropIsAMinuteShareGivenOrTakenWholeSeconds) {
    std::set<float> gaps;
    // The set keeps each gap once, and 400 draws are plenty to meet all five.
    for (int i = 0; i < 400; ++i)
        gaps.insert(GameController::NextDropGap(30));
    EXPECT_THAT(gaps, testing::ElementsAre(0.2f, 1, 2, 3, 4));
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(GameController::NextDropGap(15), 4);
}

// Each limit belongs to the higher medal: 99 gets none, 100 is bronze, 500 silver and 1000 gold.
TEST(HauntedHouseRules, MedalsFollowTheScore) {
    using enum Minigames::MinigameMedal;
    for (const auto [score, medal] : {std::pair{99, NONE},
                                      {100, BRONZE},
                                      {499, BRONZE},
                                      {500, SILVER},
                                      {999, SILVER},
                                      {1000, GOLD}})
        EXPECT_EQ(GameController::MedalFor(score), medal) << score;
}

TEST_F(HauntedHouseTest, TheFirstThrowSinceTheProgramStartedIsAPointItemForTheTutorial) {
    ApplicationController::tutorialHasRun = false;
    // With no chance for point items the throw would otherwise be something else, so a point item
    // here can only come from the tutorial's rule.
    Begin("CatchItemsProbability: 0");
    m_Game->StartNewGame();
    RunFrames(2);
    ASSERT_EQ(Thrown().size(), 1u);
    EXPECT_FALSE(Thrown()[0]->isPenalty || Thrown()[0]->isPowerUp);
    // The flag is set by the throw itself, so later games of the same run go without the tutorial.
    EXPECT_TRUE(ApplicationController::tutorialHasRun);
    EXPECT_TRUE(m_Game->IsWaitingForGameTutorial());
}

TEST_F(HauntedHouseTest, EarlyRoundsAreShorterAndPresentedPenaltiesOpenTheRoundAfter) {
    Begin("CatchItemsProbability: 100");
    m_Game->StartNewGame();
    EXPECT_EQ(m_Game->GetLevel(), 1);
    // The rounds are skipped through without playing them, so what lies in the house afterwards
    // was thrown in round 4.
    for (int round = 2; round <= 4; ++round)
        m_Game->StartNextLevel();
    EXPECT_EQ(m_Game->GetLevel(), 4);
    RunFrames();
    const auto penalties = std::ranges::count_if(
        Thrown(), [](const Ref<DropItemScript>& item) { return item->isPenalty; });
    // Point items have a probability of 100, yet one penalty is thrown. It is the mask, which
    // appears from round 3; the gnome's round, 6, has not come yet.
    EXPECT_EQ(penalties, 1);
    EXPECT_EQ(Thrown().back()->itemName, "Drabbock");
    // 36 drops a minute in round 4.
    EXPECT_EQ(m_Game->GetDropsPerMinute(), 20 + 4 * 4);
}

TEST_F(HauntedHouseTest, ItemsFallToTheFloorAndFillTheMeterUntilItRunsOver) {
    // The level reduction is 0 so that the end of a round doesn't take the meter down again while
    // the test waits for it to run over.
    Begin("CatchItemsProbability: 100, CatchItems10Probability: 100, itemsPenaltyValue10: 10, "
          "SpookOMeterLevelReduction: 0");
    m_Game->StartNewGame();
    ASSERT_TRUE(RunUntil([this] { return m_Game->GetSpookOMeter() > 0; }, 20));
    EXPECT_EQ(m_Game->GetSpookOMeter() % 10, 0);
    EXPECT_TRUE(RunUntil([this] { return !m_Game->IsGameRunning(); }, 60));
    // The meter reads as a percentage: SpookOMeterMaxValue is 50, and a miss worth 10 adds 20, so
    // five misses reach 100.
    EXPECT_EQ(m_Game->GetSpookOMeter(), 100);
    EXPECT_EQ(m_Game->GetScore(), 0);
}

TEST_F(HauntedHouseTest, ACaughtPointItemScoresItsValue) {
    // With the chances for 10 and 15 at zero, only the items worth 25 remain.
    Begin("CatchItemsProbability: 100, CatchItems10Probability: 0, CatchItems15Probability: 0");
    m_Game->StartNewGame();
    ASSERT_TRUE(RunUntil([this] { return !Thrown().empty(); }, 5));
    const Ref<DropItemScript> item = Thrown().front();
    EXPECT_EQ(item->ScoreValue, 25);
    // Calls what a touch would lead to, so no avatar has to stand under the item.
    m_Game->DroppedItemHitPlayer(item->GetObject());
    EXPECT_EQ(m_Game->GetScore(), 25);
}

TEST_F(HauntedHouseTest, ABreaksWordsPutAwayThePointsStillRisingFromTheCatchesBeforeIt) {
    // Puts another template in place of the fixture's, before Begin uses it: this one has a score
    // text beside the item, inactive until a catch shows it.
    AddContent("house/twentyfive.template.yaml", R"(
name: Holder
children:
  - name: Item
    components:
      ArcadeRunners.HauntedHouse.DropItemScript: {ScoreText: ../Score}
      Body3D: {}
      BoxCollider: {size: [0.5, 0.5, 0.5], isTrigger: true}
  - name: Score
    active: false
    children: [{name: Points, rect: {size: [200, 80]}, components: {Text: {}}}]
)");
    Begin("CatchItemsProbability: 100, CatchItems10Probability: 0, CatchItems15Probability: 0, "
          "feedbackText: ./Break",
          "\n  - {name: Break, active: false, rect: {size: [400, 200]}, components: {Text: {}}}");
    m_Game->StartNewGame();
    ASSERT_TRUE(RunUntil([this] { return !Thrown().empty(); }, 5));
    const Ref<DropItemScript> treat = Thrown().front();
    const Ref<SceneObject> points = treat->GetObject()->GetParent()->FindChild("Score");
    const Ref<SceneObject> avatar = m_Root->FindChild("Avatar");
    m_Game->DroppedItemHitPlayer(treat->GetObject());
    // A catch has two halves: the controller counts the points, and the item's own reaction shows
    // them. Both are called here, because the points on the screen are what the break has to put
    // away.
    treat->ObjectReactionPlayer(avatar);
    ASSERT_TRUE(points->IsActive());

    // Spawned by hand, as with point items at 100 the game would not throw a book by itself.
    const Ref<SceneObject> book =
        Spawn(Item("isPowerUp: true, itemName: points"), m_Root->FindChild("Items"));
    m_Game->DroppedItemHitPlayer(book->FindChild("Item"));
    book->GetComponentInChildren<DropItemScript>()->ObjectReactionPlayer(avatar);
    const Ref<SceneObject> words = m_Root->FindChild("Break");
    ASSERT_TRUE(RunUntil([&] { return words->IsActive(); }, 3));
    // Both texts would otherwise lie over each other for as long as the points take to rise.
    EXPECT_FALSE(points->IsActive()) << "the points rise on under the break's words";
}

TEST_F(HauntedHouseTest, ADelayedCatchPlaysAMomentLaterAndSlowMotionDragComesAndGoes) {
    Begin();
    const Ref<SceneObject> holder =
        Spawn(fmt::format("{{name: Holder, children: [{{name: Item, components: {{"
                          "ArcadeRunners.HauntedHouse.DropItemScript: {{}}, Body3D: {{drag: 2}}, "
                          "BoxCollider: {{size: [0.5, 0.5, 0.5], isTrigger: true}}}}}}]}}"));
    const auto item = holder->GetComponentInChildren<DropItemScript>();
    const auto body = holder->GetComponentInChildren<Body3D>();
    RunFor(0.3);
    // Slow motion takes the drag from 2 to a quarter of it, and the end must bring back the body's
    // own value and not some fixed one.
    item->StartSlowMoAction();
    EXPECT_FLOAT_EQ(body->GetDrag(), 0.5f);
    item->EndSlowMoAction();
    EXPECT_FLOAT_EQ(body->GetDrag(), 2);

    item->DelayeObjectPlayerHit(m_Root->FindChild("Avatar"));
    RunFor(0.1);
    const auto collider = holder->GetComponentInChildren<BoxCollider>();
    // Brackets the delay: after 0.1 seconds the collider is still on, and after 0.25 it is off.
    EXPECT_TRUE(collider->IsEnabled()) << "not caught yet";
    RunFor(0.15);
    EXPECT_FALSE(collider->IsEnabled()) << "caught: the body stops";
}

TEST_F(HauntedHouseTest, TheSceneLoadersWaitingLoadEndsOnceTheSceneStands) {
    AddContent("house/again.scene.yaml", "name: Again\nobjects: [{name: Fresh}]\n");
    const auto loader =
        Spawn("{components: {ArcadeRunners.HauntedHouse.SceneLoader: {sceneName: Again}}}")
            ->GetComponent<SceneLoader>();
    // The routine runs on the loader, which has to outlive the change of scene to see its own load
    // to the end.
    Scenes::Keep(loader->GetObject());
    const RoutineHandle loading = loader->StartRoutine(loader->LoadNewScene());
    EXPECT_TRUE(loading.IsRunning()) << "the load finishes in a later frame";
    ASSERT_TRUE(RunUntil([&loading] { return !loading.IsRunning(); }, 2));
    EXPECT_EQ(Scenes::GetActive()->GetName(), "Again");
    EXPECT_TRUE(FindObject("Fresh"));
}

// A replay follows its own draws, not whatever the menus and the game before it drew.
TEST_F(HauntedHouseTest, EachGameOfASeededRunThrowsAlikeWhateverWasDrawnBeforeIt) {
    Random::SeedRun(5);
    Begin("CatchItemsProbability: 100");
    // Plays six seconds from a fresh start and notes what was thrown and where it is. The notes
    // are taken before ResetGame, which clears the game away.
    const auto game = [this] {
        m_Game->StartNewGame();
        RunFor(6);
        std::vector<std::pair<std::string, Vector3>> thrown;
        for (const Ref<DropItemScript>& item : Thrown())
            thrown.emplace_back(item->GetObject()->GetParent()->GetName(),
                                item->GetObject()->GetPosition());
        m_Game->ResetGame();
        return thrown;
    };
    const auto first = game();
    // With fewer than two throws, the comparison below would show little.
    ASSERT_GE(first.size(), 2u);
    // Moves the common random numbers on by seven. A game that drew from them directly would now
    // throw differently.
    for (int i = 0; i < 7; ++i)
        Random::Value();
    EXPECT_EQ(game(), first);
}

TEST_F(HauntedHouseTest, TheGameEndingMissLeavesTheMeterFull) {
    // Two misses of 30 make 60, more than the maximum of 50, so the second one ends the game.
    Begin("SpookOMeter: ./Meter, CatchItems10Probability: 100, itemsPenaltyValue10: 30, "
          "SpookOMeterLevelReduction: 0",
          "\n  - {name: Meter, from: ui/slider}");
    m_Game->StartNewGame();
    // Dropped directly, so both items are there at once and the time between the two misses is the
    // test's to choose.
    m_Game->DropPointItem();
    m_Game->DropPointItem();
    m_Game->DroppedItemHitFloor(Thrown()[0]->GetObject());
    RunFor(0.1);
    // The first miss's slide is still under way when the second runs the meter over.
    m_Game->DroppedItemHitFloor(Thrown()[1]->GetObject());
    RunFor(0.5);
    EXPECT_FALSE(m_Game->IsGameRunning());
    // The slider works in the meter's own units, so full is 50. The slide of the first miss was
    // heading for 30 and must not pull the slider back after the second has filled it.
    EXPECT_EQ(m_Root->FindChild("Meter")->GetComponent<Slider>()->GetValue(), 50);
}

TEST_F(HauntedHouseTest, DebugModeWritesTheRoundItsClockAndTheComments) {
    ApplicationController::loadWithMainMenu = true;
    Begin("debugMode: true, UICanvas: ./Canvas, CatchItemsProbability: 100", R"(
  - name: Canvas
    components:
      Canvas: {}
      ArcadeRunners.HauntedHouse.UICanvasScript: {roundText: ./Round, DebugLevelTimer: ./Timer, levelComments: ./Comment}
    children:
      - {name: Round, rect: {size: [200, 60]}, components: {Text: {text: ""}}}
      - {name: Timer, rect: {size: [200, 60]}, components: {Text: {text: ""}}}
      - {name: Comment, rect: {size: [400, 60]}, components: {Text: {text: ""}}})");
    const auto text = [this](std::string_view name) {
        return m_Root->FindChild("Canvas")->FindChild(name)->GetComponent<Text>()->GetText();
    };
    m_Game->StartNewGame();
    RunFor(1);
    EXPECT_EQ(text("Round"), "Round: 1");
    EXPECT_THAT(text("Timer"), testing::StartsWith("Leveltimer: "));
    // The comment's text exists from the start but stays hidden until there is something to say.
    EXPECT_FALSE(m_Root->FindChild("Canvas")->FindChild("Comment")->IsActiveSelf());
    // Waits for up to 30 seconds, longer than the 20 set as LevelTimeInSeconds, so the end of the
    // first round falls within it.
    EXPECT_TRUE(RunUntil([&] { return text("Comment") == "New Round Comment"; }, 30));
}

TEST_F(HauntedHouseTest, AResetTakesAwayTheGamesOwnAvatar) {
    AddContent("house/kid.template.yaml", "name: Kid");
    Begin("useLocalAvatars: true, AvatarsToChooseFrom: [house/kid], PlayerAvatar: ./Avatar");
    m_Game->StartNewGame();
    ASSERT_EQ(m_Root->FindChild("Avatar")->GetChildCount(), 1);
    m_Game->ResetGame();
    // The avatar's removal shows in the child count only after frames have run.
    RunFrames();
    EXPECT_EQ(m_Root->FindChild("Avatar")->GetChildCount(), 0);
}

}

namespace {

/// The avatar on the floor of a running game, with an animator that only holds its flags.
class HauntedHousePlayer : public HauntedHouseTest {
protected:
    HauntedHousePlayer() {
        Begin("avatarSpeed: 5, avatarPowerUpSpeed: 8");
        m_Game->StartNewGame();
        // A separate avatar outside the house, created once the game is running. Its script is
        // added in code, and the frames run afterwards let it start before a test touches it.
        m_Avatar = Spawn("name: Avatar\ncomponents: {Animator: {graph: {states: {Idle: {}}}}}");
        m_Script = m_Avatar->AddComponent<PlayerCharacterScript>();
        RunFrames();
    }

    float X() const { return m_Avatar->GetPosition().x; }

    // The pause after letting go gives the avatar time to come to a stop and turn back before the
    // test reads its position or heading.
    void Hold(Key key, double seconds) {
        InputFeed::PressKey(key);
        RunFor(seconds);
        InputFeed::ReleaseKey(key);
        RunFor(0.3);
    }

    Ref<SceneObject> m_Avatar;
    Ref<PlayerCharacterScript> m_Script;
};

TEST_F(HauntedHousePlayer, RunsByTheKeysFacingItsWayAndBackwardsUnderTheMask) {
    Hold(Key::Left, 1);
    // A speed of 5 for one second, to the left. The tolerance of 0.6 allows for getting going and
    // stopping.
    EXPECT_NEAR(X(), -5, 0.6f);
    // At rest the avatar faces 180 degrees; only while running does it turn towards its way, which
    // the next part catches with the key still held.
    EXPECT_NEAR(m_Avatar->GetLocalEulerAngles().y, 180, 1);

    const float before = X();
    InputFeed::PressKey(Key::Left);
    RunFor(0.3);
    // Compares the angle between two rotations, since the same heading can read as -90 or as 270
    // degrees.
    EXPECT_NEAR(Quaternion::Angle(m_Avatar->GetLocalRotation(), Quaternion::Euler({0, -90, 0})), 0,
                1);
    InputFeed::ReleaseKey(Key::Left);
    RunFrames(2);

    m_Script->StartPenaltyDirection();
    Hold(Key::Right, 1);
    // The mask swaps the directions: the right key takes the avatar at least another 4 units to
    // the left.
    EXPECT_LT(X(), before - 4);
}

// The lock holds the avatar in place even with a key down. The gnome's speed of 1 wins over the
// power-up's 8, and once the gnome lets go the avatar is back at its normal 5, not at 8: the push
// ends the power-up's speed for good.
TEST_F(HauntedHousePlayer, ALockHoldsItAndAGnomeSlowsItBelowThePowerUp) {
    m_Script->LockDownPlayer(true);
    Hold(Key::Right, 1);
    EXPECT_NEAR(X(), 0, 0.01f);
    m_Script->LockDownPlayer(false);

    m_Script->StartPowerUpSpeed();
    EXPECT_EQ(m_Script->GetSpeed(), 8);
    m_Script->PushBack();
    EXPECT_EQ(m_Script->GetSpeed(), 1);
    m_Script->StopPushBack();
    EXPECT_EQ(m_Script->GetSpeed(), 5);
}

TEST_F(HauntedHousePlayer, TheArrowsOnTheScreenWinOverAFingerOnTheOtherHalf) {
    // A finger at 80% of the width is in the right half and steers right, as 1.
    InputFeed::PressFinger(1, {Screen::GetSize().x * 0.8f, 100});
    RunFrames();
    EXPECT_EQ(PlayerCharacterScript::ReadInput(), 1);
    OnScreenInput::SetAxisShare(this, "Horizontal", -1);
    EXPECT_EQ(PlayerCharacterScript::ReadInput(), -1);
    // Giving the share back as 0 lets the fingers steer again. The first is still down on the
    // right, so the second on the left cancels it out to 0.
    OnScreenInput::SetAxisShare(this, "Horizontal", 0);
    InputFeed::PressFinger(2, {10, 100});
    RunFrames();
    EXPECT_EQ(PlayerCharacterScript::ReadInput(), 0);
}

}

namespace {

/// Grimbo on his own, with two mocking lines and two round-end comments.
class GrimboTest : public EngineTest {
protected:
    // The animator knows only Idle, so the end of a comment doesn't come from an animation here:
    // the tests report it themselves through AnimationFinishedPlaying.
    GrimboTest() {
        m_Object = Spawn(R"(
name: Grimbo
components:
  Animator: {graph: {states: {Idle: {}}}}
  ArcadeRunners.HauntedHouse.GrimboCharacterScript:
    GrimboShortLines: [./Haha, ./Hoho]
    GrimboShortAnimations: [Laugh, Point]
    GrimboPenaltyComebackLines: [./Haha, ./Hoho]
    GrimboPenaltyComebackAnimations: [Shrug, Wave]
    speed: 2
    snarkyCommentFrequency: 2
children:
  - {name: Haha, components: {AudioSource: {clip: sounds/pop}}}
  - {name: Hoho, components: {AudioSource: {clip: sounds/pop}}}
)");
        m_Grimbo = m_Object->GetComponent<GrimboCharacterScript>();
        RunFrames();
    }

    Ref<SceneObject> m_Object;
    Ref<GrimboCharacterScript> m_Grimbo;
};

// With snarkyCommentFrequency at 2, two misses pass without a word and the third is mocked. He
// stops for the comment, with direction 0, and walks on only once its animation is reported as
// finished.
TEST_F(GrimboTest, EveryThirdMissIsMockedWhileHeStandsStill) {
    m_Grimbo->StartGrimbo();
    RunFor(0.5);
    EXPECT_GT(m_Object->GetPosition().x, 0.5f);
    for (int miss = 1; miss <= 2; ++miss)
        m_Grimbo->CheckForSnarkyComment();
    EXPECT_FALSE(m_Grimbo->IsCommenting());
    m_Grimbo->CheckForSnarkyComment();
    EXPECT_TRUE(m_Grimbo->IsCommenting());
    EXPECT_EQ(m_Grimbo->GetDirection(), 0);
    const float x = m_Object->GetPosition().x;
    RunFor(0.5);
    // Checks the place as well as the direction, in case something else still moves him.
    EXPECT_NEAR(m_Object->GetPosition().x, x, 0.05f);

    m_Grimbo->AnimationFinishedPlaying();
    EXPECT_FALSE(m_Grimbo->IsCommenting());
    EXPECT_NE(m_Grimbo->GetDirection(), 0);
}

TEST_F(GrimboTest, HisSizeDoesNotChangeHisPace) {
    m_Object->SetLocalScale(Vector3::One * 3);
    m_Grimbo->StartGrimbo();
    RunFor(0.5);
    // Speed 2 for half a second is 1 unit. If his scale of 3 entered into the movement, it would
    // be 3.
    EXPECT_NEAR(m_Object->GetPosition().x, 1, 0.2f);
}

TEST_F(GrimboTest, ACommentCutShortByTheGameOverDoesNotEndTheGameBeforeHisLastLine) {
    m_Grimbo->StartGrimbo();
    m_Grimbo->ZoomedCommentActiontime("level");
    // Direction 0 means that he has reached the middle and the round's comment has begun, which is
    // the comment the next call cuts short.
    ASSERT_TRUE(RunUntil([this] { return m_Grimbo->GetDirection() == 0; }, 10));
    m_Grimbo->ZoomedCommentActiontime("gameover_waiting");
    // The round's comment ends while the end camera is still on its way to him.
    m_Grimbo->AnimationFinishedPlaying();
    // This end belongs to the comment that was cut short, so it must not count as the end of the
    // one still to come. He stays in the middle, waiting, until his last line is played and
    // finished.
    EXPECT_TRUE(m_Grimbo->IsCommenting());
    RunFor(0.5);
    EXPECT_EQ(m_Grimbo->GetDirection(), 0);
    EXPECT_NEAR(m_Object->GetLocalPosition().x, 0, 0.2f);

    m_Grimbo->PlayGrimboGameOverComment();
    m_Grimbo->AnimationFinishedPlaying();
    EXPECT_FALSE(m_Grimbo->IsCommenting());
}

TEST_F(GrimboTest, ARoundEndSendsHimToTheMiddleToComment) {
    m_Grimbo->StartGrimbo();
    // Lets him walk away from the middle first, so that arriving there again is something to
    // check.
    RunFor(1);
    m_Grimbo->ZoomedCommentActiontime("level");
    EXPECT_TRUE(RunUntil([this] { return m_Grimbo->GetDirection() == 0; }, 10));
    EXPECT_NEAR(m_Object->GetLocalPosition().x, 0, 0.2f);
    EXPECT_TRUE(m_Grimbo->IsCommenting());
    m_Grimbo->ReturnToPatrol();
    EXPECT_FALSE(m_Grimbo->IsCommenting());
    // His patrol starts again to the right, whichever way he was going before the comment.
    EXPECT_EQ(m_Grimbo->GetDirection(), 1);
}

TEST_F(GrimboTest, HisBubbleInTheRoomsViewStandsOnTheSideOfTheMiddle) {
    // The bubble is Grimbo's child, so its position is relative to him, and its offset of 0.8 puts
    // it beside him. It starts inactive because it picks its side when it is switched on.
    const Ref<SceneObject> bubble = Spawn(R"(
name: Side Bubble
active: false
rect: {size: [480, 300]}
components: {ArcadeRunners.HauntedHouse.GrimboSideBubble: {m_Speech: ./Speech, m_Tail: ./Speech/Tail, m_Offset: 0.8}}
children:
  - name: Speech
    rect: {size: [420, 100], pivot: [0, 0.5]}
    children:
      - {name: Tail, rect: {anchor: left, size: [32, 32]}}
)",
                                          m_Object);
    const Ref<RectTransform> speech = bubble->FindChild("Speech")->GetRect();
    const Ref<RectTransform> tail = bubble->FindChild("Speech/Tail")->GetRect();
    struct Case {
        float grimboX;
        float bubbleX;
        float edge;
    };
    // In the middle and left of it he speaks to his right, from the bubble's left edge; right of
    // it, to his left, from its right edge.
    for (const Case& at :
         {Case{0, 0.8f, 0}, Case{-4, 0.8f, 0}, Case{3, -0.8f, 1}, Case{0.1f, 0.8f, 0}}) {
        // He is moved before the bubble is switched on, as he would be when he starts to speak.
        m_Object->SetLocalPosition({at.grimboX, 0, 0});
        bubble->SetActive(true);
        EXPECT_FLOAT_EQ(bubble->GetLocalPosition().x, at.bubbleX) << at.grimboX;
        // Pivot and tail go to the same edge, so the speech grows away from him and the tail stays
        // on his side.
        EXPECT_EQ(speech->GetPivot(), Vector2(at.edge, 0.5f)) << at.grimboX;
        EXPECT_EQ(tail->GetAnchorMin(), Vector2(at.edge, 0.5f)) << at.grimboX;
        EXPECT_EQ(tail->GetAnchorMax(), Vector2(at.edge, 0.5f)) << at.grimboX;
        // Switched off again so that the next case is a real switching on and the side is chosen
        // afresh.
        bubble->SetActive(false);
    }
}
}

namespace {

/// The game with its four cameras and Grimbo, the avatar waiting to come out.
class HauntedHouseCameras : public HauntedHouseTest {
protected:
    HauntedHouseCameras() {
        AddContent("house/avatar.template.yaml",
                   "name: Kid\ncomponents: {Animator: {graph: {states: {Idle: {}}}}}");
        Begin("cameraController: ./Cameras, PlayerAvatar: ./Avatar, useLocalAvatars: true, "
              "AvatarsToChooseFrom: [house/avatar], CatchItemsProbability: 100");
        m_Cameras = m_Root->GetComponentInChildren<CameraControllerScript>();
    }

    // Only cameras that are on are found here, which makes this the list of running ones, in the
    // order of the scene's children.
    std::vector<std::string> CamerasOn() const {
        std::vector<std::string> on;
        for (const Ref<Camera>& camera : m_Root->GetComponentsInChildren<Camera>())
            on.push_back(camera->GetObject()->GetName());
        return on;
    }

    Ref<CameraControllerScript> m_Cameras;
};

TEST_F(HauntedHouseCameras, TheAvatarComesOutBeforeTheFirstRoundAndOnlyTheFixedCameraIsOn) {
    m_Game->StartNewGame();
    // Still 0 straight after the start: the avatar comes out first, and round 1 begins only when
    // that is over, within 0.6 seconds.
    EXPECT_EQ(m_Game->GetLevel(), 0);
    EXPECT_TRUE(m_Root->FindChild("Avatar")->IsActiveSelf());
    RunFor(0.6);
    EXPECT_EQ(m_Game->GetLevel(), 1);
    // The chosen avatar gets its tag from the game; its template has none.
    EXPECT_EQ(m_Root->FindChild("Avatar/Kid")->GetTag(), "Player");
    EXPECT_THAT(CamerasOn(), testing::ElementsAre("Fixed"));

    m_Cameras->ZoomIntoScene();
    EXPECT_THAT(CamerasOn(), testing::ElementsAre("Zoom"));
    // Coming back from the zoom also starts the next round, hence level 2 without a call to
    // StartNextLevel.
    m_Cameras->RestartGame(m_Cameras->GetZoomCamera());
    EXPECT_THAT(CamerasOn(), testing::ElementsAre("Fixed"));
    EXPECT_EQ(m_Game->GetLevel(), 2);

    m_Cameras->StartEndCameraZoom();
    EXPECT_THAT(CamerasOn(), testing::ElementsAre("End"));
    m_Game->ResetGame();
    // A reset in the middle of the end's camera must bring the fixed one back, or the next game
    // would be seen from the wrong place.
    EXPECT_THAT(CamerasOn(), testing::ElementsAre("Fixed"));
}

TEST_F(HauntedHouseTest, ABreakEndingWhileTheCameraIsOnGrimboLeavesTheCountersAway) {
    // The canvas is given to both the controller and the cameras. The cameras' path goes up one
    // level first, as it starts from their own object.
    Begin("cameraController: ./Cameras, UICanvas: ./Canvas",
          "\n  - {name: Canvas, components: {ArcadeRunners.HauntedHouse.UICanvasScript: "
          "{GameUI: ./HUD}}, children: [{name: HUD, components: {CanvasGroup: {}}}]}",
          "UICanvas: ../Canvas");
    const Ref<CameraControllerScript> cameras =
        m_Root->GetComponentInChildren<CameraControllerScript>();
    const Ref<SceneObject> hud = m_Root->FindChild("Canvas/HUD");
    RunFor(1);
    ASSERT_TRUE(hud->IsActive());
    // A treat caught as the round ended starts its break, and the camera flies to Grimbo.
    cameras->ZoomIntoScene();
    RunFor(1);
    ASSERT_FALSE(hud->IsActive());
    // Ending a break normally brings the counters back. With the camera on Grimbo that has to
    // wait, and ZoomOutOfScene shows them instead.
    m_Game->ReturnToGameFromPowerupBreak();
    RunFor(1);
    EXPECT_FALSE(hud->IsActive()) << "the counters are back while the camera is on Grimbo";
    cameras->ZoomOutOfScene();
    RunFor(1);
    EXPECT_TRUE(hud->IsActive());
}
}

namespace {

TEST_F(HauntedHouseTest, TheSongFadesWhilePausedAndMissingSoundsAreSkipped) {
    const Ref<SceneObject> sounds = Spawn(R"(
name: Sounds
components:
  ArcadeRunners.HauntedHouse.SoundManagerScript: {backgroundSongs: [./Song], fxAudioAnims: [./Creak]}
children:
  - {name: Song, components: {AudioSource: {clip: sounds/pop, loop: true}}}
  - {name: Creak, components: {AudioSource: {clip: sounds/pop}}}
)");
    RunFrames();
    const Ref<AudioSource> song = sounds->FindChild("Song")->GetComponent<AudioSource>();
    RunFor(1.1);
    // The song rises to 0.1 by itself within about a second of starting.
    EXPECT_NEAR(song->GetVolume(), 0.1f, 0.01f);
    // With the game's time stopped the fade must still go on, as the song is turned down or up
    // while the game is paused.
    Time::SetScale(0);
    SoundManagerScript::Current()->FadeBackgroundSongRelative(0, 0.5f);
    RunFor(1.1);
    EXPECT_NEAR(song->GetVolume(), 0.5f, 0.01f);

    // The list has one sound, so index 3 is outside it. It must be skipped without an error, since
    // the fixture fails the test on one that is logged, and the valid index 0 must still play.
    SoundManagerScript::Play(SoundManagerScript::List::Anims, 3);
    SoundManagerScript::Play(SoundManagerScript::List::Anims, 0);
    EXPECT_TRUE(sounds->FindChild("Creak")->GetComponent<AudioSource>()->IsPlaying());
}

}

namespace {

TEST_F(HauntedHouseTest, GameOverGrowsSpellsOutTheScoreAndFades) {
    Begin("endFeedBackText: ./Canvas/End, scoreText: ./Canvas/Score", R"(
  - name: Canvas
    components: {Canvas: {}}
    children:
      - {name: End, active: false, rect: {size: [600, 100]}, components: {Text: {text: ""}}}
      - {name: Score, rect: {size: [200, 60]}, components: {Text: {text: "0"}}})");
    const Ref<SceneObject> canvas = m_Root->FindChild("Canvas");
    m_Game->StartNewGame();
    RunFrames();
    const Ref<Text> end = canvas->FindChild("End")->GetComponent<Text>();
    m_Game->GameIsOver();
    // The game's time stands still from here on, so the words after it have to run on time that
    // ignores the scale.
    EXPECT_EQ(Time::GetScale(), 0);
    EXPECT_EQ(end->GetText(), "Game Over!");
    RunFor(2.5);
    EXPECT_EQ(end->GetText(), "your score");
    // The score waits its 2.5 s from when "your score" has been spelt out, at 2.4 s.
    RunFor(2.3);
    EXPECT_EQ(end->GetText(), "your score");
    RunFor(0.7);
    // Nothing was caught, so the score spelt out is 0.
    EXPECT_EQ(end->GetText(), "0");
    RunFor(5);
    EXPECT_EQ(end->GetAlpha(), 0);
    m_Game->ProceedToMainMenu();
    // The text is hidden and made opaque again, or the next game over would be written in
    // invisible letters.
    EXPECT_FALSE(end->GetObject()->IsActiveSelf());
    EXPECT_EQ(end->GetAlpha(), 1);
}

}

namespace {

class HauntedHouseBreaks : public HauntedHouseTest {
protected:
    HauntedHouseBreaks() {
        Begin("feedbackText: ./Canvas/Break, penaltyDuration: 4, powerUpDuration: 4, "
              "CatchItemsProbability: 100",
              R"(
  - name: Canvas
    components: {Canvas: {}}
    children:
      - {name: Break, active: false, rect: {size: [600, 100]}, components: {Text: {text: ""}}})");
        m_Game->StartNewGame();
        RunFrames();
    }

    /// Throws an item of that template and has the avatar catch it at once.
    void Catch(std::string_view address) {
        // The item is created under the house and not among the thrown items. Frames run before
        // the catch so that its script has started.
        const Ref<SceneObject> holder = Instantiate(Assets::Load<Template>(address), m_Root);
        RunFrames();
        m_Game->DroppedItemHitPlayer(holder->GetChild(0));
    }

    std::string Break() const {
        return m_Root->FindChild("Canvas/Break")->GetComponent<Text>()->GetText();
    }
};

TEST_F(HauntedHouseBreaks, ABookCaughtDuringAPenaltysBreakLeavesTheGravityOfThePlay) {
    Catch("house/gnome");
    EXPECT_EQ(m_Game->GetRunningPenalty(), "LawnGnome");
    // During a break gravity is zero, so falling items hang in the air while its words are shown.
    EXPECT_EQ(Physics3D::Settings().gravity, Vector3());
    RunFor(1.5);
    // Caught 1.5 seconds into the gnome's break, while gravity is zero. Had the book's break
    // remembered that as the value to go back to, items would float for the rest of the game.
    Catch("house/book");
    ASSERT_TRUE(RunUntil([this] { return Break() == "Lawn Gnome"; }, 10));
    // The book has to wait for the gnome's words to be over, and only then does its own break run
    // and double the points.
    ASSERT_TRUE(RunUntil([this] { return m_Game->IsDoublePoints(); }, 20));
    EXPECT_EQ(Break(), "2x\nPoints");
    EXPECT_EQ(Time::GetScale(), 1);
    EXPECT_EQ(Physics3D::Settings().gravity, Vector3(0, -9.81f, 0));

    // Longer than both durations of 4 seconds, so both effects must have run out.
    RunFor(6);
    EXPECT_EQ(m_Game->GetRunningPenalty(), "");
    EXPECT_FALSE(m_Game->IsDoublePoints());
}

// Both catches come at nearly the same moment. Their breaks queue up in the order of the catches,
// so the second name must neither replace the first nor get lost.
TEST_F(HauntedHouseBreaks, TwoCatchesTogetherShowTheirNamesOneAfterTheOther) {
    Catch("house/gnome");
    Catch("house/book");
    const auto shown = [this] { return m_Root->FindChild("Canvas/Break")->IsActiveSelf(); };
    ASSERT_TRUE(RunUntil(shown, 5));
    RunFor(1);
    EXPECT_EQ(Break(), "Lawn Gnome");
    EXPECT_TRUE(RunUntil([this] { return Break() == "2x\nPoints"; }, 10));
}

// A pause ends the effect itself and not just its display, so no doubled points are left when the
// game goes on.
TEST_F(HauntedHouseBreaks, APauseFromTheMenuEndsWhatIsInForce) {
    Catch("house/book");
    ASSERT_TRUE(RunUntil([this] { return m_Game->IsDoublePoints(); }, 20));
    m_Game->PauseGameFromMenu();
    EXPECT_FALSE(m_Game->IsDoublePoints());
    EXPECT_EQ(Time::GetScale(), 0);
}

// A gnome from the pool is the same object as before, with the flag of its last end still set.
// InitGnome has to clear it, or the gnome would count as dying from the moment it is thrown.
TEST(LawnGnomes, AGnomeTakenAgainFromThePoolSlowsTheAvatarAgain) {
    const Ref<SceneObject> holder = SceneObject::Create("Holder");
    const Ref<SceneObject> gnome = SceneObject::Create("Gnome");
    gnome->SetParent(holder, false);
    const Ref<LawnGnomeScript> script = gnome->AddComponent<LawnGnomeScript>();
    script->RemoveGnome();
    EXPECT_TRUE(script->IsSlowlyDying());
    script->InitGnome();
    EXPECT_FALSE(script->IsSlowlyDying());
}

}

namespace {

/// The game's canvas with its menu, options and the panel that asks for a name.
class HauntedHouseMenus : public HauntedHouseTest {
protected:
    void Open(bool withBoard) {
        ApplicationController::loadWithMainMenu = true;
        // Formatted here, so its braces are doubled, unlike the children other tests pass to Begin
        // as plain text. The result is inserted there as an argument and not formatted again. The
        // one value filled in is useLocalHighScore.
        Begin("UICanvas: ./Canvas, CatchItemsProbability: 100", fmt::format(R"(
  - name: Canvas
    components:
      Canvas: {{}}
      ArcadeRunners.HauntedHouse.UICanvasScript:
        useLocalHighScore: {}
        MainMenuPanel: ./Menu
        MainMenuBackdrop: ./Menu/Backdrop
        PlayGameButton: ./Menu/Play
        HighScoreButton: ./Menu/Board
        OptionsButton: ./Menu/Options
        QuitButton: ./Menu/Quit
        InGamePanel: ./Options
        InGameBackdrop: ./Options/Backdrop
        MusicVolumeSlider: ./Options/Music
        FXVolumeSlider: ./Options/Effects
        InGameResumeButton: ./Options/Resume
        InGameRestartButton: ./Options/Restart
        InGameHelpButton: ./Options/Help
        CloseOptionsButton: ./Options/Close
        quitGameButton: ./Options/Quit
        AddHighScorePanel: ./Add
        AddHighScore: ./Add/Group
        AddHighScorePlayerName: ./Add/Group/Name
        highScorePanel: ./Board
        highScoreLeaderboard: ./Board
        highScoreContent: ./Board/Rows
        GameUI: ./HUD
    children:
      - name: Menu
        active: false
        children:
          - {{name: Backdrop, rect: {{size: [100, 100]}}, components: {{Image: {{}}}}}}
          - {{name: Play, rect: {{size: [100, 100]}}, components: {{Image: {{}}}}}}
          - {{name: Board, rect: {{size: [100, 100]}}, components: {{Image: {{}}}}}}
          - {{name: Options, rect: {{size: [100, 100]}}, components: {{Image: {{}}}}}}
          - {{name: Quit, rect: {{size: [100, 100]}}, components: {{Image: {{}}}}}}
      - name: Options
        components: {{CanvasGroup: {{}}}}
        children:
          - {{name: Backdrop, rect: {{size: [100, 100]}}, components: {{Image: {{}}}}}}
          - {{name: Music, from: ui/slider}}
          - {{name: Effects, from: ui/slider}}
          - {{name: Resume, rect: {{size: [100, 100]}}, components: {{Image: {{}}}}}}
          - {{name: Restart, rect: {{size: [100, 100]}}, components: {{Image: {{}}}}}}
          - {{name: Help, rect: {{size: [100, 100]}}, components: {{Image: {{}}}}}}
          - {{name: Close, rect: {{size: [100, 100]}}, components: {{Image: {{}}}}}}
          - {{name: Quit, rect: {{size: [100, 100]}}, components: {{Image: {{}}}}}}
      - name: Add
        active: false
        children:
          - name: Group
            components: {{CanvasGroup: {{}}}}
            children:
              - {{name: Name, from: ui/input_field}}
      - name: Board
        active: false
        components: {{CanvasGroup: {{}}}}
        children:
          - name: Rows
            children:
              - name: Row
                active: false
                components: {{ArcadeRunners.HauntedHouse.HighScoreEntryScript: {{playerName: ./Name, score: ./Score}}}}
                children:
                  - {{name: Name, rect: {{size: [200, 40]}}, components: {{Text: {{}}}}}}
                  - {{name: Score, rect: {{size: [100, 40]}}, components: {{Text: {{}}}}}}
      - {{name: HUD, components: {{CanvasGroup: {{}}}}}})",
                                                                            withBoard));
        m_Menus = m_Root->GetComponentInChildren<UICanvasScript>();
        // Gives the game time to bring up its main menu before the test looks at it.
        RunFor(4);
    }

    // Tells of the object's own flag only, so an entry of the options counts as shown even when
    // the panel around it is closed.
    bool Shown(std::string_view path) const { return m_Root->FindChild(path)->IsActiveSelf(); }

    Ref<UICanvasScript> m_Menus;
};

TEST_F(HauntedHouseMenus, TheMainMenusOptionsOfferOnlyTheSlidersAndClose) {
    Open(false);
    EXPECT_TRUE(Shown("Canvas/Menu"));
    // Without a local board its button is hidden and the others are arranged anew: Play stands at
    // 90 here and at 136 when the board is there.
    EXPECT_EQ(m_Root->FindChild("Canvas/Menu/Play")->GetRect()->GetAnchoredPosition().y, 90);
    EXPECT_FALSE(Shown("Canvas/Menu/Board"));
    // The same panel serves the pause in a game, so the entries that only make sense there have to
    // be hidden when it is opened from the main menu.
    m_Menus->EnterSettingsMenu();
    for (const char* shown : {"Music", "Effects", "Close", "Backdrop"})
        EXPECT_TRUE(Shown(fmt::format("Canvas/Options/{}", shown))) << shown;
    for (const char* hidden : {"Resume", "Restart", "Help", "Quit"})
        EXPECT_FALSE(Shown(fmt::format("Canvas/Options/{}", hidden))) << hidden;
    m_Menus->LeaveSettingsMenu();
    // The panel fades before it is switched off, so it is looked at half a second later.
    RunFor(0.5);
    EXPECT_FALSE(Shown("Canvas/Options"));
}

TEST_F(HauntedHouseMenus, ABestScoreAsksForANameAndKeepsItsMedal) {
    Open(true);
    EXPECT_EQ(m_Root->FindChild("Canvas/Menu/Play")->GetRect()->GetAnchoredPosition().y, 136);
    m_Menus->StartNewGame();
    ASSERT_TRUE(RunUntil([this] { return !Thrown().empty(); }, 10));
    m_Game->DroppedItemHitPlayer(Thrown().front()->GetObject());
    // Read from the game and not fixed, as the item caught first may be worth 10, 15 or 25.
    const int score = m_Game->GetScore();
    ASSERT_GT(score, 0);
    // Offers the score to the board. Being the best, it opens the panel for the name and does not
    // go straight on.
    m_Game->CheckHighScore();
    EXPECT_TRUE(Shown("Canvas/Add"));
    m_Root->FindChild("Canvas/Add/Group/Name")->GetComponent<InputField>()->SetText("Mia");
    m_Menus->SaveHighScore();
    EXPECT_EQ(HighScoreManager::Instance()->GetHighScore().front().name, "Mia");
    EXPECT_EQ(UICanvasScript::GetHighestScore(), score);
    m_Menus->LeaveAddHighScore();
    RunFor(1);
    EXPECT_FALSE(Shown("Canvas/Add"));
    // The medal must survive the detour through the panel for the name.
    EXPECT_EQ(m_Game->GetFinalMedal(), GameController::MedalFor(score));
}

TEST_F(HauntedHouseMenus, ABestScoreSavedWithoutANameStandsOnTheBoardAsAMysteryCatcher) {
    Open(true);
    // Two spaces stand for a name of blanks only, which counts as no name.
    HighScoreManager::Instance()->SaveHighScore("  ", 120);
    m_Menus->EnterHighScores();
    // The scene's only row starts inactive, so being shown means it was used for the entry.
    EXPECT_TRUE(Shown("Canvas/Board/Rows/Row"));
    EXPECT_EQ(m_Root->FindChild("Canvas/Board/Rows/Row/Name")->GetComponent<Text>()->GetText(),
              "Mystery Catcher");
    EXPECT_EQ(m_Root->FindChild("Canvas/Board/Rows/Row/Score")->GetComponent<Text>()->GetText(),
              "120");
}
}

namespace {

class HauntedHouseTutorial : public EngineTest {
protected:
    // The text controller holds the five pages and the captions, and the manager turns the pages
    // and runs the carousel of items. They are tied together by the fields on one object.
    HauntedHouseTutorial() {
        m_Root = Spawn(R"(
name: Tutorial
components:
  Canvas: {}
  ArcadeRunners.HauntedHouse.TextControllerScript:
    mobileTutorialTexts: [Catch, Run, Meter, Ghost, Penalties]
    forwardButton: Next
    closeButton: Play!
  ArcadeRunners.HauntedHouse.TutorialManagerScript:
    textController: .
    tutorialDropitemParent: ./Items
    forwardButton: ./Forward
    backButton: ./Back
    tutorialDescriptionText: ./Text
children:
  - {name: Text, rect: {size: [400, 60]}, components: {Text: {}}}
  - {name: Back, from: ui/button}
  - {name: Forward, from: ui/button}
  - name: Items
    children:
      - {name: One, rect: {size: [10, 10]}}
      - {name: Two, rect: {size: [10, 10]}}
      - {name: Three, rect: {size: [10, 10]}}
)");
        m_Tutorial = m_Root->GetComponent<TutorialManagerScript>();
        RunFrames();
    }

    // Gives the first active item, or an empty string when none is.
    std::string Shown() const {
        for (const Ref<SceneObject>& item : m_Root->FindChild("Items")->GetChildren()) {
            if (item->IsActiveSelf())
                return item->GetName();
        }
        return "";
    }

    Ref<SceneObject> m_Root;
    Ref<TutorialManagerScript> m_Tutorial;
};

TEST_F(HauntedHouseTutorial, TheCarouselGoesRoundAndTheLastPageClosesWithoutASixth) {
    // The tutorial is shown while the game's time stands still, so the carousel must not depend on
    // it.
    Time::SetScale(0);
    EXPECT_EQ(Shown(), "One");
    // The items change every 3 seconds. The extra 0.1 puts this check and the following ones just
    // after a change: 3.1, 6.1 and 9.1 seconds, the last of them back at the first item.
    RunFor(3.1);
    EXPECT_EQ(Shown(), "Two");
    RunFor(3);
    EXPECT_EQ(Shown(), "Three");
    RunFor(3);
    EXPECT_EQ(Shown(), "One");

    // Going back from the first page stays on it, and the button for it is hidden there.
    m_Tutorial->GoToStep(-1);
    EXPECT_EQ(m_Tutorial->GetStep(), 0);
    EXPECT_FALSE(m_Root->FindChild("Back")->IsActiveSelf());
    // Four steps lead from page 0 to page 4, the last of the five, where the forward button
    // changes its caption to the closing one.
    for (int page = 1; page < 5; ++page)
        m_Tutorial->GoToStep(1);
    EXPECT_EQ(m_Root->FindChild("Text")->GetComponent<Text>()->GetText(), "Penalties");
    EXPECT_EQ(m_Root->FindChild("Forward/Label")->GetComponent<Text>()->GetText(), "Play!");
    // One step more closes the tutorial. It must not look for a sixth text, so the last one stays
    // in place.
    m_Tutorial->GoToStep(1);
    EXPECT_EQ(m_Root->FindChild("Text")->GetComponent<Text>()->GetText(), "Penalties");
    m_Tutorial->ResetTutorial();
    EXPECT_EQ(m_Tutorial->GetStep(), 0);
}

class HauntedHouseLesson : public EngineTest {};

TEST_F(HauntedHouseLesson, EachPageOfTheLessonEndsOnMoreThanOneWordAndKeepsItsNamesWhole) {
    // Uses the game's shipped screens with their real texts, font and width, since where the lines
    // break depends on all of these.
    const Ref<SceneObject> screens =
        Spawn("{from: minigames/arcade_runners/haunted_house/screens}");
    const Ref<Text> page = screens->FindDescendant("Page Text")->GetComponent<Text>();
    const std::vector<std::string> texts =
        screens->GetComponent<TextControllerScript>()->tutorialTexts;
    ASSERT_EQ(texts.size(), 5u);
    for (const std::string& words : texts) {
        page->SetText(words);
        // The layout is worked out anew for the new text, so a frame is run before it is read.
        RunFrames(1);
        const TextLayout& layout = page->GetLayout();
        // Checked first, because the line breaks of a text that doesn't fit say nothing about the
        // page the player sees.
        ASSERT_FALSE(layout.isOverflowing) << words;
        const std::string& plain = page->GetPlainText();
        for (const TextLine& line : layout.lines) {
            // A line runs from first up to but not including end, counted in the plain text
            // without markup. Trimming removes the space at the break, which would otherwise hide
            // a hyphen or pass for a second word.
            const std::string shown =
                Strings::Trim(std::string_view(plain).substr(line.first, line.end - line.first));
            EXPECT_FALSE(shown.ends_with('-')) << "a name broken at its hyphen: " << words;
            // Picks the last line by its address. A page of one line is let off, as its only line
            // can't be a leftover; in longer ones a space inside the trimmed line proves at least
            // two words.
            if (&line == &layout.lines.back() && layout.lines.size() > 1)
                EXPECT_NE(shown.find(' '), std::string::npos)
                    << "a lone word on the last line: " << shown;
        }
    }
}

}

}
