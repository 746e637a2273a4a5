/*
 * Runs the race's own classes on small courses written in YAML here, without the game's scene.
 * RaceTest lays a track of 90 units from three parts, gives each kind of racer the same dragon,
 * and adds racers by hand; its tests cross lap triggers, move dragons, step the flight or place
 * obstacles, and then read places, times and bounds. RaceCompleteTest has levels but no course: it
 * enters the complete state with a chosen place and checks medals, progress and the saved record.
 * The last tests lay out the HUD at several screen sizes and compare rectangles.
 */
#include "core/save/vyx_prefs.h"
#include "engine/input/input_feed.h"
#include "engine/physics2d/body2d.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/screen_points.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/dragon/race/game_camera.h"
#include "minigames/dragon/race/game_manager.h"
#include "minigames/dragon/race/game_states.h"
#include "minigames/dragon/race/markers.h"
#include "minigames/dragon/race/results.h"
#include "minigames/dragon/race/template_manager.h"
#include "minigames/dragon/race/track.h"
#include "minigames/framework/audio/audio_player.h"
#include "support/engine_test.h"
#include "support/signed_in_test.h"
#include "support/sound_draws.h"

namespace DragonRacing {
namespace {

// The tests' one dragon: a trigger box two units long and one high. The negative crashSpeedOffset
// is what makes a hit slow it down in the test of the boosts.
constexpr char DragonYaml[] = R"(
name: Dragon
tag: Character
components:
  Body2D: {bodyType: Kinematic}
  BoxCollider2D: {size: [2, 1], isTrigger: true}
  DragonRacing.Character: {crashSpeedOffset: -0.5}
)";

/// A manager with a course of parts laid from scenes, a dragon for every kind and six starts.
class RaceTest : public EngineTest {
protected:
    void SetUp() override {
        // The start part is 40 long, A is 30 and B is 20, so one track is 90 long and the next
        // begins at 90. The lap trigger stands 2 from the start part's beginning and reaches from
        // -30 to 30 in height.
        AddContent("race_test/race_start.scene.yaml", R"(
name: RaceStart
objects:
  - name: TrackPart
    components: {Dudu.TrackPart: {endLocation: ./End}}
    children:
      - {name: End, position: [40, 0, 0]}
      - name: Lap Trigger
        position: [2, 0, 0]
        components:
          BoxCollider2D: {size: [1, 60], isTrigger: true}
          DragonRacing.LapTrigger: {}
)");
        AddContent("race_test/race_a.scene.yaml", R"(
name: RaceA
objects:
  - name: TrackPart
    components: {Dudu.TrackPart: {endLocation: ./End}}
    children: [{name: End, position: [30, 0, 0]}]
)");
        AddContent("race_test/race_b.scene.yaml", R"(
name: RaceB
objects:
  - name: TrackPart
    components: {Dudu.TrackPart: {endLocation: ./End}}
    children: [{name: End, position: [20, 0, 0]}]
)");
        const auto data = CreateAsset<DragonRacingDataAsset>();
        for (DragonCharacterType type : AllCharacterTypes)
            data->characters.push_back({.type = type, .characterName = "Dragon"});
        level.id = 0;
        level.sceneFilePath = "Scenes/Race/{0}";
        level.startEndSceneName = "RaceStart";
        level.trackSceneNames = {"RaceA", "RaceB"};
        level.opponentTotal = 1;
        level.lapTotal = 3;
        data->levels = {level};

        const Ref<Template> dragon = Template::Parse(DragonYaml);
        templates = Spawn<DragonRacingTemplateManager>();
        for (DragonCharacterType type : AllCharacterTypes)
            templates->characterTemplates.push_back({type, dragon});
        templates->backgroundTemplates.push_back(
            {TrackType::RAINFOREST, Template::Parse("name: Sky")});

        camera = Spawn(R"({name: Main Camera, position: [0, 0, -50], components: {Camera: {},
                          DragonRacing.GameCamera: {}}})");
        // The manager gets its data, templates and starts before the first frame runs, so it finds
        // them all when it starts.
        manager = Spawn<DragonRacingGameManager>();
        manager->gameData = data;
        manager->levelData = level;
        manager->environmentTransform = SceneObject::Create("Environment");
        manager->gameCamera = camera->GetComponent<GameCamera>();
        manager->TrackTemplate = Template::Parse(R"(
name: Track
components: {DragonRacing.Track: {start: ./Start, end: ./End}}
children: [{name: Start}, {name: End}]
)");
        manager->LoadNextTrackTemplate = Template::Parse("name: Load Next Track");
        manager->UnloadLastTrackTemplate = Template::Parse("name: Unload Last Track");
        for (int num = 1; num <= 6; ++num) {
            const auto start = SceneObject::Create("Start", manager->GetObject())
                                   ->AddComponent<PlayerStartPosition>();
            start->num = num;
            // Start 1 is at (-1, 1) and start 6 at (-6, 6): a higher number begins further back
            // and higher up.
            start->GetObject()->SetPosition({-float(num), float(num), 0});
        }
        // The tests build and race courses themselves, without the visit's menus.
        RunFrames(1);
        // Comes after the frame, because listeners that the manager adds as it starts would
        // outlive an earlier removal. With them gone, a loaded map leads to nothing the test has
        // not asked for.
        manager->onMapLoaded.RemoveAll();
    }

    void BuildCourse() {
        // The course need not be there when LoadTrack returns; it is ready once it has two tracks,
        // the first and the copy laid after it.
        manager->LoadTrack({});
        ASSERT_TRUE(RunUntil([this] { return manager->TrackCount() == 2; }, 10));
    }

    /// The course, with a portrait for each kind of racer for the strip and the markers to show.
    void BuildCourseWithPortraits() {
        BuildCourse();
        for (DragonCharacterType type : AllCharacterTypes)
            templates->characterProfileTemplates.push_back(
                {type, Template::Parse("name: Portrait")});
    }

    // The place is set before Startup, which readies the racer: afterwards its dragon exists and
    // it has its next trigger. The racer joins the manager's list last, and the list's order
    // decides between racers that are level.
    template <class T>
    Ref<T> AddRacer(int place) {
        const Ref<T> racer =
            SceneObject::Create("Racer", manager->environmentTransform)->AddComponent<T>();
        racer->positionNum = place;
        racer->Startup();
        manager->players.push_back(racer);
        return racer;
    }

    /// The racer touches the course's lap trigger of that number at `clock` seconds.
    void Cross(const Ref<Player>& racer, int lapNum, float clock) {
        // Laps are timed from the session's clock, so it is set before the trigger counts. Lap
        // numbers begin at 1 and the list at 0; at() throws if that trigger is not built yet.
        manager->sessionData.passedTime = clock;
        racer->AddLapCompleted(manager->trackLapTriggers.at(lapNum - 1));
    }

    DragonRacingLevelData level;
    Ref<DragonRacingTemplateManager> templates;
    Ref<SceneObject> camera;
    Ref<DragonRacingGameManager> manager;
};

