/*
 * Runs map games in a whole server room, with players who join, send frames and read what comes
 * back. A game goes from enrolment through play to an ended state and then to none, and the tests
 * follow it by passing time and awaiting frames in that order. A player who joins midway shows the
 * room's state through the snapshot received on joining. The calendar and the server's options
 * belong to the fixture, while some tests build a server of their own beside it.
 */
#include "network/wire/island_messages.h"
#include "network/wire/map_games/hot_dog_scramble_messages.h"
#include "network/wire/map_games/trivia_messages.h"
#include "services/map_games/map_game_room_host.h"
#include "support/room_rig.h"

using namespace Services;
using namespace Testing;
using namespace NetworkMessages_Lumtree;
using namespace NetworkMessages_Trivia;
using namespace NetworkMessages_HotDogScramble;
using namespace LobbyToClient_Messages;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* Island = "BRKW_island";
/// Trivia's data file: 15 s to answer, 8 s between questions, 5 questions.
constexpr float AnswerTime = 15, Pause = 8;
constexpr int Questions = 5;

/// Map games on the server, with a calendar that the test writes.
class MapGameHostTest : public testing::Test {
protected:
    RealtimeOptions Options() {
        RealtimeOptions options;
        options.makeMapGameHost = MakeMapGameHost;
        options.clientsMayStartMapGames = true;
        // Looks at the calendar when it is called, so a test can fill it in after the server has
        // started. It holds on to the fixture, so calendar is declared above rig: built before the
        // server and destroyed after it.
        options.mapGamesBetween = [this](double from, double to) {
            std::vector<ScheduledMapGame> due;
            for (const ScheduledMapGame& game : calendar) {
                // Both ends count, so a game that starts exactly on from or to is due.
                if (game.startsAt >= from && game.startsAt <= to)
                    due.push_back(game);
            }
            return due;
        };
        return options;
    }

    /// Ada opens trivia herself; both have read everything up to its enrolment.
    void OpenTrivia() {
        ada.Send(MAPGAME_START_ENROLL.ToServer({MapGameType::BRKW_TRIVIA}));
        rig.Pass();
        ada.Await(MAPGAME_START_ENROLL);
        bo.Await(MAPGAME_START_ENROLL);
    }

    // Each player lives on the heap, so the references handed out here, ada and bo among them,
    // stay valid when awake grows.
    RoomPlayer& Join(const std::string& name, const std::string& island = Island) {
        return *awake.emplace_back(std::make_unique<RoomPlayer>(rig.Join(name, island)));
    }
    // The player is destroyed here, so the reference passed in must not be used again, not even
    // for its id. Taking the player out of awake also keeps Play from pinging on a closed
    // connection.
    void Leave(RoomPlayer& player) {
        player.Close();
        std::erase_if(awake, [&](const auto& other) { return other.get() == &player; });
    }
    /// The services take the clock five seconds at a time at most, and drop a silent player.
    void Play(double seconds) {
        // Goes a second at a time and then the remainder: 1.2 becomes a step of 1 and one of about
        // 0.2, with a ping from everyone before each.
        for (; seconds > 0; seconds -= 1) {
            for (const auto& player : awake)
                player->Send(PING.ToServer());
            rig.Pass(std::min(seconds, 1.0));
        }
    }

    std::vector<ScheduledMapGame> calendar;
    RoomRig rig{Options()};
    std::vector<std::unique_ptr<RoomPlayer>> awake;
    // Join uses both rig and awake, so the two players have to be declared below them.
    RoomPlayer& ada = Join("Ada");
    RoomPlayer& bo = Join("Bo");
    // Built last, so it clears what Ada received while both players joined.
    bool read = (ada.TakeFrames(), true);
};

/// The end, which must follow a clock of 0 at once, or the clients' results lines would vanish.
EndMapGameModel AwaitEnd(RoomPlayer& player) {
    // An empty optional does not equal 0, so an end with no clock before it fails as well.
    std::optional<float> clock;
    while (true) {
        const IncomingMessage frame = player.Receive();
        if (frame.Tag == MAPGAME_TIME_SYNC.Tag)
            clock = frame.GetModel<FloatModel>().m_Value;
        else if (frame.Tag == MAPGAME_END_GAME.Tag) {
            EXPECT_EQ(clock, 0.0f);
            return frame.GetModel<EndMapGameModel>();
        }
    }
}

