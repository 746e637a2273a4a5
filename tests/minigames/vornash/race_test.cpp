/*
 * Runs the vehicle race on its real levels and templates in simulated frames, and checks what the
 * player, the track and the result messages do. The fixture builds the scene around one game
 * manager, and the tests read session data, player states and spawned objects through it. Some
 * tests call Race, which plays a level from start to bank with or without diving. Others put the
 * game into one situation by hand, such as a head hit or a second load, and wait with RunUntil,
 * whose limit turns a hang into a failure. Levels and stored progress have to be set before the
 * load or restart that uses them.
 */
#include "engine/input/input_feed.h"
#include "engine/physics2d/physics2d.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/effects/black_fader.h"
#include "minigames/framework/menus/level_buttons.h"
#include "minigames/framework/menus/level_select_menu.h"
#include "minigames/framework/scenery/parallax_layer.h"
#include "minigames/framework/tracks/ground_surface.h"
#include "minigames/vornash/base/confetti_cannon.h"
#include "minigames/vornash/hud_fixture.h"
#include "minigames/vornash/vehicle_chase/game_camera.h"
#include "minigames/vornash/vehicle_chase/game_states.h"
#include "minigames/vornash/vehicle_chase/hud.h"
#include "minigames/vornash/vehicle_chase/player.h"
#include "minigames/vornash/vehicle_chase/result_messages.h"
#include "minigames/vornash/vehicle_chase/riders.h"
#include "minigames/vornash/vehicle_chase/robber.h"
#include "minigames/vornash/vehicle_chase/story_resolver.h"
#include "minigames/vornash/vehicle_chase/town.h"
#include "minigames/vornash/vehicle_chase/vehicle.h"
#include "support/engine_test.h"
#include "support/story_locks.h"

/// Notes the tags of what its object's colliders touch.
class ContactWitness : public Behaviour, public ContactListener2D {
public:
    // A set, so a piece that bounces on the road many times leaves one entry. It is not emptied,
    // so a test sees every tag since the witness was added.
    std::set<std::string> touched;

private:
    // Takes the tag from the other side of the contact, so the witness does not list its own
    // object.
    void OnContactBegin(const Contact2D& contact) override {
        touched.insert(contact.other->GetObject()->GetTag());
    }

    LUM_TYPE(ContactWitness)
};

LUM_DESCRIBE(ContactWitness, Engine::Behaviour)

