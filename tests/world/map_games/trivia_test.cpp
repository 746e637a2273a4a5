/*
 * Runs trivia rounds over a test connection, with the test as the server and the local avatar as
 * the player who answers by where it stands. A round goes from enrolment through play and results
 * back to inactive, and the helpers of the fixture send the messages for the first stages. The
 * tests follow what each stage changes around the game: the texts, the zones, which avatars are
 * shown, trophies, pay and the results screen. One test uses a character in place of the join
 * circle, and others cover a lost room, late arrivals and unreadable data.
 */
#include "engine/ui/text/text.h"
#include "hub/hovering_icons/hovering_icon_screen.h"
#include "hub/progress/rewards/rewards_screen.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "network/wire/map_games/trivia_messages.h"
#include "support/island_test.h"
#include "ui/screens/event_ui_screen.h"
#include "world/map_games/leaderboard_screen.h"
#include "world/map_games/map_game_enroller.h"
#include "world/map_games/map_game_manager.h"
#include "world/map_games/trivia/trivia_game.h"
#include "world/map_games/trivia/trivia_hud.h"

namespace TriviaTests {

using namespace NetworkMessages_Trivia;
using testing::ElementsAre;

using testing::IsEmpty;

namespace {

// Lies away from the origin, so that a player moved to {0, 0, 0} has left the join circle.
constexpr Vector3 Arena{10, 0, 0};
constexpr uint32_t Bo = 9, Cy = 11;
/// 10 s to answer, 4 s between, 3 questions.
const TriviaSettingsModel Settings{10, 4, 3};

// The options are the same for each question, and the right one is counted from 0: 1 is Green,
// shown as option B, and 3 is Gold.
TriviaQuestionModel Question(std::string text, int correct) {
    return {std::move(text), "Red", "Green", "Blue", "Gold", correct};
}

/// Trivia in its arena beside the local player, with Bo and Cy in the room.
class TriviaTest : public IslandTest {
protected:
    // The doubled braces are the escape of fmt and come out as single ones in the description.
    TriviaTest() {
        arena = Spawn(fmt::format("{{from: world/map_games/trivia/arena, position: [{}, 0, {}]}}",
                                  Arena.x, Arena.z));
        game = arena->GetComponent<MapGame_BK_Trivia>();
        RunFrames(2);
    }

    static MapGameManager& Manager() { return *MapGameManager::Instance(); }
    // The path starts at the arena and has to lead to an object that carries a Text.
    std::string Shown(std::string_view path) const {
        return arena->FindChild(path)->GetComponent<Text>()->GetText();
    }
    Vector3 ZonePosition(char letter) const {
        return arena->FindChild(fmt::format("Zone {}", letter))->GetPosition();
    }
    /// The answers that the client has sent since the last call.
    std::vector<int> TakeAnswers(Testing::WirePeer& server) {
        Pass();
        std::vector<int> answers;
        for (const IncomingMessage& frame : server.TakeFrames()) {
            if (frame.Tag == TRIVIA_ANSWER_QUESTION.Tag)
                answers.push_back(frame.GetModel<IntModel>());
        }
        return answers;
    }
    void OpenEnrolment(Testing::WirePeer& server) {
        server.Send(
            MAPGAME_START_ENROLL.ToClient({MapGameType::BRKW_TRIVIA, 60, ToWire(Settings)}));
        Pass();
    }
    /// Enrols through the circle, as the server allows.
    void Enrol(Testing::WirePeer& server) {
        // Standing in the circle only makes the client ask. The game counts the player as enrolled
        // after the reply, so the request is awaited before it is granted.
        Local()->SetPosition(arena->FindChild("Join Circle")->GetPosition());
        Pass(0.2);
        server.Await(ENROLL_PLAYER);
        server.Send(ENROLL_PLAYER.ToClient());
        Pass();
    }
    // Whether the local player takes part is told by the flag, apart from the list of players, so
    // a test has to keep the two in step.
    void Start(Testing::WirePeer& server, bool enrolled, std::vector<uint32_t> players) {
        server.Send(MAPGAME_START_GAME.ToClient(
            {enrolled, std::move(players), ToWire(Question("Which is a leaf's colour?", 1))}));
        Pass();
    }