/// What a hot dog scramble that Ada opens and plays alone, in a room of a server of its own, deals
/// her: the stomps' seed and where the hot dogs start.
std::pair<int32_t, std::vector<Vector2>> DealtScramble(RealtimeOptions options) {
    RoomRig rig(std::move(options));
    RoomPlayer ada = rig.Join("Ada", "VRNA_island");
    ada.Send(MAPGAME_START_ENROLL.ToServer({MapGameType::VRNA_HOTDOGSCRAMBLE}));
    ada.Send(ENROLL_PLAYER.ToServer());
    // Waits out the enrolment in steps of a second, with a ping before each so that the server
    // keeps her.
    for (float waited = 0; waited < MapGameRoomHost::DeveloperLead; waited += 1) {
        ada.Send(PING.ToServer());
        rig.Pass(1);
    }
    const auto start = ada.Await(MAPGAME_START_GAME).GetModelSettings<HotDogScrambleSettings>();
    return {start.StompSeed, ada.Await(HOTDOGSCRAMBLE_INITIALIZE_HOTDOGS).m_Positions};
}

// Empties the player's frames and returns the rest of their tags. Pings are left out too, so that
// they cannot spoil a check for silence.
std::vector<uint32_t> TagsBut(RoomPlayer& player, uint32_t skipped) {
    std::vector<uint32_t> tags = player.TakeTags();
    std::erase(tags, skipped);
    std::erase(tags, PING.Tag);
    return tags;
}

}

TEST_F(MapGameHostTest, TheCalendarOpensOnlyTheIslandsGamesEightySecondsAhead) {
    RoomPlayer& elsewhere = Join("Cy", "MAIN_island");
    // Trivia is due at 150 s and opens 80 s ahead, at 70: the first 60 s must be silent, and the
    // next 20 pass that moment. The other game would have opened at 20 s, so the silence also
    // shows that it is kept off this island.
    calendar = {{int(MapGameType::ZQVU_SPOTLIGHTDODGE), RoomRig::StartTime + 100},
                {int(MapGameType::BRKW_TRIVIA), RoomRig::StartTime + 150}};
    Play(60);
    EXPECT_THAT(TagsBut(ada, PLAYER_JOINED.Tag), IsEmpty()) << "not this island's, or too early";
    Play(20);
    const BeginEnrollModel opened = ada.Await(MAPGAME_START_ENROLL);
    EXPECT_EQ(opened.m_Type, MapGameType::BRKW_TRIVIA);
    EXPECT_NEAR(opened.m_TimeToStart, MapGameRoomHost::EnrolLead, 1);
    const auto settings = FromWire<TriviaSettingsModel>(opened.m_Settings);
    EXPECT_EQ(ToWire(settings), ToWire(TriviaSettingsModel{15, 8, Questions}));
    EXPECT_THAT(TagsBut(elsewhere, PLAYER_JOINED.Tag), IsEmpty());

    // Di joins at 80 s, which leaves 150 - 80 = 70 s until the start.
    const RoomPlayer& late = Join("Di");
    const MapGameStateModel state = late.GetSnapshot().m_MapGameState;
    EXPECT_EQ(state.m_CurrentState, MapGameState::PREGAME);
    EXPECT_NEAR(state.m_TimeToStart, 70, 0.5) << "the calendar's start holds";
    EXPECT_EQ(state.m_Settings, opened.m_Settings);
}

TEST_F(MapGameHostTest, APlayerCanOpenAGameOnlyWhereTheServerAllowsIt) {
    RoomRig strict;
    RoomPlayer player = strict.Join("Ada", Island);
    player.Send(MAPGAME_START_ENROLL.ToServer({MapGameType::BRKW_TRIVIA}));
    strict.Pass(1);
    EXPECT_THAT(TagsBut(player, MAPGAME_START_ENROLL.Tag), IsEmpty());

    ada.Send(MAPGAME_START_ENROLL.ToServer({MapGameType::ZQVU_CHICKENCHASER}));
    rig.Pass();
    EXPECT_THAT(ada.TakeTags(), IsEmpty()) << "another island's game";
    OpenTrivia();
    ada.Send(MAPGAME_START_ENROLL.ToServer({MapGameType::BRKW_TRIVIA}));
    rig.Pass();
    EXPECT_THAT(ada.TakeTags(), IsEmpty()) << "one game at a time";
}

