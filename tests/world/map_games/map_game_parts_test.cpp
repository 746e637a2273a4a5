/*
 * Exercises the parts that the map games share: the manager and its states, spoken lines,
 * triggers, play areas, carryables, spawners, trivia questions and the results screen. Tests spawn
 * objects from short text templates, many run a few frames so that components can start and
 * register, and then call the parts directly and read back what shows. Those that need a running
 * game take a trivia game from SpeakingGame and drive it through MapGameManager: enrol first, then
 * start, then end. Expected errors are taken from the log and matched, so that they are checked
 * rather than ignored.
 */
#include "engine/ui/canvas/screen_points.h"
#include "engine/ui/text/text.h"
#include "network/wire/island_messages.h"
#include "network/wire/map_games/map_game_data_file.h"
#include "support/island_test.h"
#include "ui/screens/event_ui_screen.h"
#include "ui/screens/screen_canvas.h"
#include "world/map_games/carryables.h"
#include "world/map_games/leaderboard_screen.h"
#include "world/map_games/map_game_data_model.h"
#include "world/map_games/map_game_manager.h"
#include "world/map_games/map_game_triggers.h"
#include "world/map_games/map_game_ui_base.h"
#include "world/map_games/play_area_components.h"
#include "world/map_games/screen_announcement.h"
#include "world/map_games/spawning.h"
#include "world/map_games/trivia/trivia_game.h"

using testing::ElementsAre;

namespace {

using MapGamePartsTest = EngineTest;
using MapGameIslandTest = IslandTest;

/// A trivia game that only speaks, with the lines given.
Ref<MapGame_BK_Trivia> SpeakingGame(std::string_view announcements) {
    // The single pair of braces receives the announcements, which must come indented as fields of
    // the component; doubled braces come out of the formatting as plain ones. Bubble and text are
    // one object here, so hiding the bubble hides the words.
    return Instantiate(Template::Parse(fmt::format(R"(
components:
  World.MapGame_BK_Trivia:
    m_SpeechBubble: ./Bubble
    m_SpeechText: ./Bubble
{}
children:
  - {{name: Bubble, active: false, components: {{Text: ~}}}})",
                                                   announcements)))
        ->GetComponent<MapGame_BK_Trivia>();
}

/// What the game says now, or nothing while its bubble is away.
std::string Said(const Ref<MapGame_BK_Trivia>& game) {
    // The bubble is checked first because its text may still hold the last line after it has been
    // hidden.
    const Ref<SceneObject> bubble = game->GetObject()->FindChild("Bubble");
    return bubble->IsActive() ? bubble->GetComponent<Text>()->GetText() : "";
}

}

TEST_F(MapGameIslandTest, APregameLineShowsWhileTheCountdownIsInItsWindow) {
    const auto game = SpeakingGame(R"(
    m_Announcements:
      - {Messsage: "Soon!", State: PREGAME, TimeToAnnouncement: 60, Duration: 15, SendToAllPlayers: true}
      - {Messsage: "Players only", State: PREGAME, TimeToAnnouncement: 40, Duration: 10})");
    RunFrames(2);
    MapGameManager::Instance()->StartEnrollingMapGame(MapGameType::BRKW_TRIVIA, 62);
    // Each entry runs on from the one before. Of the 62 seconds about 61, 59, 45, 43.5 and 33.5
    // are then left. "Soon!" shows from 60 down to 45. At 33.5 the second line is inside its
    // window of 40 to 30, yet nothing shows, since it is not sent to all and the local player has
    // not joined.
    const std::pair<double, std::string> moments[] = {
        {1, ""}, {2, "Soon!"}, {14, "Soon!"}, {1.5, ""}, {10, ""}};
    for (const auto& [seconds, said] : moments) {
        RunFor(seconds);
        EXPECT_EQ(Said(game), said) << game->TimeUntilStart();
    }
}