    Ref<SceneObject> arena;
    Ref<MapGame_BK_Trivia> game;
};

using CharacterEnrolTest = IslandTest;

}

// Follows one round from enrolment to inactive. The local player and Bo take part while Cy looks
// on, which lets the test check both sides of what is hidden during play.
TEST_F(TriviaTest, AParticipantAnswersByWalkingAndIsPaidForEachRightAnswer) {
    Testing::WirePeer server = EnterRoom({Visitor(Bo, "redcat1"), Visitor(Cy, "greenowl1")});
    OpenEnrolment(server);
    EXPECT_EQ(game->GetGameState(), MapGameState::PREGAME);
    EXPECT_EQ(Manager().GetCurrentMapGame(), game);
    EXPECT_EQ(game->GetNumQuestionsToAsk(), 3);
    Enrol(server);
    ASSERT_TRUE(game->IsLocalPlayerEnrolled());
    // This second and the short waits while enrolling come off the 60, which brings the timer to
    // 0:58.
    RunFor(1);
    EXPECT_EQ(Shown("Trivia HUD/In Game/Pregame/Timer"), "0:58");

    Start(server, true, {LocalId, Bo});
    EXPECT_EQ(game->GetGameState(), MapGameState::PLAYING);
    EXPECT_TRUE(arena->FindChild("Zone C")->IsActive());
    EXPECT_EQ(Shown("Trivia HUD/In Game/Playing/Question Card/Question"),
              "Which is a leaf's colour?");
    EXPECT_EQ(Shown("Trivia HUD/In Game/Playing/Question Card/Options/Option B/Text"), "Green");
    EXPECT_FALSE(Players()->GetIslandPlayer(Cy)->IsModelWanted()) << "an onlooker";
    EXPECT_TRUE(Players()->GetIslandPlayer(Bo)->IsModelWanted());
    EXPECT_TRUE(Hub::TrophyProgress::Current()->IsSuppressingTrophyUnlocks());
    EXPECT_TRUE(Hub::Play_HoveringIcon_UIScreen::HideAll);
    // From the middle of the circle every zone is as near: the earlier letter wins.
    EXPECT_THAT(TakeAnswers(server), ElementsAre(0));

    // The frames in between let the game see the avatar at zone B before it moves again. The
    // second step of 0.3 keeps B the nearest, so a single answer, 1, is sent for both moves.
    Local()->SetPosition(ZonePosition('B'));
    RunFrames(2);
    Local()->SetPosition(ZonePosition('B') + Vector3{0.3f, 0, 0});
    EXPECT_THAT(TakeAnswers(server), ElementsAre(1)) << "sent only when the nearest changes";

    // The flag is the server's verdict on the local player's answer, and the score follows it
    // alone. True, false, true gives 2 points and three marks, although the avatar stays in zone B
    // and the last question names option 3 as right.
    server.Send(TRIVIA_BETWEEN_QUESTION.ToClient(true));
    server.Send(TRIVIA_NEXT_QUESTION.ToClient({1, Question("Which is the sky's?", 2)}));
    server.Send(TRIVIA_BETWEEN_QUESTION.ToClient(false));
    server.Send(TRIVIA_NEXT_QUESTION.ToClient({2, Question("And the sun's?", 3)}));
    server.Send(TRIVIA_BETWEEN_QUESTION.ToClient(true));
    Pass();
    EXPECT_EQ(game->GetLocalPlayerScore(), 2);
    EXPECT_EQ(Shown("Trivia HUD/In Game/Playing/Question Card/Reveal/Answer"), "Gold");
    const auto& marks =
        arena->FindChild("Trivia HUD")->GetComponent<MapGame_UI_Trivia>()->GetAnswerIcons();
    EXPECT_EQ(marks.size(), 3u);

    // Puts the clock of the ended stage at 0, so that the 30.5 sent further down moves it on far
    // enough to finish the round.
    server.Send(MAPGAME_TIME_SYNC.ToClient(0));
    // Player 99 is not in the room and so is listed under the plain name "Player". The entries
    // keep the order of this message, with the local player's 2 ahead of Bo's 3, because ranking
    // is left to the results screen.
    server.Send(MAPGAME_END_GAME.ToClient({ToWire(TriviaEndModel{{{LocalId, {true, false, true}},
                                                                  {Bo, {true, true, true}},
                                                                  {99, {false, false, false}}}})}));
    Pass();
    EXPECT_EQ(game->GetGameState(), MapGameState::ENDED);
    EXPECT_FALSE(game->IsLocalPlayerEnrolled());
    EXPECT_THAT(Play_MPG_Leaderboard_UIScreen::GetEntries(),
                ElementsAre(testing::Field(&LeaderboardEntry::Score, "2"),
                            testing::Field(&LeaderboardEntry::Username, "redcat1"),
                            testing::Field(&LeaderboardEntry::Username, "Player")));
    EXPECT_THAT(Play_MPG_Leaderboard_UIScreen::GetStats(),
                ElementsAre("<b>Correct Answers:</b> 2", "<b>Incorrect Answers:</b> 1"));
    // Two right answers pay 10 in the first number, where the single one in the test with
    // unreadable data pays 5.
    EXPECT_EQ(RewardOnShow(), std::pair(10, 20));
    EXPECT_TRUE(Players()->GetIslandPlayer(Cy)->IsModelWanted());
    EXPECT_FALSE(arena->FindChild("Zone C")->IsActive());
    EXPECT_FALSE(Hub::Play_HoveringIcon_UIScreen::HideAll);
    EXPECT_EQ(Shown("Host/Bubble Anchor/Canvas/Bubble/Label"),
              "You got 2 answers correct! Well done!");

    server.Send(MAPGAME_TIME_SYNC.ToClient(30.5f));
    Pass();
    RunFrames(1);
    EXPECT_EQ(game->GetGameState(), MapGameState::INACTIVE);
    // The pay and the portraits go to the web, which these tests do not run.
    EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("Couldn't connect to server")));
}