TEST_F(MapGameHostTest, TriviaJudgesEachParticipantsLastAnswerAndEndsWithEveryVerdict) {
    OpenTrivia();
    ada.Send(ENROLL_PLAYER.ToServer());
    bo.Send(ENROLL_PLAYER.ToServer());
    // Bo enrols and withdraws, so he goes through the game as an onlooker.
    bo.Send(UNENROLL_PLAYER.ToServer());
    rig.Pass();
    // The confirmation goes to the player who asked: Ada hears nothing of Bo's two.
    EXPECT_THAT(ada.TakeTags(), ElementsAre(ENROLL_PLAYER.Tag));
    EXPECT_THAT(bo.TakeTags(), ElementsAre(ENROLL_PLAYER.Tag, UNENROLL_PLAYER.Tag));

    Play(MapGameRoomHost::DeveloperLead);
    const BeginMapGameModel adaStart = ada.Await(MAPGAME_START_GAME);
    const BeginMapGameModel boStart = bo.Await(MAPGAME_START_GAME);
    EXPECT_TRUE(adaStart.m_IsEnrolled);
    EXPECT_FALSE(boStart.m_IsEnrolled);
    EXPECT_THAT(adaStart.m_EnrolledPlayers, ElementsAre(ada.id));
    const auto first = adaStart.GetModelSettings<TriviaQuestionModel>();
    ASSERT_FALSE(first.m_Question.empty());
    // Bo tries to enter after the start and to answer as an onlooker. Neither may count: he gets
    // no confirmation, and the results list Ada alone.
    bo.Send(ENROLL_PLAYER.ToServer());
    bo.Send(TRIVIA_ANSWER_QUESTION.ToServer(first.m_CorrectAnswer));

    // Right the first time; the same letter is kept for every later question.
    ada.Send(TRIVIA_ANSWER_QUESTION.ToServer(7));
    ada.Send(TRIVIA_ANSWER_QUESTION.ToServer(first.m_CorrectAnswer));
    std::vector<bool> expected{true};
    Play(AnswerTime);
    EXPECT_TRUE(ada.Await(TRIVIA_BETWEEN_QUESTION).m_Value);
    for (int index = 1; index < Questions; ++index) {
        Play(Pause);
        const TriviaNextQuestionModel next = ada.Await(TRIVIA_NEXT_QUESTION);
        EXPECT_EQ(next.m_Index, index);
        EXPECT_NE(next.m_Question.m_Question, first.m_Question);
        // Ada sends no more answers, so a later verdict is true just where the right letter
        // happens to be that of the first question.
        expected.push_back(next.m_Question.m_CorrectAnswer == first.m_CorrectAnswer);
        Play(AnswerTime);
        EXPECT_EQ(ada.Await(TRIVIA_BETWEEN_QUESTION).m_Value, expected.back());
    }
    Play(Pause);
    const auto end = AwaitEnd(ada).GetModelResults<TriviaEndModel>();
    ASSERT_EQ(end.m_Results.size(), 1u);
    EXPECT_EQ(end.m_Results[0].m_PlayerId, ada.id);
    EXPECT_EQ(end.m_Results[0].m_AnswerResults, expected);

    // Nothing has been taken from Bo's frames since the start, so this covers the whole game.
    std::vector<uint32_t> heard = bo.TakeTags();
    EXPECT_EQ(std::ranges::count(heard, TRIVIA_NEXT_QUESTION.Tag), 0) << "an onlooker's";
    EXPECT_EQ(std::ranges::count(heard, TRIVIA_BETWEEN_QUESTION.Tag), 0);
    EXPECT_EQ(std::ranges::count(heard, MAPGAME_END_GAME.Tag), 1);
    EXPECT_EQ(std::ranges::count(heard, ENROLL_PLAYER.Tag), 0) << "too late";

    // The ended state stays for EndedSeconds. A new player looks a second before that runs out and
    // another once it has.
    Play(MapGameRoomHost::EndedSeconds - 1);
    EXPECT_EQ(Join("Cy").GetSnapshot().m_MapGameState.m_CurrentState, MapGameState::ENDED);
    Play(1);
    EXPECT_EQ(Join("Di").GetSnapshot().m_MapGameState.m_CurrentState, MapGameState::INACTIVE);
}