TEST_F(MapGameIslandTest, TheEndPicksEveryLineThatMayRepeatAndTheBestOfTheOthers) {
    // The thresholds surround the result: "High" at 0.2 is out of reach, and "Best" at -0.1 beats
    // "Low" at -0.4. "Many" may be picked along with others, so it does not compete and is said as
    // well.
    const auto game = SpeakingGame(R"(
    m_EndGameAnnouncements:
      - {Announcement: {Messsage: "Low", TimeToAnnouncement: 10, Duration: 4, SendToAllPlayers: true}, PerformanceThreshold: -0.4}
      - {Announcement: {Messsage: "Best", TimeToAnnouncement: 5, Duration: 4, SendToAllPlayers: true}, PerformanceThreshold: -0.1}
      - {Announcement: {Messsage: "Many", TimeToAnnouncement: 0, Duration: 4, SendToAllPlayers: true}, PerformanceThreshold: -0.3, CanPickMultiple: true}
      - {Announcement: {Messsage: "High", TimeToAnnouncement: 15, Duration: 4, SendToAllPlayers: true}, PerformanceThreshold: 0.2})");
    RunFrames(2);
    MapGameManager& manager = *MapGameManager::Instance();
    // The game passes through enrolling and playing first, so that the end comes from a round that
    // has run.
    manager.StartEnrollingMapGame(MapGameType::BRKW_TRIVIA, 1);
    manager.StartCurrentMapGame({});
    manager.EndCurrentMapGame();
    // The picked lines show at 1 (0 to 4) and at 6 (5 to 9). The clock at 11 and 16 falls into the
    // windows of "Low" and "High", so silence there proves that neither was picked.
    for (const auto& [clock, said] : {std::pair(1.0f, "Many"), {6, "Best"}, {11, ""}, {16, ""}}) {
        // The clock is handed in as if the server had sent it, so the test jumps between moments
        // without waiting.
        NetworkMapGameHandler::OnGameTimeRecieved(clock);
        RunFrames(1);
        EXPECT_EQ(Said(game), said) << clock;
    }
    // The same clock also closes the game: by 30.5 it is inactive again without another call to
    // the manager.
    NetworkMapGameHandler::OnGameTimeRecieved(30.5f);
    RunFrames(1);
    EXPECT_EQ(game->GetGameState(), MapGameState::INACTIVE);
}

TEST_F(MapGameIslandTest, ASecondGameOfATypeIsRefusedAndASnapshotOfAnUnknownOneChangesNothing) {
    const auto first = SpeakingGame("");
    const auto second = SpeakingGame("");
    RunFrames(2);
    // The game that registered first keeps its place; the later one is refused, not swapped in.
    EXPECT_EQ(MapGameManager::Instance()->TryGetMapGame(MapGameType::BRKW_TRIVIA), first);
    // The match is exact in number and order: one error about the game, then one about its
    // handler. Taking them also empties the list for the next check.
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("already a map game"),
                                          testing::HasSubstr("already is a handler")));

    // No game of this type was spawned, so the snapshot finds nothing to apply to and logs a
    // single error.
    MapGameManager::Instance()->UpdateMapGameState(
        {MapGameState::PLAYING, MapGameType::VRNA_HOTDOGSCRAMBLE});
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("does not exist")));
    // An empty snapshot must leave the manager without a current game too.
    MapGameManager::Instance()->UpdateMapGameState(MapGameStateModel::Empty());
    EXPECT_FALSE(MapGameManager::Instance()->GetCurrentMapGame());
    // A refused game stays out of play, whatever the manager is told.
    EXPECT_EQ(second->GetGameState(), MapGameState::INACTIVE);
}

TEST_F(MapGamePartsTest, TheHudShowsWholeMinutesAndSeconds) {
    // Fractions are cut off, not rounded: 59.9 gives 0:59 and not 1:00. Seconds are padded to two
    // digits, minutes are not, and 200 is 3 times 60 plus 20.
    for (const auto& [seconds, shown] :
         {std::pair(200.0f, "3:20"), {59.9f, "0:59"}, {0.5f, "0:00"}, {600, "10:00"}})
        EXPECT_EQ(MapGame_UI_Base::FormatTime(seconds), shown);
}