TEST_F(RaceTest, ACourseIsItsPartsEndToEndWithASecondCopyAndNumberedTriggers) {
    int built = 0;
    manager->onMapLoaded.Add(Forever, [&built] { ++built; });
    BuildCourse();
    EXPECT_EQ(built, 1);
    ASSERT_EQ(manager->trackLapTriggers.size(), 2u);
    EXPECT_EQ(manager->trackLapTriggers[0]->lapNum, 1);
    EXPECT_EQ(manager->trackLapTriggers[1]->lapNum, 2);
    EXPECT_FALSE(manager->trackLapTriggers[1]->isFinal);
    // One track is 40 + 30 + 20 = 90 long and the trigger stands 2 further on; two tracks end at
    // 180.
    EXPECT_FLOAT_EQ(manager->trackLapTriggers[1]->GetObject()->GetPosition().x, 92)
        << "the copy starts where the start part, A and B end";
    EXPECT_FLOAT_EQ(manager->trackEndPosition.x, 180);
    EXPECT_TRUE(manager->sceneBackgroundObject);
    // The marker for loading the next track stands 110 before its track's end. The track is
    // shorter than that, so the marker lies at -20, before the track begins.
    const auto markers = manager->currentTracks[0]->GetObject()->FindChild("Load Next Track");
    ASSERT_TRUE(markers);
    EXPECT_FLOAT_EQ(markers->GetLocalPosition().x, 90 - 110);
}

TEST_F(RaceTest, ThreeLapsFinishOnceAndLapsFlownAfterTheFinishAddNoTime) {
    BuildCourse();
    // The rival is first and the player last; the place decides whose crossing drops the oldest
    // track.
    const Ref<AIPlayer> rival = AddRacer<AIPlayer>(1);
    const Ref<LocalPlayer> local = AddRacer<LocalPlayer>(2);
    std::vector<int> laps;
    int finishes = 0;
    local->onLapCompleted.Add(Forever,
                              [&laps](Ref<Player> racer) { laps.push_back(racer->lapNum); });
    local->onRaceCompleted.Add(Forever, [&finishes](Ref<Player>) { ++finishes; });
    // The race begins with the first trigger already counted, so crossing trigger 2 ends lap 1.
    EXPECT_EQ(local->nextLapTrigger, manager->trackLapTriggers[1]);

    Cross(local, 2, 30);
    // By now the next trigger is number 3, so touching number 2 again changes nothing: no lap and
    // no track.
    Cross(local, 2, 31);
    EXPECT_EQ(laps, std::vector{1}) << "a trigger counts once";
    // The player is both the first to reach the newest track and the last by place, so this one
    // crossing makes 2 + 1 - 1 = 2.
    EXPECT_EQ(manager->TrackCount(), 2)
        << "reaching the newest track adds one, and the last racer's passing drops the oldest";
    Cross(rival, 2, 32);
    Cross(local, 3, 58.5f);
    Cross(rival, 3, 59);
    Cross(local, 4, 90);
    EXPECT_EQ(laps, (std::vector{1, 2, 3}));
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(local->isRaceComplete);
    EXPECT_TRUE(local->character->GetCurrentState().As<CharacterRaceCompleteState>());
    EXPECT_FLOAT_EQ(local->RaceTime(), 90);

    Cross(local, 5, 120);
    Cross(local, 6, 150);
    EXPECT_EQ(laps.size(), 3u) << "no lap event after the finish";
    EXPECT_FLOAT_EQ(local->RaceTime(), 90) << "laps flown after the finish add no time";
    // Takes a lap and a place. A lap that nobody has flown, such as 7, gives 0.
    EXPECT_FLOAT_EQ(manager->GetRaceTime(2, 1), rival->RaceTime());
    EXPECT_FLOAT_EQ(manager->GetRaceTime(3, 2), 90) << "the whole race time of that racer";
    EXPECT_EQ(manager->GetRaceTime(7, 1), 0);
    // The triggers' numbers have no gaps, even after tracks are dropped; Cross depends on it when
    // it looks a trigger up by its number less one.
    EXPECT_EQ(manager->trackLapTriggers.size(), size_t(manager->trackLapTriggers.back()->lapNum));
}

