/*
 * Defines what is sent about tournaments: requests, their results, the bracket and the
 * announcement. Requests share one model and differ by the tag they are sent under. A bracket
 * holds its players once, and its rounds hold matches that refer to players by index. An
 * announcement can also come from JSON, which fills more fields than the wire does.
 */
#pragma once

#include "network/wire/routing/matchmake_models.h"

namespace Network {

/// Every request about a tournament only names it.
struct TournamentRequestModel {
    std::string TournamentID;
    LUM_WIRE(TournamentID)
};

using RoutingToClient_Tournament_GetInfoModel_C2S = TournamentRequestModel;
using RoutingToClient_Tournament_RegisterModel_C2S = TournamentRequestModel;
using RoutingToClient_Tournament_UnregisterModel_C2S = TournamentRequestModel;
using RoutingToClient_Tournament_PlayerReadyModel_C2S = TournamentRequestModel;
using RoutingToClient_Tournament_BracketInfoModel_C2S = TournamentRequestModel;

// Starts at 1, so a zero is none of the results. NameOf looks names up by number, so a new result
// needs a name at the same place in its table.
enum class TournamentRegisterResult : uint8_t {
    Success = 1,
    Fail_TournamentFull,
    Fail_RegistrationClosed,
    Fail_PlayerNotValid,
    Fail_Other,
    Fail_AlreadyRegistered,
    Fail_InvalidTournamentID,
    Fail_InvalidTime,
    Fail_NotRegistered,
    Fail_InvalidGameID,
};

std::string NameOf(TournamentRegisterResult result);

struct RoutingToClient_Tournament_GetInfoModel_S2C {
    std::string TournamentID;
    int32_t NumRegistrations = 0;
    bool IsRegistered = false;
    LUM_WIRE(TournamentID, NumRegistrations, IsRegistered)
};

struct RoutingToClient_Tournament_RegisterModel_S2C {
    // The braces give 0, which is no enumerator, so an unset result cannot pass for Success.
    TournamentRegisterResult RegisterResult{};
    LUM_WIRE(RegisterResult)
};

struct RoutingToClient_Tournament_UnregisterModel_S2C {
    TournamentRegisterResult UnregisterResult{};
    LUM_WIRE(UnregisterResult)
};

struct RoutingToClient_Tournament_PlayerReadyModel_S2C {
    TournamentRegisterResult ReadyResult{};
    LUM_WIRE(ReadyResult)
};

struct RoutingToClient_Tournament_MatchReadyModel_S2C {
    std::string TournamentID;
    std::string MatchID;
    // A whole matchmaking result, with its own success flag: it holds an address and port when the
    // flag is set, and an error code otherwise.
    MatchmakeResultModel LobbyConnectionDetails;
    LUM_WIRE(TournamentID, MatchID, LobbyConnectionDetails)
};

struct TournamentPlayerModel {
    std::string m_TournamentPlayerPlatformID;
    std::string m_TournamentPlayerDisplayName;
    // No position in a list is -1, so an unset index differs from that of the first player, 0.
    int32_t m_TournamentPlayerIndex = -1;
    // The index leads here although it is declared last. This list, not the declaration, describes
    // the wire form.
    LUM_WIRE(m_TournamentPlayerIndex, m_TournamentPlayerPlatformID, m_TournamentPlayerDisplayName)

    std::string ToString() const;
};

struct TournamentBracketSingleMatchModel {
    // Numbers instead of copies of the players, who are listed once in the bracket.
    std::vector<int32_t> m_CompetingTournamentPlayerIndexes;
    std::string m_TournamentMatchID;
    int32_t m_WinningPlayerIndex = 0;
    LUM_WIRE(m_CompetingTournamentPlayerIndexes, m_TournamentMatchID, m_WinningPlayerIndex)
};

struct TournamentBracketRoundModel {
    std::vector<TournamentBracketSingleMatchModel> m_BracketRound_SingleMatches;
    LUM_WIRE(m_BracketRound_SingleMatches)
};

struct TournamentBracketModel {
    std::vector<TournamentPlayerModel> m_TournamentPlayers;
    // Rounds hold matches, and matches hold player indexes, so a round means little without the
    // player list beside it.
    std::vector<TournamentBracketRoundModel> m_TournamentBracketRounds;
    LUM_WIRE(m_TournamentPlayers, m_TournamentBracketRounds)

    const TournamentPlayerModel& GetPlayerModelAtIndex(size_t index) const {
        // Looks up by place in the list, not by m_TournamentPlayerIndex. A place past the end
        // throws std::out_of_range, and so does -1, which turns into a huge size_t. The reference
        // holds until the list changes.
        return m_TournamentPlayers.at(index);
    }
};

/// The announcement of one tournament. Its game, id and type are only in the JSON form.
struct TournamentInfoModel {
    // The order of the fields matters: ReadTournament fills them by position, and the designated
    // initializers in Dummy must follow it too.
    int32_t GameID = 0;
    std::string TournamentID;
    std::string Title;
    std::string Description;
    int32_t TournamentType = 0;
    int32_t NumberOfPlayers = 0;
    DateTime RevealTime;
    DateTime RegisterStartTime;
    DateTime RegisterEndTime;
    DateTime PreTournamentStartTime;
    DateTime TournamentStartTime;
    LUM_WIRE(Title, Description, NumberOfPlayers, RevealTime, RegisterStartTime, RegisterEndTime,
             PreTournamentStartTime, TournamentStartTime)

    static TournamentInfoModel FromVyxSerializer(VyxSerializer& serializer);
    /// Throws when the text is not a JSON list.
    static std::vector<TournamentInfoModel> FromJSONString(std::string_view json);
    /// A tournament to test with, revealed and open for registration from `now`.
    static TournamentInfoModel Dummy(DateTime now);
};

}
