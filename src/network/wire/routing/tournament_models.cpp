/*
 * Reads tournament announcements from JSON or from the wire, and gives text forms for registration
 * results and players. JSON entries pass one by one through ReadTournament, which replaces absent
 * values by defaults, while the wire form goes through the serializer.
 */
#include "network/wire/routing/tournament_models.h"

#include "engine/base/guid.h"
#include "engine/base/json.h"

namespace Network {

namespace {

TournamentInfoModel ReadTournament(const Value& entry) {
    const auto date = [&](std::string_view key) {
        // A null date becomes a default DateTime and does not reach the parser.
        return entry[key].IsNull() ? DateTime() : DateTime::Parse(entry[key].AsText());
    };
    // Filled by position, in the field order of TournamentInfoModel. Neighbours often share a
    // type, so a swap of two dates or two texts would still compile.
    return {entry["GameID"].IntOr(0),
            entry["TournamentID"].TextOr(),
            entry["Title"].TextOr(),
            entry["Description"].TextOr(),
            entry["TournamentType"].IntOr(0),
            entry["NumberOfPlayers"].IntOr(0),
            date("RevealTime"),
            date("RegisterStartTime"),
            date("RegisterEndTime"),
            date("PreTournamentStartTime"),
            date("TournamentStartTime")};
}

}

std::string NameOf(TournamentRegisterResult result) {
    // The enumerators start at 1, so the first entry only fills place 0 and Success lands on index
    // 1. A number past the table, such as 11, gives "11".
    constexpr std::array Names{"0",
                               "Success",
                               "Fail_TournamentFull",
                               "Fail_RegistrationClosed",
                               "Fail_PlayerNotValid",
                               "Fail_Other",
                               "Fail_AlreadyRegistered",
                               "Fail_InvalidTournamentID",
                               "Fail_InvalidTime",
                               "Fail_NotRegistered",
                               "Fail_InvalidGameID"};
    const auto number = static_cast<size_t>(result);
    return number < Names.size() ? Names[number] : std::to_string(number);
}

std::string TournamentPlayerModel::ToString() const {
    // A player with index 2 reads as "TPM [name (platform id) - 2]".
    return fmt::format("TPM [{} ({}) - {}]", m_TournamentPlayerDisplayName,
                       m_TournamentPlayerPlatformID, m_TournamentPlayerIndex);
}

TournamentInfoModel TournamentInfoModel::FromVyxSerializer(VyxSerializer& serializer) {
    return serializer.Deserialize<TournamentInfoModel>();
}

std::vector<TournamentInfoModel> TournamentInfoModel::FromJSONString(std::string_view json) {
    // Held in a local so that the parsed value lives as long as the loop over its list. An empty
    // list gives an empty vector.
    const Value list = Json::Parse(json);
    std::vector<TournamentInfoModel> tournaments;
    for (const Value& entry : list.AsList())
        tournaments.push_back(ReadTournament(entry));
    return tournaments;
}

TournamentInfoModel TournamentInfoModel::Dummy(DateTime now) {
    // Each call makes a new id, so two dummies are different tournaments. TournamentType is not
    // named and stays 0. The start is five minutes after registration ends, whatever `now` is.
    return {.GameID = 260,
            .TournamentID = Guid::New().ToString(),
            .Title = "Christmas Championship League",
            .Description = "1v1 Knockout League",
            .NumberOfPlayers = 16,
            .RevealTime = now,
            .RegisterStartTime = now,
            .RegisterEndTime = DateTime(2021, 8, 9, 9, 0),
            .PreTournamentStartTime = DateTime(2021, 8, 9, 9, 0),
            .TournamentStartTime = DateTime(2021, 8, 9, 9, 5)};
}

}