TEST_F(MapGameHostTest, APlayerWhoLeavesDoesNotHoldUpTheOthers) {
    OpenTrivia();
    ada.Send(ENROLL_PLAYER.ToServer());
    bo.Send(ENROLL_PLAYER.ToServer());
    Play(MapGameRoomHost::DeveloperLead);
    EXPECT_THAT(ada.Await(MAPGAME_START_GAME).m_EnrolledPlayers, ElementsAre(ada.id, bo.id));

    // Someone who joins during play is told of the game and its players, but is not one of them.
    const RoomPlayer& late = Join("Cy");
    const MapGameStateModel state = late.GetSnapshot().m_MapGameState;
    EXPECT_EQ(state.m_CurrentState, MapGameState::PLAYING);
    EXPECT_THAT(state.m_EnrolledUsers, ElementsAre(ada.id, bo.id));
    EXPECT_EQ(ToWire(FromWire<TriviaStateModel>(state.m_Settings)),
              ToWire(TriviaStateModel{15, 8, Questions}));

    // From here on bo refers to a destroyed player; his id was needed above, while he was still
    // there.
    Leave(bo);
    Play(AnswerTime + Pause);
    ada.Await(TRIVIA_NEXT_QUESTION);
    // Five rounds of 15 + 8 s are 115 s, more than the four questions left can take, so the end
    // has surely been sent.
    Play((AnswerTime + Pause) * Questions);
    const auto end = AwaitEnd(ada).GetModelResults<TriviaEndModel>();
    // Bo was enrolled at the start, yet a player who has left gets no line in the results.
    ASSERT_EQ(end.m_Results.size(), 1u);
    EXPECT_EQ(end.m_Results[0].m_PlayerId, ada.id);
}

TEST_F(MapGameHostTest, AGameEndsWhenNobodyJoinsItOrEveryPlayerHasGone) {
    OpenTrivia();
    // The start is still announced with nobody enrolled, and the extra 0.2 s gives the game time
    // to notice and end.
    Play(MapGameRoomHost::DeveloperLead + 0.2);
    EXPECT_FALSE(ada.Await(MAPGAME_START_GAME).m_IsEnrolled);
    EXPECT_THAT(AwaitEnd(ada).GetModelResults<TriviaEndModel>().m_Results, IsEmpty());

    // The ended game has to clear first, because the room runs one game at a time.
    Play(MapGameRoomHost::EndedSeconds);
    OpenTrivia();
    ada.Send(ENROLL_PLAYER.ToServer());
    Play(MapGameRoomHost::DeveloperLead);
    bo.Await(MAPGAME_START_GAME);
    // The last participant leaves while Bo is only watching. An onlooker does not keep the game
    // going, but still hears it end.
    Leave(ada);
    Play(0.2);
    AwaitEnd(bo);
}

TEST_F(MapGameHostTest, ASeededServerDealsARoundAlikeWhateverItDrewBefore) {
    // As a test's server is seeded, so that its journeys play alike on every run.
    Engine::Random::SeedRun(5);
    const auto dealt = DealtScramble(Options());
    // Moves the shared random numbers on. A scramble that took its seed from the next of them
    // would now be dealt differently.
    Engine::Random::Range(0, 10);
    EXPECT_EQ(DealtScramble(Options()), dealt);
}

TEST_F(MapGameHostTest, AMalformedAnswerDropsItsSender) {
    OpenTrivia();
    ada.Send(ENROLL_PLAYER.ToServer());
    Play(MapGameRoomHost::DeveloperLead);
    ada.Await(MAPGAME_START_GAME);
    // The answer's tag with nothing behind it, so there is no value for the server to read.
    ada.Send(TRIVIA_ANSWER_QUESTION.AppendMessagePacket({}));
    rig.Pass();
    // The drop is seen through Bo, whose own connection stays open.
    EXPECT_EQ(bo.Await(PLAYER_LEFT).m_ConnectionSessionID, ada.id);
}