TEST_F(RaceTest, TheLastRacerDropsTheOldestTrackButTheTriggersStay) {
    BuildCourse();
    const Ref<AIPlayer> rival = AddRacer<AIPlayer>(1);
    const Ref<LocalPlayer> local = AddRacer<LocalPlayer>(2);
    // The rival leads, so its crossings only add tracks: 2 + 1 + 1 = 4. The player, who is last,
    // then crosses a trigger that is no longer in the newest track, which drops one and adds none.
    Cross(rival, 2, 10);
    Cross(rival, 3, 20);
    EXPECT_EQ(manager->TrackCount(), 4);
    const Ref<LapTrigger> first = manager->trackLapTriggers[0];
    Cross(local, 2, 25);
    EXPECT_EQ(manager->TrackCount(), 3) << "the last racer passing a trigger inside a track";
    EXPECT_EQ(manager->trackLapTriggers.size(), 4u);
    RunFrames(1);
    EXPECT_TRUE(first) << "a dropped track's trigger is kept";
    EXPECT_FALSE(first->GetObject()->IsActive());
}

TEST_F(RaceTest, PlacesFollowTheDistanceFlownAndFinishedRacersKeepTheirs) {
    BuildCourse();
    const Ref<AIPlayer> a = AddRacer<AIPlayer>(1);
    const Ref<AIPlayer> b = AddRacer<AIPlayer>(2);
    const Ref<LocalPlayer> local = AddRacer<LocalPlayer>(3);
    for (const auto& racer : manager->players)
        racer->character->GetObject()->SetPosition({5, 0, 0});
    int changes = 0;
    b->onPositionChanged.Add(Forever, [&changes](Ref<Player>) { ++changes; });
    EXPECT_FALSE(manager->UpdatePlayerPositions()) << "equal x keeps the list's order";
    local->character->GetObject()->SetPosition({9, 0, 0});
    EXPECT_TRUE(manager->UpdatePlayerPositions());
    EXPECT_EQ(std::tuple(local->positionNum, a->positionNum, b->positionNum), std::tuple(1, 2, 3));
    // b went from second to third once; the call that changed no place raised no event.
    EXPECT_EQ(changes, 1);
    local->isRaceComplete = true;
    a->isRaceComplete = true;
    // b is far ahead at 100, but two racers have finished, so the places still open begin at 2 + 1
    // = 3.
    b->character->GetObject()->SetPosition({100, 0, 0});
    manager->UpdatePlayerPositions();
    EXPECT_EQ(b->positionNum, 3) << "after two finishes the leader of the rest is third";
    EXPECT_FALSE(local->SetPosition(5)) << "a finished racer keeps its place";
}

TEST_F(RaceTest, TheDragonClimbsDivesAndKeepsItsBand) {
    const Ref<Character> dragon = Instantiate<Character>(Template::Parse(DragonYaml));
    dragon->isPositionBounded = true;
    dragon->StartDiving();
    dragon->StartClimbing();
    for (int step = 0; step < 60; ++step)
        CharacterFlyingState::Fly(*dragon, 1.0f / 60);
    EXPECT_GT(dragon->turnAngle, 0) << "climbing wins over diving";
    EXPECT_GT(dragon->GetObject()->GetPosition().y, 0);
    // Fast enough to go past the top of the band within a second, so the height read below is the
    // limit itself.
    dragon->moveVelocity = 200;
    for (int step = 0; step < 60; ++step)
        CharacterFlyingState::Fly(*dragon, 1.0f / 60);
    EXPECT_FLOAT_EQ(dragon->GetObject()->GetPosition().y, dragon->boundMax);
    dragon->StopClimbing();
    // Starts the dive with the nose well down, so that two seconds at this speed put the lower
    // limit to the test.
    dragon->turnAngle = -60;
    for (int step = 0; step < 120; ++step)
        CharacterFlyingState::Fly(*dragon, 1.0f / 60);
    EXPECT_GE(dragon->GetObject()->GetPosition().y, dragon->boundMin);
}

TEST_F(RaceTest, ABoundsPathEasesThePlayersBandAndTheCamerasAlongItOnceCrossed) {
    // The path runs along x from 10 to 22: the spline's 0 to 12 from the object's position. Its
    // trigger is one unit wide around x = 10, so the band changes only after a dragon has crossed
    // there.
    Spawn(R"(
name: Bounds Path
position: [10, 0, 0]
components:
  Body2D: {bodyType: Static}
  BoxCollider2D: {size: [1, 60], offset: [0, 6], isTrigger: true}
  Dudu.Paths.BezierSpline: {points: [[0, 0, 0], [4, 0, 0], [8, 0, 0], [12, 0, 0]]}
  DragonRacing.CharacterTrackBoundsPath: {min: 1, max: 12, cameraOffset: 4, spline: .}
)");
    const Ref<Character> opponent = Instantiate<Character>(Template::Parse(DragonYaml));
    const Ref<Character> dragon = Instantiate<Character>(Template::Parse(DragonYaml));
    dragon->isPositionBounded = true;
    // The dragons are put at x rather than flown, and two frames let the physics notice the
    // trigger and the bounds be worked out.
    const auto flyTo = [](const Ref<Character>& racer, float x) {
        racer->SetPosition({x, 4, 0});
        RunFrames(2);
    };
    flyTo(dragon, 6);
    flyTo(opponent, 6);
    EXPECT_FLOAT_EQ(dragon->boundMin, -7.7f) << "nothing before the start line";
    flyTo(dragon, 10.2f);
    flyTo(opponent, 10.2f);
    EXPECT_FALSE(opponent->GetComponent<CharacterPathBoundsBehaviour>())
        << "an opponent's dragon keeps the whole sky";

    // 16 is half-way from 10 to 22. The lower bound goes from -7.7 to 1, so half-way it is (-7.7 +
    // 1) / 2 = -3.35; the upper, on its way to 12, passes 14.5. The camera's bounds are 4 wider on
    // each side, by the path's cameraOffset.
    flyTo(dragon, 16);
    const Ref<GameCamera> view = manager->gameCamera;
    EXPECT_NEAR(dragon->boundMin, -3.35f, 0.05f) << "half-way along, half-way to the band";
    EXPECT_NEAR(dragon->boundMax, 14.5f, 0.05f);
    EXPECT_NEAR(view->boundMin, dragon->boundMin - 4, 0.001f);
    EXPECT_NEAR(view->boundMax, dragon->boundMax + 4, 0.001f);
    // Past the end at 22 the bounds are exactly the path's own, and the behaviour that moved them
    // is gone from the dragon.
    flyTo(dragon, 25);
    EXPECT_FLOAT_EQ(dragon->boundMin, 1);
    EXPECT_FLOAT_EQ(dragon->boundMax, 12);
    EXPECT_FALSE(dragon->GetComponent<CharacterPathBoundsBehaviour>()) << "done at its end";
    dragon->StartClimbing();
    dragon->turnAngle = 60;
    dragon->moveVelocity = 200;
    dragon->boostPassedTime = 3;
    for (int step = 0; step < 120; ++step)
        CharacterFlyingState::Fly(*dragon, 1.0f / 60);
    EXPECT_FLOAT_EQ(dragon->GetObject()->GetPosition().y, 12) << "the band stays";
}