namespace Vornash::ZoboRacers {
namespace {

/// The real levels, but the second asks for more than any racer can do, so that its tiers would
/// light no star.
constexpr char StrictNextRace[] = R"(
class: Vornash.ZoboRacers.ZoboRacersDataAsset
from: minigames/vornash/vehicle_chase/game_data
levelRewards:
  - levelId: 0
    items: [{difficulty: EASY, items: [{stolenCash: 0, stars: 3}, {stolenCash: 4000000, stars: 2}, {stolenCash: 9900000, stars: 1}]}]
  - levelId: 1
    items: [{difficulty: EASY, items: [{stolenCash: -1, stars: 3}, {stolenCash: -1, stars: 2}, {stolenCash: -1, stars: 1}]}]
)";

/// The level whose steep drop tips over a racer who does not dive down it.
constexpr int DropLevel = 1;
/// The level of bumps, a town with its bins, a valley and a jump, where a can carried along by the
/// buggy tipped it over most often.
constexpr int BumpyLevel = 3;

/// The race's manager on its real levels, track parts and racers, with the menus passed by.
class RaceTest : public EngineTest {
protected:
    // The camera, canvas and templates are spawned first, because the manager's fields are pointed
    // at the camera and the canvas once it exists.
    void SetUp() override {
        // Content for a test goes in before anything is loaded.
        AddContent("tests/vornash/strict_next.asset.yaml", StrictNextRace);
        Spawn(R"(
name: Main Camera
tag: MainCamera
position: [0, 0, -10]
components:
  Camera: {fieldOfView: 40}
  Vornash.ZoboRacers.GameCamera: {}
)");
        const Ref<SceneObject> canvas = Spawn("{name: Canvas, from: minigames/framework/canvas}");
        Spawn("{from: minigames/vornash/vehicle_chase/templates}");
        // The paths `./Start` and `./Environment` name the children at the end of this same text,
        // so a child and its path have to be renamed together. With `menuOptions: 0` a load goes
        // straight to the race; the level menu test sets another value before it loads.
        m_Manager = Spawn(R"(
name: Game
components:
  Dudu.Physics2DManualSimulation: {}
  Vornash.ZoboRacers.ZoboRacersGameManager:
    gameData: minigames/vornash/vehicle_chase/game_data
    BlackFaderTemplate: minigames/framework/black_fader
    ResultPassedMessageTemplate: minigames/vornash/vehicle_chase/messages/result_passed
    ResultFailedMessageTemplate: minigames/vornash/vehicle_chase/messages/result_failed
    InstructionsScreenTemplate: minigames/framework/messages/how_to_play
    SceneBackgroundTemplate: minigames/vornash/vehicle_chase/background/background
    startLocation: ./Start
    environmentTransform: ./Environment
    vehicleLayerMask: [Vehicle]
    characterLayerMask: [Character]
    obstacleLayerMask: [Obstacle]
    uiLayerMask: [UI]
    menuOptions: 0
children:
  - {name: Start, position: [0, 0, 0]}
  - {name: Environment, components: {Vornash.ZoboRacers.SceneEnvironment: {}}}
)")
                        ->GetComponent<ZoboRacersGameManager>();
        // The camera and canvas are spawned apart from the manager, out of reach of its own text,
        // so they are assigned in code.
        m_Manager->gameCamera = FindComponent<GameCamera>();
        m_Manager->canvasTransform = canvas;
        // The tutorial and the story scenes are matters of their own.
        ZoboRacersBrandUtil::SaveTutorialComplete(GameType::ZOBO_RACERS);
        for (const char* story :
             {StoryNames::ZOBO_POW_FILLED, StoryNames::DR_GRIBBLE_ROBBERY_PREVENTED,
              StoryNames::DR_GRIBBLE_ROBBING_BANK, StoryNames::DR_GRIBBLE_ROBBED_BANK,
              StoryNames::COMPLETED_ALL_LEVELS})
            ZoboRacersBrandUtil::SetStoryPlayed(story);
        RunFrames();
    }