// The counts come from the state message here, since no enrolment was ever opened for this client:
// 12 s to answer and 4 questions, not the 10 and 3 of Settings. Hiding also works the other way
// round, as an onlooker does not see the players.
TEST_F(TriviaTest, AnOnlookerWhoJoinsDuringPlaySeesNoneOfItAndKeepsTheServersCount) {
    const MapGameStateModel playing{MapGameState::PLAYING,
                                    MapGameType::BRKW_TRIVIA,
                                    20,
                                    0,
                                    {Bo},
                                    ToWire(TriviaStateModel{12, 5, 4})};
    Testing::WirePeer server = EnterRoom({Visitor(Bo, "redcat1")}, playing);
    Pass(0.5);
    EXPECT_EQ(game->GetGameState(), MapGameState::PLAYING);
    EXPECT_EQ(game->GetNumQuestionsToAsk(), 4);
    EXPECT_EQ(game->GetTimeToAnswer(), 12);
    EXPECT_FALSE(Players()->GetIslandPlayer(Bo)->IsModelWanted());
    EXPECT_TRUE(Local()->IsModelWanted());
    EXPECT_FALSE(arena->FindChild("Zone A")->IsActive());
    EXPECT_THAT(TakeAnswers(server), IsEmpty());

    // The queue is static and may already hold cards, so the test compares its size before and
    // after and does not expect it to be empty.
    const size_t cards = Hub::Play_Rewards_UIScreen::GetQueuedRewards().size();
    server.Send(MAPGAME_END_GAME.ToClient({ToWire(TriviaEndModel{{{Bo, {true, true}}}})}));
    Pass();
    EXPECT_EQ(Hub::Play_Rewards_UIScreen::GetQueuedRewards().size(), cards);
    EXPECT_FALSE(RewardOnShow());
    EXPECT_TRUE(Players()->GetIslandPlayer(Bo)->IsModelWanted());
    EXPECT_FALSE(Assets::Load<vyxEventUI_ScreenObject>("world/map_games/results")->IsOpen());
}

// No end message arrives in this test. What the start changed has to be undone by the loss of the
// connection alone.
TEST_F(TriviaTest, LosingTheRoomUndoesTheGameAndLetsTrophiesShowAgain) {
    Testing::WirePeer server = EnterRoom({Visitor(Bo, "redcat1")});
    OpenEnrolment(server);
    Enrol(server);
    Start(server, true, {LocalId});
    ASSERT_TRUE(Hub::TrophyProgress::Current()->IsSuppressingTrophyUnlocks());

    server.Close();
    // The client needs some time to notice the closed connection, so the test waits for the state
    // itself, for 10 s at most.
    ASSERT_TRUE(RunUntil([&] { return game->GetGameState() == MapGameState::INACTIVE; }, 10));
    EXPECT_FALSE(Hub::TrophyProgress::Current()->IsSuppressingTrophyUnlocks());
    EXPECT_FALSE(arena->FindChild("Zone A")->IsActive());
    EXPECT_FALSE(Manager().GetCurrentMapGame());
    TakeErrors();
}