TEST_F(MapGamePartsTest, AQuestionFileSwapsEachRightAnswerToADrawnLetter) {
    // A line ending in a question mark opens a question, and the line after it is the right
    // answer. The second question has one answer, to show that fewer than four are accepted.
    const std::string file = "Q?\nright\nw1\nw2\nw3\nHalf?\nyes\n";
    // Several seeds, so that the right answer is tried at different letters.
    for (int seed = 0; seed < 12; ++seed) {
        // The draws are made once here and then repeated by the reader from the same seed. This
        // holds while the reader draws exactly once per question, in file order, from 0 to 3; any
        // further draw in it would shift the second letter.
        Random::Seed(seed);
        const int first = Random::Range(0, 4), second = Random::Range(0, 4);
        Random::Seed(seed);
        const std::vector<TriviaQuestion> read = BRKW_TriviaQuestionList::ReadQuestions(file);
        ASSERT_EQ(read.size(), 2u);
        std::array<std::string, 4> answers{"right", "w1", "w2", "w3"};
        // Mirrors the reader's swap. With a draw of 2 the order becomes w2, w1, right, w3: the
        // answer that stood at the drawn letter moves to the front, and the others stay.
        std::swap(answers[0], answers[size_t(first)]);
        EXPECT_EQ(read[0].CorrectAnswer(), TriviaAnswerIndex(first));
        for (int letter = 0; letter < 4; ++letter)
            EXPECT_EQ(read[0].GetAnswerOption(TriviaAnswerIndex(letter)), answers[size_t(letter)]);
        // The lone answer is found at its drawn letter even when that leaves empty letters before
        // it.
        EXPECT_EQ(read[1].GetAnswerOption(TriviaAnswerIndex(second)), "yes");
        EXPECT_EQ(read[1].GetAnswerOption(TriviaAnswerIndex::NONE), std::nullopt);
    }
}

TEST_F(MapGamePartsTest, TheTileGridCountsFromItsPlusCornerAndClampsToItsEdges) {
    // The position is the centre and the scale the full size, so the grid spans x from 2 to 18 and
    // z from 4 to 36. With 16 tiles each way, a tile is 1 wide and 2 deep.
    const auto grid =
        Spawn(
            "{position: [10, 0, 20], scale: [16, 1, 32], components: {World.MapGame_ByteTileGrid: ~}}")
            ->GetComponent<MapGame_ByteTileGrid>();
    RunFrames(1);
    // The low four bits count along x and the high four along z, both downwards from the plus
    // corner. For x 17.5 and z 4.5, x gives 18 - 17.5 = 0.5, so 0, and z gives (36 - 4.5) / 2 =
    // 15.75, so 15: tile 0xF0. Height is ignored, and positions outside go to the nearest edge
    // tile.
    const struct {
        Vector3 position;
        uint8_t tile;
    } cases[] = {{{17.9f, 0, 35.9f}, 0x00},
                 {{2.1f, 5, 4.1f}, 0xFF},
                 {{17.5f, 0, 4.5f}, 0xF0},
                 {{100, 0, 100}, 0x00},
                 {{-100, 0, -100}, 0xFF}};
    for (const auto& [position, tile] : cases)
        EXPECT_EQ(grid->GetTileForPosition(position), tile) << position.x;
    EXPECT_EQ(grid->GetPositionForTile(0x00), Vector3(17.5f, 0, 35));
    // The centre of the tile comes back: column 15 gives 18 - 15.5 = 2.5, and row 1 gives 36 - 1.5
    // * 2 = 33.
    EXPECT_EQ(grid->GetPositionForTile(0x1F), Vector3(2.5f, 0, 33));
    // Unlike the tile lookup, this check does look at height: the scale of 1 leaves half a metre
    // above the centre, so 0.4 is inside and 0.6 is not.
    EXPECT_TRUE(grid->IsValidPosition({10, 0.4f, 20}));
    EXPECT_FALSE(grid->IsValidPosition({10, 0.6f, 20}));
}