    /// Races the level to its end, diving down every slope when asked; the race clock's seconds at
    /// the bank, and the crashes on the way.
    std::pair<double, int> Race(int level, bool isDiving) {
        // A first pass moves the manager on to the next level, so the level is set afresh before
        // every race, even when the same one is run twice.
        m_Manager->SetLevel(0, level);
        m_Manager->RestartGame();
        // EXPECT rather than ASSERT, since a fatal assertion can only be used in a function
        // returning void, and this one returns a pair.
        EXPECT_TRUE(RunUntil(
            [&] {
                return m_Manager->GetCurrentState().As<ZoboRacersActiveGameState>() &&
                       m_Manager->sessionData.isActive;
            },
            20));
        // The clock is read only once the race is active, so the time spent loading the track is
        // not part of the result.
        const double start = Time::Now();
        // Mirrors the key's state, so that a press or a release is sent only when the wish changes
        // and not on every frame.
        bool isHeld = false;
        bool wasCrashing = false;
        int crashes = 0;
        // At most 7200 frames, two minutes at sixty a second. A race that never ends leaves the
        // loop with `isCompleted` still false, which is why callers check that flag before they
        // trust the stars or the time.
        for (int frame = 0; frame < 60 * 120 && !m_Manager->sessionData.isCompleted; ++frame) {
            // Fetched again on each frame, because a crash swaps the vehicle for a new one and may
            // leave none for a while; the null test below covers that gap.
            const Ref<Vehicle> vehicle = m_Manager->localPlayer->vehicle;
            // Only ground that clearly falls away counts as a slope: a direction with y of -0.2
            // asks for a dive, one of -0.05 does not. Without the margin, nearly flat road would
            // toggle the key.
            const bool wantsDive =
                isDiving && vehicle && vehicle->chassis->GroundDirection().y < -0.08f;
            if (wantsDive != isHeld) {
                wantsDive ? InputFeed::PressKey(Key::Space) : InputFeed::ReleaseKey(Key::Space);
                isHeld = wantsDive;
            }
            RunFrames();
            // The reset state lasts for several frames, so a crash is counted only on the frame
            // that enters it. The sequence no, yes, yes, no, yes adds up to two crashes.
            const bool isCrashing =
                bool(m_Manager->localPlayer->GetCurrentState().As<ResetVehicleState>());
            crashes += isCrashing && !wasCrashing;
            wasCrashing = isCrashing;
        }
        // The race may end in mid-dive. Letting go here keeps the key from staying down into the
        // next race of the same test, which starts with `isHeld` false.
        InputFeed::ReleaseKey(Key::Space);
        // These two frames are part of the time returned, but equally so for every race, so
        // comparisons between races hold.
        RunFrames(2);
        return {Time::Now() - start, crashes};
    }