TEST_F(RaceTest, BoostsAreCappedAndAHitHoldsTheSpeedForASecond) {
    const Ref<Character> dragon = Instantiate<Character>(Template::Parse(DragonYaml));
    // The highest speed: ApplySpeed must stop at this product, however often it is called.
    const float cap = dragon->maxSpeed * dragon->SpeedFactor() * dragon->speedAmount;
    dragon->StartSpeedBoost();
    for (int step = 0; step < 500; ++step)
        dragon->ApplySpeed(5);
    EXPECT_FLOAT_EQ(dragon->moveVelocity, cap);
    dragon->StartDamage(SceneObject::Create("Obstacle Rock"));
    dragon->ApplyDamage(5);
    const float hit = dragon->moveVelocity;
    EXPECT_LT(hit, cap) << "the scene's negative offset slows a struck dragon";
    EXPECT_EQ(dragon->boostPassedTime, 3) << "the boost hold is cleared by the first step";
    // The hit holds for one second: 0.5 leaves the dragon damaged, 0.5 + 0.6 = 1.1 ends it, and
    // only the next step changes the speed again.
    CharacterFlyingState::Fly(*dragon, 0.5f);
    EXPECT_EQ(dragon->boostPassedTime, 0);
    EXPECT_FLOAT_EQ(dragon->moveVelocity, hit) << "no change during the damage";
    CharacterFlyingState::Fly(*dragon, 0.6f);
    EXPECT_FALSE(dragon->isDamaged);
    CharacterFlyingState::Fly(*dragon, 0.1f);
    EXPECT_LT(dragon->moveVelocity, hit) << "then it returns towards its cruising speed";

    dragon->moveVelocity = 1;
    for (int hitCount = 0; hitCount < 50; ++hitCount)
        dragon->ApplyDamage(10);
    EXPECT_FLOAT_EQ(dragon->moveVelocity, dragon->minSpeed * dragon->SpeedFactor());
}

TEST_F(RaceTest, ADamagedDragonsCryInSightDrawsNothingOfTheRace) {
    Spawn("from: minigames/framework/audio_manager");
    const Ref<Character> dragon = Instantiate<Character>(Template::Parse(DragonYaml));
    dragon->audioPlayer = dragon->GetObject()->AddComponent<Dudu::AudioPlayer>();
    // Three cries, so that one has to be picked by chance; that draw must come from the sounds'
    // own chance and leave the race's alone.
    for (int cry = 1; cry <= 3; ++cry) {
        dragon->audioPlayer->audioClips.push_back(
            {fmt::format("damaged{}", cry),
             Assets::Load<AudioClip>(fmt::format("minigames/dragon/race/sounds/damaged{}", cry))});
    }
    dragon->GetObject()->SetPosition({0, 0, 0});
    RunFrames();
    EXPECT_TRUE(SoundsDrawOnlyTheirOwnChance([&] { dragon->OnAnimEventDamageStart(); }));
}

TEST_F(RaceTest, TheColourPulseFlashesFourTimesAndEndsWhite) {
    EXPECT_EQ(CharacterDamageColorPulseEffect::ColorAt(0), Color::White);
    // One flash lasts 0.45 seconds and is near its deepest at 0.22, with green down to 0.2 and red
    // kept at 1. The same moment of the second flash, at 0.67, gives the same tint, and four
    // flashes end at 4 x 0.45 = 1.8.
    const Color tint = CharacterDamageColorPulseEffect::ColorAt(0.22f);
    EXPECT_FLOAT_EQ(tint.g, 0.2f);
    EXPECT_FLOAT_EQ(tint.r, 1);
    EXPECT_FLOAT_EQ(CharacterDamageColorPulseEffect::ColorAt(0.45f + 0.22f).g, 0.2f);
    EXPECT_EQ(CharacterDamageColorPulseEffect::ColorAt(1.8f), Color::White);
}