TEST_F(MapGamePartsTest, AnObjectOfPlayShowsOnlyForTheCountsItSuits) {
    const auto object = Spawn(R"(
components:
  World.MapGame_OnlyActiveDuringPlay: {m_PlayerBasedVisibility: true, m_MinimumPlayersRequired: 2, m_MaxPlayers: 4})")
                            ->GetComponent<MapGame_OnlyActiveDuringPlay>();
    EXPECT_FALSE(object->GetObject()->IsActive()) << "hidden when made";
    // Both limits are inclusive: 2 and 4 show the object, 1 and 5 do not.
    for (const auto& [players, shown] : {std::pair(1, false), {5, false}, {2, true}, {4, true}}) {
        // Ending first hides the object again, so a case cannot pass on what the one before left
        // showing.
        object->EndGame();
        object->StartGame(players);
        EXPECT_EQ(object->GetObject()->IsActive(), shown) << players;
    }
}

TEST_F(MapGamePartsTest, AnObjectThatStartsHiddenRaisesItsEventEachTimePlayShowsIt) {
    const auto root = Spawn(R"(
children:
  - name: Sign
    children: [{name: Hider, components: {Hub.ScoreInSceneScript: ~}}]
  - name: Flags
    active: false
    components:
      World.MapGame_OnlyActiveDuringPlay: {}
      World.InvokeEventOnEnable: {m_OnEnable: ../Sign/Hider->HideMe})");
    const Ref<SceneObject> sign = root->FindChild("Sign"), flags = root->FindChild("Flags");
    // Two rounds, because an event raised just the first time the object is enabled would pass a
    // single one.
    for (int round = 0; round < 2; ++round) {
        // The event hides the sign, so it has to be shown again for the next round to prove
        // anything.
        sign->SetActive(true);
        // The object is still inactive here, so its component must take the call without having
        // been enabled before.
        flags->GetComponent<MapGame_OnlyActiveDuringPlay>()->StartGame(3);
        EXPECT_TRUE(flags->IsActive()) << round;
        EXPECT_FALSE(sign->IsActive()) << round;
        flags->GetComponent<MapGame_OnlyActiveDuringPlay>()->EndGame();
        EXPECT_FALSE(flags->IsActive()) << round;
    }
}

TEST_F(MapGamePartsTest, ASelectorGivesTheFirstOrEveryObjectThatSuitsTheCount) {
    const auto selector = Spawn(R"(
components:
  World.MapGame_PlayerBasedSelector:
    m_PossibleSelections:
      - {m_MinPlayers: 1, m_MaxPlayers: 4, m_Selection: ./Small}
      - {m_MinPlayers: 3, m_MaxPlayers: 9, m_Selection: ./Large}
children: [{name: Small}, {name: Large}])")
                              ->GetComponent<MapGame_PlayerBasedSelector>();
    // Three players suit both ranges, and the first in the list wins.
    EXPECT_EQ(selector->GetSelection(3)->GetName(), "Small");
    // The upper limit counts as inside; one player more suits no range and gives null.
    EXPECT_EQ(selector->GetSelection(9)->GetName(), "Large");
    EXPECT_FALSE(selector->GetSelection(10));
    // Four is the last count that both ranges share, so both objects come back.
    EXPECT_EQ(selector->GetAllPossibleSelections(4).size(), 2u);
}

TEST_F(MapGameIslandTest, StartPlacesTakePlayersInOrderWhileTheyLast) {
    const auto places = Spawn(R"(
components:
  World.MapGame_PlayerStartManager: {m_StartPositions: [[5, 0, 5], [-5, 0, 5]]})")
                            ->GetComponent<MapGame_PlayerStartManager>();
    // The null entry uses up no place: the local player, second in the list, still gets the first
    // position.
    places->StartGame({nullptr, Local()});
    EXPECT_LT(Vector3::Distance(Local()->GetPosition(), {5, 0, 5}), 0.1f) << "a missing entry";
    // The same player is placed three times: at the first position, then at the second, and the
    // third time no position is left, so he stays at the second.
    places->StartGame({Local(), Local(), Local()});
    EXPECT_LT(Vector3::Distance(Local()->GetPosition(), {-5, 0, 5}), 0.1f) << "the third stays";
}