    Ref<ZoboRacersGameManager> m_Manager;
};

// Loads a track without starting a race. LoadTrack takes no level, so `levelData` has to be set
// before it is called.
TEST_F(RaceTest, TheTrackIsJoinedFromItsPartsIntoOneGround) {
    m_Manager->levelData = m_Manager->gameData->GetLevel(0);
    bool isLoaded = false;
    m_Manager->LoadTrack({Forever, [&] { isLoaded = true; }});
    ASSERT_TRUE(RunUntil([&] { return isLoaded; }, 10));
    // Fatal on a wrong count, because the bank is read by index 3 below.
    ASSERT_EQ(m_Manager->currentTracks.size(), 4u);
    RunFrames();
    // The start stands apart; hills, jump and bank are welded into the ground before them.
    const auto grounds =
        m_Manager->environmentTransform->GetComponentsInChildren<Dudu::GroundSurface>();
    EXPECT_EQ(grounds.size(), 1u);
    const Vector3 bankStart = m_Manager->currentTracks[3]->GetObject()->GetPosition();
    // The parts are laid end to end, so the bank begins where the lengths and drops of the three
    // parts before it add up to: x at 18 + 36 + 28 = 82, and y at -2.6 - 4 - 4 = -10.6.
    EXPECT_NEAR(bankStart.x, 18 + 36 + 28, 1e-3);
    EXPECT_NEAR(bankStart.y, -2.6f - 4 - 4, 1e-3);
    EXPECT_FALSE(m_Manager->environmentTrackTemplatesTransform);
    // The background stands with the track, its strips covering the view.
    const auto layers =
        m_Manager->environmentTransform->GetComponentsInChildren<Dudu::BackgroundParralaxLayer>();
    ASSERT_EQ(layers.size(), 5u);
    for (const auto& layer : layers)
        EXPECT_TRUE(layer->HasElements()) << layer->GetObject()->GetName();
}

// Races each enabled level twice. "Lost" here means short of full marks: the race without dives
// must still pass, with one or two stars, while the dived one must earn three and take less time.
TEST_F(RaceTest, EveryLevelIsWonByDivingAndLostByWaiting) {
    for (int level = 0; level < m_Manager->gameData->GetEnabledLevelsCount(); ++level) {
        const auto [alone, aloneCrashes] = Race(level, false);
        // The trace is attached to any failure up to the end of this pass of the loop, so a failed
        // star check also shows the time and crashes of the undived race.
        SCOPED_TRACE(
            fmt::format("level {}: alone {:.1f} s with {} crashes", level, alone, aloneCrashes));
        ASSERT_TRUE(m_Manager->sessionData.isCompleted);
        EXPECT_TRUE(m_Manager->sessionData.IsResultPassed());
        EXPECT_LT(m_Manager->sessionData.stars, 3) << "the robber gets some of the cash";
        EXPECT_GT(m_Manager->sessionData.stars, 0);
        const auto [dived, divedCrashes] = Race(level, true);
        SCOPED_TRACE(fmt::format("dived {:.1f} s with {} crashes", dived, divedCrashes));
        ASSERT_TRUE(m_Manager->sessionData.isCompleted);
        EXPECT_EQ(m_Manager->sessionData.stars, 3);
        if (level == DropLevel) {
            EXPECT_GT(aloneCrashes, 0) << "off the drop head over heels, and on after the crash";
            EXPECT_EQ(divedCrashes, 0) << "a dive down the drop stays on the wheels";
        }
        EXPECT_LT(dived, alone);
    }
    const ZoboRacersPlayerGameData player = ZoboRacersUtils::GetPlayer();
    // Each level was passed twice, yet counts once: twelve races give 6.
    EXPECT_EQ(player.GetLevelCompleteCount(0, DifficultyOption::EASY), 6);
    // The last level first earned one or two stars and then three, so this also shows that the
    // better result is the one kept.
    EXPECT_EQ(player.GetLevelResultStatusScore(0, 5, DifficultyOption::EASY), 3);
}

TEST_F(RaceTest, ABuggyOnItsHeadOnTheWayToTheBankIsReplacedAndStillGetsThere) {
    m_Manager->SetLevel(0, 0);
    m_Manager->RestartGame();
    // A reference to the manager's own field, so it follows the player that the restart puts
    // there. A copy taken now would miss it, which is why the wait below also tests for null.
    const Ref<Player>& player = m_Manager->localPlayer;
    ASSERT_TRUE(
        RunUntil([&] { return player && player->GetCurrentState().As<MoveToBankState>(); }, 60));
    const Ref<CharacterHead> head = player->vehicle->character->head;
    // Forges what a real hit would leave on the head. The position is filled in before the flag,
    // since the replacement vehicle is placed by where the head hit.
    head->contactPosition = player->vehicle->ChassisPosition();
    head->isCollided = true;
    ASSERT_TRUE(
        RunUntil([&] { return bool(player->GetCurrentState().As<ResetVehicleState>()); }, 1));
    // Only the bank's cutscene ends a race.
    EXPECT_TRUE(RunUntil([&] { return m_Manager->sessionData.isCompleted; }, 40));
}

TEST_F(RaceTest, ADiveDownEverySlopeWinsAlikeWhateverTheChanceDraws) {
    // Chance sends the bins' rubbish flying, opens the doors on people and draws the powers; none
    // of it reaches the racer, so the same dives bring the buggy to the bank on its wheels at the
    // same time on every seed.
    std::optional<double> first;
    // Seeding comes before the race starts, so whatever is drawn during the load and the drive
    // follows from the seed.
    for (int seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        Random::Seed(seed);
        const auto [dived, crashes] = Race(BumpyLevel, true);
        ASSERT_TRUE(m_Manager->sessionData.isCompleted) << "the buggy reaches the bank";
        EXPECT_EQ(m_Manager->sessionData.stars, 3);
        EXPECT_EQ(crashes, 0);
        // On the first seed `first` is empty and the time is compared with itself. Every later
        // seed is held against that first time, to within a millisecond.
        EXPECT_NEAR(dived, first.value_or(dived), 1e-3);
        // Stores the time on the first pass only; afterwards it writes the same value back, so
        // small drifts cannot add up from seed to seed.
        first = first.value_or(dived);
    }
}

// Has two parts: the buggy drives through a standing bin, then the lid is dropped on the rider's
// head. The witnesses record through both, and the checks on them come last.
TEST_F(RaceTest, ABinsRubbishFliesThroughTheBuggyAndItsRiderAndLandsOnTheRoad) {
    // The road lies at y -60, well away from whatever the fixture has at the origin. Its tag,
    // Floor, is the one the last check looks for.
    Spawn("{name: Road, tag: Floor, position: [0, -60, 0], components: {SplineShape: {closed: "
          "false, spline: [[-10, 0], [80, 0]]}, EdgeCollider2D: {material: {friction: 1}}}}");
    const auto buggy = Instantiate<Vehicle>(
        Assets::Load<Template>("minigames/vornash/vehicle_chase/vehicles/bristlecap"),
        m_Manager->environmentTransform);
    // The position is that of the chassis, so it is raised by its distance from the ground for the
    // wheels to start on the road.
    buggy->SetPosition({0, -60 + buggy->groundToChassisDistance, 0}, Quaternion::Identity);
    buggy->SetCharacter(CharacterType::BRISTLECAP);
    buggy->SetMotorSpeed(600);
    const Ref<Collideable> bin = Instantiate<Collideable>(
        Assets::Load<Template>("minigames/vornash/vehicle_chase/town/bin"));
    bin->GetObject()->SetPosition({4, -60, 0});
    std::vector<Ref<ContactWitness>> pieces;
    // Added before any frame has run, so that the very first contact is caught. The pieces keep
    // the order of `currentRigidBodies`: 0 is the can and 1 the lid.
    for (const Ref<Body2D>& piece : bin->currentRigidBodies)
        pieces.push_back(piece->GetObject()->AddComponent<ContactWitness>());
    // Three seconds of driving, with the throttle given again on each frame, take the buggy from x
    // 0 past the bin at x 4.
    const double end = Time::Now() + 3;
    while (Time::Now() < end) {
        buggy->ApplyThrottle(1);
        RunFrames();
    }
    ASSERT_TRUE(bin->isHit);
    EXPECT_GT(buggy->ChassisPosition().x, 8) << "well past the bin";
    // Then the lid comes down on the rider's head, the buggy standing still.
    buggy->SetAllBodiesAsKinemtic();
    buggy->DecayVelocity(0);
    buggy->DecayAngularVelocity(0);
    const Ref<Body2D> lid = bin->currentRigidBodies[1];
    // Starts 0.6 above the head and falls at 4 a second, so it reaches the head in about 0.15 s,
    // well inside the second that follows. A lid stopped by the rider would not get down to the
    // road.
    lid->SetPosition(buggy->character->head->GetObject()->GetPosition().XY() + Vector2(0, 0.6f));
    lid->SetVelocity({0, -4});
    RunFor(1);
    EXPECT_LT(lid->GetPosition().y, -59) << "down on the road";
    EXPECT_FALSE(buggy->character->head->isCollided);
    for (const Ref<ContactWitness>& piece : pieces)
        EXPECT_THAT(piece->touched, testing::Not(testing::AnyOf(testing::Contains("Vehicle"),
                                                                testing::Contains("Character"))))
            << piece->GetObject()->GetName() << " neither shoved along nor stopped by the racer";
    // The check above would also pass if the witnesses had noted nothing at all; this one shows
    // that contacts do get recorded.
    EXPECT_THAT(pieces[0]->touched, testing::Contains("Floor")) << "the can falls back on the road";
}

TEST_F(RaceTest, TheResultCountsUpTheCashSavedAndLightsItsStars) {
    Race(0, true);
    ASSERT_EQ(m_Manager->sessionData.stars, 3);
    Ref<ZoboRacersResultPassedMessage> message;
    // The lookup is assigned inside the condition, so the wait ends with `message` already set.
    ASSERT_TRUE(RunUntil(
        [&] { return bool(message = FindComponent<ZoboRacersResultPassedMessage>()); }, 5));
    EXPECT_THAT(message->moneyTextField->GetText(), testing::HasSubstr("0.0"));
    // Both halves are needed: the flag alone cannot tell a count that has finished from one that
    // has not begun.
    ASSERT_TRUE(RunUntil([&] { return message->scoreMotion && !message->isScoreAnimatingIn; }, 8));
    EXPECT_THAT(message->moneyTextField->GetText(), testing::HasSubstr("10.0"));
    RunFor(0.6);
    for (const auto& star : message->starResultContainer->starItems)
        EXPECT_TRUE(star->prefectObject->IsActive());
    EXPECT_EQ(message->cannonCount, 6) << "a pair of confetti cannons for each star";
    EXPECT_TRUE(RunUntil([&] { return !FindComponent<ConfettiCannon>(); }, 2))
        << "the cannons fire and go";
    // Calls the button's handler directly, with no pointer involved. The message must then be
    // destroyed, which is when its reference reads as false.
    message->OnEventPlayAgainPress();
    EXPECT_TRUE(RunUntil([&] { return !message; }, 2));
    EXPECT_TRUE(RunUntil(
        [&] { return bool(m_Manager->GetCurrentState().As<ZoboRacersActiveGameState>()); }, 10))
        << "playing again builds the next race";
}

// By the time the stars light up, the manager already stands on level 1. In the strict data that
// level's tiers ask for -1 stolen cash, which no race can reach, so a message that looked up the
// current level would light nothing.
TEST_F(RaceTest, AFirstPassLightsTheStarsOfTheRaceJustWonNotOfTheNextOne) {
    // Swapped in before the race, so that both the race and its result message work from the
    // strict data.
    m_Manager->gameData = Assets::Load<ZoboRacersDataAsset>("tests/vornash/strict_next");
    // Riding along lets the robber take some cash: fewer than three stars, lit as the count goes.
    Race(0, false);
    const int won = m_Manager->sessionData.stars;
    // With no star or all three, the loop below could not tell the right stars from a row that is
    // simply all dark or all lit.
    ASSERT_GT(won, 0);
    ASSERT_LT(won, 3);
    EXPECT_EQ(m_Manager->currentLevel, 1) << "a first pass moves on";
    Ref<ZoboRacersResultPassedMessage> message;
    ASSERT_TRUE(RunUntil(
        [&] { return bool(message = FindComponent<ZoboRacersResultPassedMessage>()); }, 5));
    ASSERT_TRUE(RunUntil([&] { return message->scoreMotion && !message->isScoreAnimatingIn; }, 8));
    const auto& stars = message->starResultContainer->starItems;
    ASSERT_EQ(stars.size(), 3u);
    // With two stars won, items 0 and 1 must be lit and item 2 dark.
    for (int star = 0; star < 3; ++star)
        EXPECT_EQ(stars[star]->completedObject->IsActive(), star < won) << "star " << star;
    EXPECT_EQ(message->cannonCount, 2 * won) << "every star lit fires confetti";
}

// Gravity is one setting shared by the whole physics world. The title screen changes it as it
// appears, so it has to put it back even when it is removed without having been played to its end.
TEST_F(RaceTest, ATitleClearedAwayBeforeItsDoorsOpenGivesTheRaceItsGravityBack) {
    const Ref<SceneObject> title =
        Instantiate(Assets::Load<Template>("minigames/vornash/vehicle_chase/title/title_screen"));
    RunFrames();
    // Makes sure that the title did change gravity; otherwise the last check would hold without
    // anything being restored.
    ASSERT_NE(Physics2D::Settings().gravity.y, m_Manager->sceneGravity.y);
    Destroy(title);
    RunFrames();
    EXPECT_EQ(Physics2D::Settings().gravity.y, m_Manager->sceneGravity.y);
}

TEST_F(RaceTest, ALoadStartedDuringAnotherStopsItAndLiftsItsCover) {
    m_Manager->levelData = m_Manager->gameData->GetLevel(1);
    // Makes a new fader on each call, so the two loads do not share a cover.
    const auto cover = [&] {
        return Instantiate<Dudu::BlackFader>(m_Manager->BlackFaderTemplate,
                                             m_Manager->canvasTransform);
    };
    const Ref<Dudu::BlackFader> first = cover();
    int firstDone = 0;
    int secondDone = 0;
    // Started and then given just two frames, so that it is still under way when the second load
    // comes; the assertion after it confirms that.
    m_Manager->LoadTrack({Forever, [&] { ++firstDone; }}, first);
    RunFrames(2);
    ASSERT_TRUE(m_Manager->IsLoadingTrack());
    m_Manager->levelData = m_Manager->gameData->GetLevel(0);
    m_Manager->LoadTrack({Forever, [&] { ++secondDone; }}, cover());
    ASSERT_TRUE(RunUntil([&] { return secondDone == 1; }, 10));
    // Time for the stopped load to call back if it wrongly went on, and for its cover to fade and
    // be destroyed.
    RunFor(2);
    EXPECT_EQ(firstDone, 0);
    EXPECT_FALSE(first) << "the first cover faded out and went";
    EXPECT_EQ(m_Manager->currentTracks.size(), 4u) << "one track, of the level asked for last";
    // Inactive parts are counted too, so templates or half-built track left hidden by the first
    // load would show up here.
    EXPECT_EQ(FindComponents<Dudu::TrackPart>(Search::WithInactive).size(), 4u)
        << "the scene the first load was waiting for went again";
    EXPECT_EQ(Scenes::GetLoaded().size(), 1u);
}

TEST_F(RaceTest, ACrashInsideTheFinishStillEndsAtTheBank) {
    m_Manager->LoadGame(Minigames::MinigameInputData());
    ASSERT_TRUE(RunUntil(
        [&] {
            return m_Manager->localPlayer &&
                   m_Manager->localPlayer->GetCurrentState().As<ActiveState>();
        },
        20));
    const Ref<Player> player = m_Manager->localPlayer;
    // Only the flag is set, because this test is about the state after the crash and not about
    // where the new vehicle stands.
    player->vehicle->character->head->isCollided = true;
    ASSERT_TRUE(
        RunUntil([&] { return bool(player->GetCurrentState().As<ResetVehicleState>()); }, 1));
    // The wreck passes the finish, whose trigger is spent by it.
    player->GetObject()->SendMessage("OnEventReachedEndGoal");
    EXPECT_TRUE(RunUntil([&] { return bool(player->GetCurrentState().As<MoveToBankState>()); }, 5));
    EXPECT_TRUE(RunUntil([&] { return m_Manager->sessionData.isCompleted; }, 90));
}

TEST_F(RaceTest, TheLevelMenuOpensWhatWasPassedAndRacesTheLevelChosen) {
    ZoboRacersPlayerGameData player = ZoboRacersUtils::GetPlayer();
    // Level 0 is stored as passed with two stars, which must open level 1 and nothing beyond it.
    player.GetOrAddLevelResult(0, 0, DifficultyOption::EASY) = {
        .level = 0, .statusScore = 2, .hasPassed = true};
    // The data was changed in a local variable, so it has to be saved before the menu can read it.
    ZoboRacersUtils::SavePlayer(player);
    m_Manager->hud = Spawn(HudFixture, m_Manager->canvasTransform)->GetComponent<ZoboRacersHud>();
    // Overrides the fixture's setting and has to come before LoadGame, which otherwise goes
    // straight to the race.
    m_Manager->menuOptions = GAME_SETTINGS_MENU;
    m_Manager->LoadGame(Minigames::MinigameInputData());
    Ref<Dudu::ScrollableLevelSelectMenu> menu;
    ASSERT_TRUE(RunUntil(
        [&] { return bool(menu = FindComponent<Dudu::ScrollableLevelSelectMenu>()); }, 10));
    const auto buttons = menu->GetObject()->GetComponentsInChildren<Dudu::LevelSelectMenuButton>();
    ASSERT_EQ(buttons.size(), 6u);
    EXPECT_TRUE(buttons[1]->isAvailable) << "the level after the one passed";
    EXPECT_FALSE(buttons[2]->isAvailable);
    // The choice is made first, since `onNext` is what stores it and starts the race.
    menu->SetSelectedValue(1);
    menu->onNext();
    EXPECT_EQ(ZoboRacersUtils::GetPlayer().selectedLevelId, 1);
    ASSERT_TRUE(RunUntil(
        [&] { return bool(m_Manager->GetCurrentState().As<ZoboRacersActiveGameState>()); }, 10));
    EXPECT_EQ(m_Manager->sessionData.levelId, 1);
}

// Time scale, step length and gravity are global, so the manager must hand them back both when it
// pauses and when it is destroyed.
TEST_F(RaceTest, MenusRunAtFullSpeedAndTheHubGetsItsPhysicsBack) {
    const float step = Time::GetStepLength();
    const Vector3 gravity = Physics2D::Settings().gravity;
    // Slow motion changes two values, the scale and the physics step, each to a twentieth. Pausing
    // must undo both.
    Time::SetScale(0.05f);
    Time::SetStepLength(step * 0.05f);
    m_Manager->Pause();
    EXPECT_EQ(Time::GetScale(), 1) << "a menu over slow motion";
    EXPECT_FLOAT_EQ(Time::GetStepLength(), step);
    m_Manager->Resume();
    // Slowed again, so that the manager is destroyed in the middle of slow motion and not from a
    // normal state.
    Time::SetScale(0.05f);
    // Destroyed at once, so the checks can follow without a frame in between.
    DestroyNow(m_Manager->GetObject());
    EXPECT_EQ(Time::GetScale(), 1);
    EXPECT_FLOAT_EQ(Time::GetStepLength(), step);
    EXPECT_NE(Physics2D::Settings().gravity, gravity) << "the race's own gravity is gone";
}

TEST_F(RaceTest, ACrashWithNoGroundUnderTheWreckRestartsWhereTheHeadHit) {
    m_Manager->LoadGame(Minigames::MinigameInputData());
    ASSERT_TRUE(RunUntil(
        [&] {
            return m_Manager->localPlayer &&
                   m_Manager->localPlayer->GetCurrentState().As<ActiveState>();
        },
        20));
    const Ref<Player> player = m_Manager->localPlayer;
    // Held on to, so that the replacement can be told from the old vehicle by comparison.
    const Ref<Vehicle> wreck = player->vehicle;
    // Far off the track, nothing lies under the wreck.
    wreck->SetPosition({-500, 40, 0}, Quaternion::Identity);
    // The head's hit is put back on the track at x 6, while the wreck itself is at x -500. Where
    // the new vehicle appears therefore shows which of the two was used.
    wreck->character->head->contactPosition = {6, 0.1f, 0};
    wreck->character->head->isCollided = true;
    // The vehicle may be missing between the old one and the new, so null does not count as
    // replaced.
    ASSERT_TRUE(RunUntil([&] { return player->vehicle && player->vehicle != wreck; }, 4));
    EXPECT_NEAR(player->vehicle->ChassisPosition().x, 6, 0.5);
    EXPECT_GT(player->vehicle->ChassisPosition().y, 0.5) << "standing above the ground, not in it";
}

TEST_F(RaceTest, ACompletedStoryTakesOffOneLockSoAWaitStillCountedHoldsIt) {
    ExpectEachCompletionOfSceneTakesOffOneLock<ZoboRacersStoryEventResolver>(
        "minigames/vornash/vehicle_chase/story");
    m_Log.TakeErrors();
}

}
}