/// Course objects for the opponents' look-ahead, placed in the physics world.
Ref<SceneObject> Place(const std::string& name, Vector2 at, Vector2 size = {2, 2}) {
    // Objects made here differ in name, place and size only, so it is by the name that an opponent
    // tells a rock from a boost. The collider is a trigger, which is noticed but pushes nobody
    // aside.
    const Ref<SceneObject> object = SceneObject::Create(name);
    object->SetPosition({at.x, at.y, 0});
    object->AddComponent<Body2D>()->SetBodyType(BodyType::Static);
    const auto collider = object->AddComponent<BoxCollider2D>();
    collider->SetSize(size);
    collider->SetTrigger(true);
    return object;
}

TEST_F(RaceTest, OpponentsDodgeWhatIsAheadAndSteerIntoBoosts) {
    BuildCourse();
    const Ref<AIPlayer> rival = AddRacer<AIPlayer>(1);
    const Ref<SceneObject> body = rival->character->GetObject();
    body->SetPosition({200, 0, 0});
    const auto state = rival->SetState<AIPlayerActiveState>();
    // Switched off, the state does not decide on its own in the frames between; decisions come
    // from the calls of Decide below. The frames are there for the physics to take in each new
    // object.
    state->SetEnabled(false);
    RunFrames(1);
    state->Decide();
    EXPECT_EQ(rival->currentDecision, AIPlayerDecision::DEFAULT);

    const Ref<SceneObject> rock = Place("Obstacle Rock", {206, 0});
    RunFrames(1);
    state->Decide();
    EXPECT_EQ(rival->currentDecision, AIPlayerDecision::AVOID_OBSTACLE);
    EXPECT_TRUE(rival->character->isDiving) << "level with the rock it dives";
    EXPECT_FALSE(rival->character->isClimbing);
    DestroyNow(rock);

    Place("Speed Boost Ring", {210, 5});
    RunFrames(1);
    state->Decide();
    EXPECT_EQ(rival->currentDecision, AIPlayerDecision::COLLECT_SPEED);
    EXPECT_TRUE(rival->character->isClimbing) << "the boost is above";

    // The wall covers heights 1 to 4 at x = 205, and the straight line from (200, 0) to the boost
    // at (210, 5) meets it at 2.5. With its way barred the rival neither climbs nor dives.
    Place("Obstacle Wall", {205, 2.5f}, {1, 3});
    RunFrames(1);
    state->Decide();
    EXPECT_FALSE(rival->character->isClimbing);
    EXPECT_FALSE(rival->character->isDiving);
}

TEST_F(RaceTest, TheFieldIsDrawnUpBehindALeadingPlayer) {
    BuildCourse();
    const Ref<LocalPlayer> local = AddRacer<LocalPlayer>(1);
    const Ref<AIPlayer> a = AddRacer<AIPlayer>(2);
    const Ref<AIPlayer> b = AddRacer<AIPlayer>(3);
    local->character->GetObject()->SetPosition({100, 0, 0});
    a->character->GetObject()->SetPosition({80, 0, 0});
    b->character->GetObject()->SetPosition({40, 0, 0});
    const auto rubberBand = manager->AddComponent<AIPlayerManager>();
    RunFrames(1);
    // The nearest rival is 20 behind, more than 15, so it moves up from 80 to 100 - 15 = 85. The
    // other closes three quarters of its gap to that point: 40 + 45 x 0.75 = 73.75.
    rubberBand->MoveFieldForward();
    EXPECT_FLOAT_EQ(a->character->WorldPosition().x, 85) << "at least 15 behind the player";
    EXPECT_FLOAT_EQ(b->character->WorldPosition().x, 40 + (85 - 40) * 0.75f);
    EXPECT_FLOAT_EQ(local->character->WorldPosition().x, 100);
    a->character->GetObject()->SetPosition({95, 0, 0});
    b->character->GetObject()->SetPosition({40, 0, 0});
    rubberBand->MoveFieldForward();
    EXPECT_FLOAT_EQ(b->character->WorldPosition().x, 40) << "a gap of 15 or less moves nobody";
}

TEST_F(RaceTest, KeysSteerThePlayersDragonAndAFinishedDragonPassesThroughObstacles) {
    BuildCourse();
    const Ref<LocalPlayer> local = AddRacer<LocalPlayer>(1);
    int presses = 0;
    local->onControlPressed.Add(Forever, [&presses] { ++presses; });
    local->SetState<LocalPlayerActiveState>();
    // W climbs and K dives. Each press counts once for onControlPressed, and both can be held
    // together; letting go of W leaves the dive of K standing.
    InputFeed::PressKey(Key::W);
    InputFeed::PressKey(Key::K);
    RunFrames(1);
    EXPECT_TRUE(local->character->isClimbing);
    EXPECT_TRUE(local->character->isDiving);
    InputFeed::ReleaseKey(Key::W);
    RunFrames(1);
    EXPECT_FALSE(local->character->isClimbing);
    EXPECT_TRUE(local->character->isDiving) << "dive holds on without a new press";
    EXPECT_EQ(presses, 2);
    InputFeed::ReleaseKey(Key::K);

    const Ref<Character> dragon = local->character;
    dragon->moveVelocity = 3;
    // Forty high, so the dragon cannot fly over or under it, and close enough to be reached within
    // a second at this speed.
    Place("Obstacle Rock", {dragon->WorldPosition().x + 3, 0}, {2, 40})->AddComponent<Obstacle>();
    RunFor(1);
    EXPECT_TRUE(dragon->isDamaged) << "a rock strikes a racing dragon";
    // Waits out the second of damage, so that isDamaged can show whether the next rock strikes.
    RunFor(1.5);
    dragon->isCollideable = false;
    dragon->moveVelocity = 3;
    Place("Obstacle Rock", {dragon->WorldPosition().x + 3, 0}, {2, 40})->AddComponent<Obstacle>();
    RunFor(2);
    EXPECT_FALSE(dragon->isDamaged) << "a finished dragon passes through";
    EXPECT_GE(dragon->moveVelocity, 3 - 0.01f);
}

}
}