TEST_F(MapGameIslandTest, ADevelopersButtonHidesItselfAndAsksTheServerToOpenItsGame) {
    Testing::WirePeer server = EnterRoom();
    const Ref<SceneObject> panel = Spawn(R"(
children:
  - {name: Start Trivia, components: {World.MapGame_RemoteTrigger: {m_MapGameType: BRKW_TRIVIA}}}
  - {name: EndMapGameButton})");
    RunFrames(1);
    // The component sits on the start button, yet it hides the end button beside it as well.
    EXPECT_FALSE(panel->FindChild("Start Trivia")->IsActive());
    EXPECT_FALSE(panel->FindChild("EndMapGameButton")->IsActive());
    // Called on the hidden object, so sending the request does not depend on the button being
    // shown.
    panel->FindChild("Start Trivia")->GetComponent<MapGame_RemoteTrigger>()->TriggerRemotely();
    const BeginEnrollModel asked = server.Await(MAPGAME_START_ENROLL);
    EXPECT_EQ(asked.m_Type, MapGameType::BRKW_TRIVIA);
    // A start time of zero asks for the game without a countdown.
    EXPECT_EQ(asked.m_TimeToStart, 0);
}

TEST_F(MapGameIslandTest, ATriggerIsMarkedUntilPlayBegins) {
    const auto timed =
        Spawn(
            "components: {World.MapGame_DEBUG_TimedTrigger: {TimeUntilTrigger: 2, m_MapGameType: BRKW_TRIVIA}}")
            ->GetComponent<MapGame_DEBUG_TimedTrigger>();
    // Registered twice on purpose: a repeated trigger must do no harm.
    MapGameManager::Instance()->RegisterTrigger(timed);
    MapGameManager::Instance()->RegisterTrigger(timed);
    // One second is short of the 2 that the trigger waits; with the next 1.2 it has waited 2.2 and
    // is marked.
    RunFor(1);
    EXPECT_FALSE(timed->CheckTrigger());
    RunFor(1.2);
    EXPECT_TRUE(timed->CheckTrigger());
    const auto game = SpeakingGame("");
    RunFrames(2);
    MapGameManager::Instance()->StartEnrollingMapGame(MapGameType::BRKW_TRIVIA, 5);
    MapGameManager::Instance()->StartCurrentMapGame({});
    // Starting play takes the mark away again, although the trigger's time has long passed.
    EXPECT_FALSE(timed->CheckTrigger());
    EXPECT_EQ(game->GetGameState(), MapGameState::PLAYING);
}

TEST_F(MapGameIslandTest, TheSpeedTrackerAveragesAboutTheLastSecondOfEachPlayer) {
    const auto game = SpeakingGame("");
    const auto tracker =
        Spawn("components: {World.MapGame_PlayerAverageSpeedTracker: {m_DurationToTrack: 1}}")
            ->GetComponent<MapGame_PlayerAverageSpeedTracker>();
    RunFrames(2);
    MapGameManager::Instance()->StartEnrollingMapGame(MapGameType::BRKW_TRIVIA, 5);
    MapGameManager::Instance()->StartCurrentMapGame({LocalId});
    // The local player has no room here, and so no owner id: take it as the participant.
    game->AddEnrolledPlayers({Local()->GetOwnerID()});
    tracker->StartGame();
    // With no time recorded the average must be zero and not the result of a division by zero.
    EXPECT_EQ(tracker->GetAverageVelocityOfPlayer(Local()), Vector3::Zero) << "no time yet";
    EXPECT_EQ(tracker->GetAverageVelocityOfPlayer(nullptr), Vector3::Zero);
    RunFrames(1);
    // Thirty steps of 0.05 s make 1.5 s, more than the tracked second, so the oldest samples have
    // to drop out. The speed is 0.1 / 0.05 = 2 along x.
    for (int step = 0; step < 30; ++step) {
        Local()->MoveTo(Local()->GetPosition() + Vector3{0.1f, 0, 0});
        RunFor(0.05);
    }
    const Vector3 average = tracker->GetAverageVelocityOfPlayer(Local());
    EXPECT_NEAR(average.x, 2, 0.3f) << "0.1 m each 0.05 s";
    EXPECT_NEAR(average.z, 0, 0.01f);
    tracker->EndGame();
    // Ending clears the records, so the speed of one round does not carry into the next.
    EXPECT_EQ(tracker->GetAverageVelocityOfPlayer(Local()), Vector3::Zero);
}