TEST_F(TriviaTest, ACircleAsksOnlyForTheLocalPlayerAndOnlyWhileTheGameGathers) {
    Testing::WirePeer server = EnterRoom({Visitor(Bo, "redcat1")});
    const Vector3 circle = arena->FindChild("Join Circle")->GetPosition();
    // Gives the circle time to react, then keeps only the two kinds of request that it can cause.
    const auto requests = [&] {
        Pass(0.2);
        std::vector<uint32_t> tags;
        for (const IncomingMessage& frame : server.TakeFrames()) {
            if (frame.Tag == ENROLL_PLAYER.Tag || frame.Tag == UNENROLL_PLAYER.Tag)
                tags.push_back(frame.Tag);
        }
        return tags;
    };
    Local()->SetPosition(circle);
    EXPECT_THAT(requests(), IsEmpty()) << "closed";
    // The player steps out before enrolment opens, so that the request seen later comes from
    // walking in and Bo's avatar can be tried alone first.
    Local()->SetPosition({0, 0, 0});
    OpenEnrolment(server);
    Players()->GetIslandPlayer(Bo)->SetPosition(circle);
    EXPECT_THAT(requests(), IsEmpty()) << "another's avatar";
    Local()->SetPosition(circle);
    EXPECT_THAT(requests(), ElementsAre(ENROLL_PLAYER.Tag));
    // The server has not granted the enrolment, yet leaving still sends the request to be taken
    // off.
    Local()->SetPosition({0, 0, 0});
    EXPECT_THAT(requests(), ElementsAre(UNENROLL_PLAYER.Tag));
}

// A trivia round sets the mark of game 1. The helper fills in marks 2 to 9 and the time of the
// first game, so that this one round is all that is lacking for a full set.
TEST_F(TriviaTest, EveryGameInADayIsCountedFromTheFirstAndStartsAgainAfterADay) {
    Testing::WirePeer server = EnterRoom();
    Hub::TrophyProgress& trophies = *Hub::TrophyProgress::Current();
    // Writes over whatever an earlier call left behind, then plays a whole round, since it is the
    // round that makes the game look at the marks and the time.
    const auto playAfter = [&](double hoursSinceFirst) {
        ValueMap& data = trophies.GetTrophyProgressData();
        data.insert_or_assign("MAP_GAME_PLAY_TIME",
                              Value(Time::UtcNow().AddHours(-hoursSinceFirst)));
        for (int type = 2; type <= 9; ++type)
            data.insert_or_assign(fmt::format("MAP_GAME_PLAYED_{}", type), Value(true));
        OpenEnrolment(server);
        Enrol(server);
        Start(server, true, {LocalId});
        server.Send(MAPGAME_END_GAME.ToClient({ToWire(TriviaEndModel{{{LocalId, {true}}}})}));
        Pass();
        // Takes the ended game back to inactive, so that the next call can open enrolment again.
        server.Send(MAPGAME_TIME_SYNC.ToClient(31));
        Pass();
        RunFrames(1);
    };
    // 25 hours is past the day: the old marks are cleared, the time starts afresh, and the round
    // just played is the first of a new set.
    playAfter(25);
    ValueMap& data = trophies.GetTrophyProgressData();
    EXPECT_TRUE(data.at("MAP_GAME_PLAYED_1").AsBool());
    EXPECT_FALSE(data.at("MAP_GAME_PLAYED_5").AsBool()) << "a new day began";
    EXPECT_LT((Time::UtcNow() - data.at("MAP_GAME_PLAY_TIME").AsDate()).GetTotalSeconds(), 60);
    EXPECT_EQ(trophies.GetProgress("EVERY_MAP_GAME_ONE_DAY"), 0);

    // 23 hours is still within the day, so marks 2 to 9 stand and this round completes the nine.
    playAfter(23);
    EXPECT_EQ(trophies.GetProgress("EVERY_MAP_GAME_ONE_DAY"), 1);
    TakeErrors();
}