namespace DragonRacing {
namespace {

/// The end of a race, with the player's save for the brand's challenge.
class RaceCompleteTest : public SignedInTest {
protected:
    RaceCompleteTest() {
        StartGame();
        PlayAsGuest();
    }

    void SetUp() override {
        const auto data = CreateAsset<DragonRacingDataAsset>();
        for (int id = 1; id <= 3; ++id) {
            DragonRacingLevelData level;
            level.id = id;
            level.hasResultRewards = true;
            // Out of order: {3, 1} stands first and would take second place too if the rewards
            // were not gone through by place.
            level.resultRewards = {{3, 1}, {1, 3}, {2, 2}};
            data->levels.push_back(level);
        }
        const Ref<SceneObject> camera = SceneObject::Create("Camera");
        manager = camera->AddComponent<DragonRacingGameManager>();
        manager->gameData = data;
        manager->gameCamera = camera->AddComponent<GameCamera>();
        manager->currentLevel = 1;
        manager->levelData = data->GetLevel(1);
    }

    /// The complete state after a finish in that place.
    DragonRacingGameSessionData Finish(int place) {
        // Clears what the last finish left, so medals and newLevelPassed come from this one. The
        // session is returned as a copy, which stays as it was when later finishes change the
        // manager's own.
        manager->sessionData.position = place;
        manager->sessionData.medals = 0;
        manager->sessionData.newLevelPassed = false;
        manager->SetState<RaceCompleteGameState>();
        return manager->sessionData;
    }

    Ref<DragonRacingGameManager> manager;
};

TEST_F(RaceCompleteTest, AFirstPassMovesOnAndTheBestMedalsAndTheChallengeBitStay) {
    EXPECT_EQ(Finish(4).medals, 0);
    EXPECT_FALSE(manager->sessionData.newLevelPassed) << "fourth never passes";
    EXPECT_EQ(manager->currentLevel, 1);

    const DragonRacingGameSessionData second = Finish(2);
    EXPECT_EQ(second.medals, 2) << "the rewards are taken in order of place";
    EXPECT_TRUE(second.newLevelPassed);
    EXPECT_EQ(manager->currentLevel, 2) << "the next level becomes the current one";
    EXPECT_EQ(vyxPrefs::GetValue<int>(Skarnel::Challenge::MEDAL_KEY),
              Skarnel::Challenge::RACING_BIT);
    EXPECT_FALSE(vyxPrefs::HasKey(Skarnel::Challenge::GOLD_KEY));

    // The first pass has moved the manager on to level 2, so level 1 is chosen again by hand, both
    // its number and its data.
    manager->currentLevel = 1;
    manager->levelData = manager->gameData->GetLevel(1);
    const DragonRacingGameSessionData first = Finish(1);
    EXPECT_FALSE(first.newLevelPassed) << "passing again moves nothing on";
    EXPECT_EQ(manager->currentLevel, 1);
    EXPECT_EQ(vyxPrefs::GetValue<int>(Skarnel::Challenge::GOLD_KEY),
              Skarnel::Challenge::RACING_BIT);
    const DragonRacingPlayerData record = DragonRacingUtils::GetPlayer();
    const auto* result = record.FindLevelResult(0, 1, DifficultyOption::EASY);
    ASSERT_TRUE(result);
    // Finishes in fourth, second and first place make three plays, failed ones counted. The medals
    // kept are the best, 3.
    EXPECT_EQ(result->playCount, 3);
    EXPECT_EQ(result->statusScore, 3);
    // The selected level stays at 2, where the first pass put it.
    EXPECT_EQ(record.selectedLevelId, 2);
}

TEST_F(RaceCompleteTest, AFirstPassOfTheHighestLevelSelectsThatLevel) {
    DragonRacingPlayerData record = DragonRacingUtils::GetPlayer();
    // Saved as 1 so that the 3 read at the end can only come from the pass itself.
    record.selectedLevelId = 1;
    DragonRacingUtils::SavePlayer(record);
    manager->currentLevel = 3;
    manager->levelData = manager->gameData->GetLevel(3);

    EXPECT_TRUE(Finish(3).newLevelPassed);
    EXPECT_EQ(manager->currentLevel, 3);
    EXPECT_EQ(DragonRacingUtils::GetPlayer().selectedLevelId, 3)
        << "the level just passed, the last there is, is the one a next visit opens on";
}

}
}