TEST_F(MapGameIslandTest, AClosedArenaPutsPlayersOutAndAnOpenOneOnlyWhenItEnds) {
    const auto volume = Spawn(R"(
position: [10, 0, 0]
components:
  BoxCollider: {size: [4, 4, 4], isTrigger: true}
  World.PointInRadius: {Radius: 0.5, TargetPoint: [-6, 0, 0]}
  World.MapGame_PlayerOOBVolume:)")
                            ->GetComponent<MapGame_PlayerOOBVolume>();
    RunFrames(2);
    // The box is 4 wide around x 10, so this spot is its middle. Before StartGame the volume
    // counts as closed and sends the player to the target point at x -6.
    Local()->SetPosition({10, 0, 0});
    RunFor(0.3);
    // The tolerance of 1 leaves room for the radius of 0.5 in which the player may land.
    EXPECT_LT(Vector3::Distance(Local()->GetPosition(), {-6, 0, 0}), 1) << "closed";

    volume->StartGame();
    Local()->SetPosition({10, 0, 0});
    RunFor(0.3);
    EXPECT_LT(Vector3::Distance(Local()->GetPosition(), {10, 0, 0}), 0.5f);
    // While open, the volume keeps a list of who is inside; EndGame needs it to know whom to put
    // out.
    EXPECT_EQ(volume->GetPlayers().size(), 1u);
    volume->EndGame();
    RunFor(0.3);
    EXPECT_LT(Vector3::Distance(Local()->GetPosition(), {-6, 0, 0}), 1);
    // Those put out must also leave the list, or a later end would move them again.
    EXPECT_TRUE(volume->GetPlayers().empty());
}

TEST_F(MapGameIslandTest, ACarryableAsksItsManagerAndFollowsItsHolder) {
    const Ref<SceneObject> root = Spawn(R"(
components: {World.MapGame_CarryableManager: {m_CarryableList: [./Ball]}}
children:
  - name: Ball
    components:
      World.PlayerInteractable:
      World.MapGame_PlayerCarryable: {m_CarryOffset: [0, 1, 0]}
      MeshRenderer: {mesh: {ball: 0.2}})");
    const auto manager = root->GetComponent<MapGame_CarryableManager>();
    const auto ball = root->FindChild("Ball")->GetComponent<MapGame_PlayerCarryable>();
    // The manager finds a carryable by the id given here, so an id that was not handed out gives
    // null.
    ball->Initialise(manager, 4);
    EXPECT_EQ(manager->GetCarryableById(4), ball);
    EXPECT_FALSE(manager->GetCarryableById(5));
    EXPECT_FALSE(manager->IsPlayerCarryingSomething(Local())) << "the base manager carries nothing";

    int drops = 0;
    ball->RegisterOnDropEvent({Forever, [&](Ref<IslandPlayer>) { ++drops; }});
    // Completes the pickup directly, without asking a server first.
    ball->CompletePickup(Local());
    RunFrames(2);
    // The offset lifts the ball 1 above its holder, so a height over 0.5 shows that it follows.
    EXPECT_GT(ball->GetObject()->GetPosition().y, 0.5f);
    // Stands for a holder who has left. The ball notices at its next frame, drops itself, raises
    // the drop event once and forgets the holder's id.
    ball->HoldingPlayer = nullptr;
    RunFrames(1);
    EXPECT_FALSE(ball->IsPickedup) << "a holder who is gone drops it";
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(ball->GetHolderNetworkId(), MapGame_PlayerCarryable::NoHolder);
}