TEST_F(TriviaTest, TheResultsScreenRanksByScoreAndShowsAtMostThreeLines) {
    const Ref<vyxEventUI_ScreenObject> screen =
        Assets::Load<vyxEventUI_ScreenObject>("world/map_games/results");
    Testing::WirePeer server = EnterRoom();
    // The entries come unsorted on purpose: bluefox1, the local player, is second in the list but
    // first by its 3 points. Of the five lines only the first three are considered, and an empty
    // one uses up its place without being shown, which leaves "one" and "three".
    Play_MPG_Leaderboard_UIScreen::Initialize(
        {{"Ada", "1", 1}, {"bluefox1", "3", 3}, {"Bo", "2", 2}},
        {"one", "", "three", "four", "five"});
    screen->Open();
    RunFor(1);
    const auto results = screen->GetAttachedScript<Play_MPG_Leaderboard_UIScreen>();
    EXPECT_EQ(results->GetLocalPlayerOrdinal(), 1);
    const Ref<SceneObject> root = results->GetObject();
    EXPECT_EQ(root->FindChild("Content/Window/Body/Summary/Placement/Suffix")
                  ->GetComponent<Text>()
                  ->GetText(),
              "st");
    const Ref<SceneObject> stats = root->FindChild("Content/Window/Body/Summary/Stats");
    std::vector<std::string> shown;
    for (const Ref<SceneObject>& line : stats->GetChildren()) {
        if (line->IsActive())
            shown.push_back(line->GetComponent<Text>()->GetText());
    }
    EXPECT_THAT(shown, ElementsAre("one", "three"));
    const Ref<SceneObject> cheer = root->FindChild("Content/Window/Body/Summary/Cheer");
    const Ref<SceneObject> goodTry = root->FindChild("Content/Window/Body/Summary/Good Try");
    EXPECT_TRUE(cheer->IsActiveSelf() && !goodTry->IsActiveSelf()) << "a scored round is cheered";

    // The screen stays open and is not opened again, so new content has to reach it within the
    // next frames. With 0 points against 4 the local player falls to second place.
    Play_MPG_Leaderboard_UIScreen::Initialize({{"Ada", "4", 4}, {"bluefox1", "0", 0}}, {});
    RunFrames(2);
    EXPECT_EQ(results->GetLocalPlayerOrdinal(), 2) << "a shown screen fills itself again";
    EXPECT_TRUE(goodTry->IsActiveSelf() && !cheer->IsActiveSelf())
        << "a round without a point is not dressed as a win";
    TakeErrors();
}

// Follows what one character says through two rounds, one with the local player taking part and
// one without. This fixture does not run the constructor of TriviaTest, so the trivia game here is
// the one on the host below, and open and start stand in for the helpers.
TEST_F(CharacterEnrolTest, ACharacterOffersToJoinAndLeaveAndGetsItsOwnWordsBackAfterEachRound) {
    Testing::WirePeer server = EnterRoom();
    const auto open = [&] {
        server.Send(
            MAPGAME_START_ENROLL.ToClient({MapGameType::BRKW_TRIVIA, 60, ToWire(Settings)}));
        Pass();
    };
    const auto start = [&](bool enrolled, std::vector<uint32_t> players) {
        server.Send(MAPGAME_START_GAME.ToClient(
            {enrolled, std::move(players), ToWire(Question("Which is a leaf's colour?", 1))}));
        Pass();
    };
    // The game finds the character through m_Enrollers, whose path is relative to the host. Each
    // of the three dialogues belongs to one stage, and "Hello!" is what has to come back
    // afterwards.
    const Ref<SceneObject> host = Spawn(R"(
components:
  World.MapGame_BK_Trivia: {m_Enrollers: [./Quiz]}
children:
  - name: Quiz
    from: world/dialogue/character
    called: Quiz
    position: [-10, 0, 5]
    says: [{m_DialogueText: Hello!}]
    components:
      World.MapGame_NPCEnroller:
        m_EnrolDialogue: {m_DialogueText: Join?}
        m_UnenrolDialogue: {m_DialogueText: Leave?}
        m_DuringPlayDialogue: {m_DialogueText: Good luck!}
        m_ObjectsToDisableWhileEnrolled: [./Talk])");
    RunFrames(2);
    const auto character = host->FindChild("Quiz");
    // Reads the options afresh on each call, because the enroller changes them from stage to
    // stage.
    const auto says = [&] {
        std::vector<std::string> texts;
        for (const NPCDialogueOption& option :
             character->GetComponent<NPCDialogue>()->m_DialogueOptions)
            texts.push_back(option.m_DialogueText);
        return texts;
    };
    const auto enroller = character->GetComponent<MapGame_NPCEnroller>();

    open();
    EXPECT_THAT(says(), ElementsAre("Join?"));
    // Stands for choosing to join in the dialogue. The words change and the Talk object goes off
    // at once, while the request is still unanswered.
    enroller->EnrolPlayer(Local());
    EXPECT_THAT(says(), ElementsAre("Leave?")) << "before the server answers";
    EXPECT_FALSE(character->FindChild("Talk")->IsActive());
    server.Await(ENROLL_PLAYER);
    server.Send(ENROLL_PLAYER.ToClient());
    Pass();
    start(true, {LocalId});
    EXPECT_THAT(says(), ElementsAre("Good luck!"));
    // Talk returns when play starts, although the player is still in the game: it is off only
    // while the game gathers.
    EXPECT_TRUE(character->FindChild("Talk")->IsActive());
    server.Send(MAPGAME_END_GAME.ToClient({ToWire(TriviaEndModel{})}));
    Pass();
    EXPECT_THAT(says(), ElementsAre("Hello!"));

    // The ended round has to become inactive before a second one can be opened.
    server.Send(MAPGAME_TIME_SYNC.ToClient(31));
    Pass();
    open();
    EXPECT_THAT(says(), ElementsAre("Join?"));
    // An onlooker's character gets its words back at the start, so the end that follows finds
    // nothing to restore and must leave "Hello!" as it is.
    start(false, {});
    EXPECT_THAT(says(), ElementsAre("Hello!")) << "an onlooker's character is itself again at once";
    server.Send(MAPGAME_END_GAME.ToClient({ToWire(TriviaEndModel{})}));
    Pass();
    EXPECT_THAT(says(), ElementsAre("Hello!"));
    TakeErrors();
}