namespace DragonRacing {
namespace {

TEST_F(RaceTest, TheStripTableAndMarkersFollowThePlaces) {
    BuildCourseWithPortraits();
    const Ref<AIPlayer> a = AddRacer<AIPlayer>(1);
    const Ref<AIPlayer> b = AddRacer<AIPlayer>(2);
    const Ref<LocalPlayer> local = AddRacer<LocalPlayer>(2);

    const auto strip = Spawn(R"(
name: Strip
components:
  DragonRacing.DragonRacingPlayerPositionList: {ItemTemplate: minigames/dragon/race/hud/place, containerTransform: ./Row, itemSize: 100, itemPadding: 10}
children: [{name: Row}]
)")
                           ->GetComponent<DragonRacingPlayerPositionList>();
    strip->SetData(manager->players);
    // A place takes 100 + 10 = 110. With three racers out of six, three places are empty, and half
    // their width is 330 / 2 = 165.
    EXPECT_FLOAT_EQ(strip->containerTransform->GetLocalPosition().x, 165) << "room for six";
    ASSERT_EQ(strip->positionItems.size(), 3u);
    EXPECT_EQ(strip->positionItems[1]->player, b) << "equal places keep their order";
    EXPECT_EQ(strip->positionItems[2]->player, local);

    // Red, green and blue tell which template a row was made from: best, plain or alternate.
    const auto table = Spawn(R"(
name: Table
components:
  DragonRacing.DragonRacingPlayerRaceResultList:
    BestRowTemplate: {from: minigames/dragon/race/hud/result_row, color: "#FF0000"}
    RowTemplate: {from: minigames/dragon/race/hud/result_row, color: "#00FF00"}
    AlternateRowTemplate: {from: minigames/dragon/race/hud/result_row, color: "#0000FF"}
    containerTransform: ./Rows
children: [{name: Rows}]
)")
                           ->GetComponent<DragonRacingPlayerRaceResultList>();
    b->positionNum = 3;
    local->positionNum = 2;
    table->SetData(manager->players);
    ASSERT_EQ(table->resultItems.size(), 3u);
    const auto look = [](const Ref<DragonRacingPlayerRaceResultItem>& row) {
        return row->backgroundImage->GetColor();
    };
    EXPECT_EQ(look(table->resultItems[0]), Color(0, 1, 0, 1)) << "a rival first: the plain row";
    EXPECT_EQ(look(table->resultItems[1]), Color(0, 0, 1, 1));
    EXPECT_EQ(table->resultItems[1]->player, local);
    EXPECT_EQ(table->resultItems[1]->raceTimeTextField->GetText(), "--:---.--");
    // The player takes the lead after the rows are made. Invalidate puts the racers in their new
    // order into the rows that are there and makes none anew, so the first row stays green.
    local->positionNum = 1;
    a->positionNum = 2;
    table->Invalidate();
    EXPECT_EQ(table->resultItems[0]->player, local);
    EXPECT_EQ(look(table->resultItems[0]), Color(0, 1, 0, 1)) << "rows keep their templates";

    const auto markers = Spawn(R"(
name: Markers
components:
  DragonRacing.DragonRacingPlayerScreenLocation: {ItemTemplate: minigames/dragon/race/hud/marker, containerTransform: .}
)")
                             ->GetComponent<DragonRacingPlayerScreenLocation>();
    markers->SetData(local, manager->players);
    local->characterName = "Local";
    a->characterName = "A";
    b->characterName = "B";
    const std::map<std::string, Vector2> at = {
        {"Local", {500, 400}}, {"A", {-100, 380}}, {"B", {-600, 380}}};
    // Both rivals are off the left side, at -100 and -600, and behind the player. Only the nearer
    // gets a marker, which is drawn 70 in from the left edge with its arrow mirrored to point that
    // way.
    markers->Invalidate({1000, 800},
                        [&at](const Player& racer) { return at.at(racer.characterName); });
    const auto shown = std::ranges::count_if(markers->currentItems,
                                             [](const auto& item) { return item->isVisible; });
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(markers->currentItems[0]->isVisible) << "the nearer rival behind the leader";
    EXPECT_FALSE(markers->currentItems[1]->isVisible);
    EXPECT_FLOAT_EQ(markers->currentItems[0]->GetObject()->GetLocalPosition().x, 70);
    EXPECT_FLOAT_EQ(markers->currentItems[0]->arrowTransform->GetObject()->GetLocalScale().x, -1);
    local->isRaceComplete = true;
    markers->Invalidate({1000, 800},
                        [&at](const Player& racer) { return at.at(racer.characterName); });
    EXPECT_FALSE(markers->currentItems[0]->isVisible) << "none after the finish";
}

// A rival far above or below the view is marked 200 units inside the top or the bottom, at the
// right side when it leads and at the left when it trails: the panels and buttons at the top of the
// race's screen, and the climb and dive buttons of a touch screen at its bottom, leave that room at
// every shape of screen, and inside a phone's safe area where it has one.
TEST_F(RaceTest, ARivalMarkedFromHighAboveOrFarBelowLiesOverNothingOfTheScreen) {
    BuildCourseWithPortraits();
    const Ref<AIPlayer> rival = AddRacer<AIPlayer>(1);
    const Ref<LocalPlayer> local = AddRacer<LocalPlayer>(2);
    const char* const panels[] = {"Left/Laps", "Middle/Places", "Left/Clock",     "Right/Place",
                                  "Options",   "Help",          "Controls/Climb", "Controls/Dive"};
    struct Shape {
        Vector2 screen;
        bool hasNotch;
    };
    for (const auto& [screen, hasNotch] :
         {Shape{{1024, 768}, false}, Shape{{1280, 720}, false}, Shape{{2560, 1080}, false},
          Shape{{2340, 1080}, true}, Shape{{1280, 720}, true}}) {
        Screen::SetSize(int(screen.x), int(screen.y));
        // A notch at the left and rounded corners all round.
        const Rect safe =
            hasNotch ? Rect{screen.x * 0.06f, screen.y * 0.04f, screen.x * 0.9f, screen.y * 0.92f}
                     : Rect{Vector2::Zero, screen};
        Screen::SetSafeArea(safe);
        const Ref<SceneObject> hud = Spawn("from: minigames/dragon/race/hud/hud");
        // Shown by hand, so the climb and dive buttons are on the screen and the marker has to
        // keep clear of them too.
        hud->FindChild("Panels/Safe Area/Controls")->SetActive(true);
        RunFrames();
        const auto markers = hud->GetComponentInChildren<DragonRacingPlayerScreenLocation>();
        markers->SetData(local, manager->players);
        // Invalidate works in canvas units, so the screen's size in pixels is divided by the
        // canvas's scale.
        const Vector2 canvas = screen / hud->GetComponent<Canvas>()->GetScaleFactor();
        for (const bool leads : {false, true}) {
            // 900 units above the top and 900 below the bottom, so the marker is held at its
            // highest and its lowest point.
            for (const float height : {canvas.y + 900, -900.0f}) {
                local->positionNum = leads ? 1 : 2;
                rival->positionNum = leads ? 2 : 1;
                markers->Invalidate(canvas, [&](const Player& racer) {
                    return &racer == local.Get() ? canvas / 2
                                                 : Vector2{leads ? -400 : canvas.x + 400, height};
                });
                const std::string where =
                    fmt::format("{} x {}{}, the rival {} and {}", screen.x, screen.y,
                                hasNotch ? " with a notch" : "", leads ? "behind" : "ahead",
                                height > 0 ? "above" : "below");
                const auto marker = std::ranges::find_if(
                    markers->currentItems, [&](const auto& item) { return item->player == rival; });
                ASSERT_TRUE((*marker)->isVisible) << where;
                const Rect marked = ScreenPoints::GetScreenRect((*marker)->GetRect());
                const Rect arrow = ScreenPoints::GetScreenRect((*marker)->arrowTransform);
                // The arrow's tip may point on past the edge, to where the rival flies.
                EXPECT_TRUE(safe.Contains(marked.Min()) && safe.Contains(marked.Max()) &&
                            safe.Contains(arrow.Center()))
                    << "the marker reaches out of the safe area at " << where;
                for (const char* name : panels) {
                    const Rect panel = ScreenPoints::GetScreenRect(
                        hud->FindChild(fmt::format("Panels/Safe Area/{}", name))->GetRect());
                    EXPECT_FALSE(marked.Overlaps(panel) || arrow.Overlaps(panel))
                        << "the marker lies over " << name << " at " << where;
                }
            }
        }
        DestroyNow(hud);
    }
}

// The player's place hangs below the top row only where the screen is too narrow to hold it there,
// between the racers and the help button: a rival flying high passes under the top row alone. It
// moves as the window changes its shape, and keeps clear of the top row's panels and buttons on
// every shape: 4:3, 5:4, 16:10, just wide enough, 16:9, a phone held sideways and upright, 21:9.
TEST_F(RaceTest, ThePlaceStandsInTheTopRowOfAWideScreenAndUnderTheButtonsOfANarrowOne) {
    struct Shape {
        Vector2 screen;
        bool isWide;
    };
    // The first shape comes again at the end, after a wide one, so the place has to find its way
    // back down as well. The HUD is made once before the loop, so it is the change of size that
    // moves it.
    const Shape shapes[] = {{{1024, 768}, false},  {{1280, 1024}, false}, {{1280, 800}, false},
                            {{1760, 1024}, true},  {{1280, 720}, true},   {{2340, 1080}, true},
                            {{1080, 2340}, false}, {{2560, 1080}, true},  {{1024, 768}, false}};
    Screen::SetSize(int(shapes[0].screen.x), int(shapes[0].screen.y));
    const Ref<SceneObject> hud = Spawn("from: minigames/dragon/race/hud/hud");
    const auto rect = [&](std::string_view path) {
        return ScreenPoints::GetScreenRect(
            hud->FindChild(fmt::format("Panels/Safe Area/{}", path))->GetRect());
    };
    for (const auto& [screen, isWide] : shapes) {
        Screen::SetSize(int(screen.x), int(screen.y));
        RunFrames();
        const std::string where = fmt::format("{} x {}", screen.x, screen.y);
        const Rect place = rect("Right/Place");
        for (const char* other :
             {"Options", "Help", "Middle/Places", "Middle/Progress", "Left/Laps", "Left/Clock"})
            EXPECT_FALSE(place.Overlaps(rect(other))) << other << " at " << where;
        // y grows upwards. In the top row the place's upper edge is level with the laps panel to
        // within a pixel; otherwise its upper edge lies below the help button's lower edge.
        // Comparing with isWide checks both ways round.
        EXPECT_EQ(std::abs(place.YMax() - rect("Left/Laps").YMax()) < 1, isWide) << where;
        EXPECT_EQ(place.YMax() < rect("Help").y, !isWide) << where;
        EXPECT_LE(place.XMax(), screen.x) << where;
    }
}

// The place bounces to twice its size as it changes, which in the top row of a wide screen reaches
// over the racers and their lap's bar, just as they change places: it passes under them.
TEST_F(RaceTest, ThePlacesBounceInTheTopRowPassesUnderTheRacers) {
    Screen::SetSize(1280, 720);
    const Ref<SceneObject> hud = Spawn("from: minigames/dragon/race/hud/hud");
    RunFrames();
    const Ref<SceneObject> place = hud->FindChild("Panels/Safe Area/Right/Place");
    place->GetComponent<DragonRacingPlayerRacePosition>()->Bounce();
    // One frame into the bounce, while the place is still large.
    RunFrames(1);
    const Rect bounced = ScreenPoints::GetScreenRect(place->GetRect());
    for (const char* name : {"Places", "Progress"}) {
        const Ref<SceneObject> strip =
            hud->FindChild(fmt::format("Panels/Safe Area/Middle/{}", name));
        // Makes sure the bounce does reach over the racers; without an overlap the order of
        // drawing checked below would prove nothing.
        ASSERT_TRUE(bounced.Overlaps(ScreenPoints::GetScreenRect(strip->GetRect()))) << name;
    }
    EXPECT_GT(hud->FindChild("Panels/Safe Area/Middle")->GetSiblingIndex(),
              hud->FindChild("Panels/Safe Area/Right")->GetSiblingIndex())
        << "the racers are drawn after the place";
}

}
}