TEST_F(MapGameIslandTest, ASpawnerWarnsWithoutAPlaceToSpawnAndSpawnsOnlyForPlayers) {
    const auto spawner = Spawn(R"(
components:
  World.MapGame_AuthoritativeSpawner: {m_Template: ./Seed}
children: [{name: Seed, active: false}])")
                             ->GetComponent<MapGame_AuthoritativeSpawner>();
    const auto game = SpeakingGame("");
    RunFrames(2);
    // The spawner has no selector to give it places, so it declines with a warning instead of
    // failing.
    EXPECT_FALSE(spawner->CheckCanSpawn());
    // Other warnings may be logged too, so the match asks for this one among them.
    EXPECT_THAT(m_Log.TakeWarnings(),
                testing::Contains(testing::HasSubstr("no PlayerBasedSelector")));
    int made = 0;
    spawner->OnSpawnComplete.Add(
        Forever, [&](const std::vector<Ref<SceneObject>>&, int count) { made += count; });
    MapGameManager::Instance()->StartEnrollingMapGame(MapGameType::BRKW_TRIVIA, 5);
    // The positions come with the call, so this path needs no selector; the first call makes
    // nothing because the local player is not enrolled.
    spawner->Spawn_RPC({{1, 0, 1}, {2, 0, 2}});
    EXPECT_EQ(made, 0) << "the local player is not in the game";
    // Enrolment is set by hand, and it is the one thing that differs between the two calls.
    Local()->IsEnrolledToMapGame = true;
    spawner->Spawn_RPC({{1, 0, 1}, {2, 0, 2}});
    EXPECT_EQ(made, 2);
    EXPECT_EQ(game->GetGameState(), MapGameState::PREGAME);
}

TEST_F(MapGamePartsTest, EachGamesDataFileNamesTheIslandOfItsModel) {
    int files = 0;
    for (const MapGameType type : EnumValues<MapGameType>()) {
        // Types without a data file are passed over; those with one must also have a model, and
        // both must name the same island.
        const MapGameDataFile* file = MapGameDataFile::Find(type);
        if (!file)
            continue;
        ++files;
        const Ref<MapGameDataModel> model =
            MapGameDataModelList::Instance().GetMapGameDataModel(type);
        ASSERT_TRUE(model) << EnumName(type);
        EXPECT_EQ(model->GetIsland()->GetSceneName(), file->m_Island) << EnumName(type);
    }
    // Without this count the test would pass even if no file were found at all.
    EXPECT_GE(files, 1);
    EXPECT_EQ(MapGameDataFile::Find(MapGameType::TLMR_SNOWWHITEANDSEEK), nullptr)
        << "hide-and-seek is never offered";
}

TEST_F(MapGamePartsTest, AScreenAnnouncementStandsWhereItIsToldAndGoes) {
    const auto announcement = Spawn(R"(
from: ui/canvas
components: {World.MapGame_ScreenAnnouncement: {m_UIText: ./Panel/Words, m_RootRectTransform: ./Panel}}
children:
  - {name: Panel, active: false, rect: {size: [200, 80]}, children: [{name: Words, components: {Text: ~}}]})")
                                  ->GetComponent<MapGame_ScreenAnnouncement>();
    // The position is a share of the screen, so 0.25 of a width of 1280 would be 320.
    announcement->Show("Over here!", {0.25f, 0.75f});
    RunFrames(2);
    const Ref<SceneObject> panel = announcement->GetObject()->FindChild("Panel");
    ASSERT_TRUE(panel->IsActive());
    EXPECT_EQ(panel->FindChild("Words")->GetComponent<Text>()->GetText(), "Over here!");
    const Vector2 screen = Screen::GetSize();
    EXPECT_NEAR(panel->GetPosition().x, 0.25f * screen.x, 1);
    EXPECT_NEAR(panel->GetPosition().y, 0.75f * screen.y, 1);
    // Moves the panel and leaves the words as they were.
    announcement->ShowAt({0.5f, 0.5f});
    EXPECT_EQ(panel->FindChild("Words")->GetComponent<Text>()->GetText(), "Over here!");
    announcement->Hide();
    EXPECT_FALSE(panel->IsActive());
}