// Bad data is met at each stage in turn. Settings that cannot be read stop the round from opening,
// whereas a bad question or bad results do not hold up a round that is under way.
TEST_F(TriviaTest, UnreadableSettingsOpenNothingAndUnreadableResultsCountAsNone) {
    Testing::WirePeer server = EnterRoom();
    server.Send(MAPGAME_START_ENROLL.ToClient({MapGameType::BRKW_TRIVIA, 60, Bytes{1}}));
    Pass();
    EXPECT_EQ(game->GetGameState(), MapGameState::INACTIVE);
    EXPECT_THAT(TakeErrors(), testing::Not(testing::IsEmpty()));

    // A proper message after the bad one opens enrolment as usual, so the failure leaves nothing
    // that blocks the game.
    OpenEnrolment(server);
    Enrol(server);
    // The byte cannot be read as a question, so play starts with an empty card.
    server.Send(MAPGAME_START_GAME.ToClient({true, {LocalId}, Bytes{0xFF}}));
    Pass();
    EXPECT_EQ(game->GetGameState(), MapGameState::PLAYING);
    EXPECT_EQ(Shown("Trivia HUD/In Game/Playing/Question Card/Question"), "");
    server.Send(TRIVIA_BETWEEN_QUESTION.ToClient(true));
    // Without results no player is listed, and all 3 questions from the settings count as
    // incorrect, even the one that was revealed as right.
    server.Send(MAPGAME_END_GAME.ToClient({Bytes{0xFF, 0xFF}}));
    Pass();
    EXPECT_EQ(game->GetGameState(), MapGameState::ENDED);
    EXPECT_TRUE(Play_MPG_Leaderboard_UIScreen::GetEntries().empty());
    EXPECT_THAT(Play_MPG_Leaderboard_UIScreen::GetStats(),
                ElementsAre("<b>Correct Answers:</b> 0", "<b>Incorrect Answers:</b> 3"));
    // The pay follows the reveals, whatever the results said.
    ASSERT_TRUE(RewardOnShow());
    // One true reveal pays 5. The check above comes first because reading the pair needs a reward
    // to be there.
    EXPECT_EQ(RewardOnShow()->first, 5);
    TakeErrors();
}

TEST_F(TriviaTest, ANewcomerDuringPlayIsHiddenFromThePlayersUntilTheEnd) {
    Testing::WirePeer server = EnterRoom({Visitor(Bo, "redcat1")});
    OpenEnrolment(server);
    Enrol(server);
    Start(server, true, {LocalId, Bo});
    // Cy arrives after the start and is on no list of players, so the hiding done at the start
    // could not have included this avatar. The frames that follow give the game time to deal with
    // it.
    Players()->SpawnPlayer(Visitor(Cy, "greenowl1"));
    RunFrames(4);
    const Ref<IslandPlayer> newcomer = Players()->GetIslandPlayer(Cy);
    ASSERT_TRUE(newcomer);
    EXPECT_FALSE(newcomer->IsModelWanted());
    EXPECT_TRUE(Players()->GetIslandPlayer(Bo)->IsModelWanted());

    // The results name nobody, and still the end alone has to bring the newcomer back into view.
    server.Send(MAPGAME_END_GAME.ToClient({ToWire(TriviaEndModel{})}));
    Pass();
    EXPECT_TRUE(newcomer->IsModelWanted());
    TakeErrors();
}

}