TEST_F(MapGameIslandTest, TheResultsStandTheLonePlayersRowOverTheSummaryAndABoardOfManyBesideIt) {
    const Ref<vyxEventUI_ScreenObject> results =
        Assets::Load<vyxEventUI_ScreenObject>("world/map_games/results");
    // The board is handed over before the screen opens, which then reads it.
    Play_MPG_Leaderboard_UIScreen::Initialize({{"bluefox1", "8", 8}}, {"<b>Crashes:</b> 0"});
    results->Open();
    RunFrames(30);
    const Ref<SceneObject> body =
        results->GetUIScreenCanvas()->GetObject()->FindChild("Content/Window/Body");
    // Looks the part up and measures it on each call, so the same checks serve again after the
    // layout has changed.
    const auto box = [&](const char* path) {
        return ScreenPoints::GetScreenRect(body->FindChild(path)->GetRect());
    };
    const auto expectLone = [&] {
        // The y axis points up here: the lower edge of the row must be at or above the upper edge
        // of the summary.
        EXPECT_GE(box("Entries").y, box("Summary").YMax()) << "the row stands over the summary";
        EXPECT_LT(box("Entries").height, box("Summary").height / 2);
        EXPECT_NEAR(box("Entries").width, box("Summary").width, 1);
    };
    expectLone();
    // Kept to show that the window widens for a board of many and returns to this width
    // afterwards.
    const float loneWidth = body->GetRect()->GetWidth();

    // A screen already up takes a board of many as it comes, and a lone player's again after it.
    Play_MPG_Leaderboard_UIScreen::Initialize(
        {{"bluefox1", "8", 8}, {"redcat1", "5", 5}, {"greenowl1", "2", 2}}, {});
    RunFrames(2);
    EXPECT_GE(box("Entries").x, box("Summary").XMax()) << "the board stands beside the summary";
    EXPECT_GT(box("Entries").height, box("Summary").height / 2);
    EXPECT_GT(body->GetRect()->GetWidth(), loneWidth * 1.4f);
    Play_MPG_Leaderboard_UIScreen::Initialize({{"bluefox1", "8", 8}}, {});
    RunFrames(2);
    expectLone();
    EXPECT_NEAR(body->GetRect()->GetWidth(), loneWidth, 1);
    results->Close();
    RunFrames(30);
    // The rows' portraits are asked of a backend that the test does not have.
    EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("Couldn't connect to server")));
}

TEST_F(MapGamePartsTest, AQuestionListReadsItsFileAndDrawsEachQuestionOnce) {
    AddContent("Data/Trivia/TriviaQuestions.txt", "One?\na\nb\nc\nd\nTwo?\na\nb\nc\nd\n");
    AddContent("list.asset.yaml", "class: World.BRKW_TriviaQuestionList");
    const auto list = Assets::Load<BRKW_TriviaQuestionList>("list");
    list->LoadFromFile();
    ASSERT_EQ(list->NumQuestions(), 2);
    EXPECT_EQ(list->GetQuestionByIndex(1)->Question(), "Two?");
    // The index counts from zero, so 2 is just past the end and gives null.
    EXPECT_EQ(list->GetQuestionByIndex(2), nullptr);
    // A set drops duplicates, so two draws leave two entries only if they differ.
    std::set<std::string> drawn;
    for (int draw = 0; draw < 2; ++draw)
        drawn.insert(list->GetRandomQuestion()->Question());
    EXPECT_EQ(drawn.size(), 2u);
    EXPECT_EQ(list->GetRandomQuestion(), nullptr) << "all asked: no endless drawing";
    // Forgets what was asked, so that the same list can serve another round.
    list->ResetAskedQuestions();
    EXPECT_TRUE(list->GetRandomQuestion());
}

TEST_F(MapGameIslandTest, AGameThatGoesLeavesNoPlayerHiddenByIt) {
    const auto game = SpeakingGame("");
    RunFrames(2);
    // Nobody is enrolled, so the local player is among those hidden for the game.
    game->HidePlayers(false);
    // A precondition, checked with ASSERT: were the player not hidden, the last check would prove
    // nothing.
    ASSERT_FALSE(Local()->IsModelWanted());
    // The game is destroyed without being ended first, so its removal alone has to bring the
    // player's model back, and without logging an error.
    Destroy(game->GetObject());
    RunFrames(2);
    EXPECT_TRUE(Local()->IsModelWanted());
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}
