/*
 * Finds the first word in a constant table, checks that as many words follow as that row asks for,
 * and only then opens the database and runs the row's function. The functions index their words
 * unchecked and rely on that count. Failures leave as exceptions: UsageError for malformed words,
 * a plain runtime_error when there is no database or nothing to approve.
 */
#include "app/server/operator_commands.h"

#include "engine/base/files.h"
#include "engine/base/json.h"
#include "services/operator.h"
#include "services/web/store/schema.h"

namespace Services {

namespace {

using Words = std::vector<std::string>;

struct Command {
    std::string_view name;
    size_t argumentCount;
    void (*run)(Operator&, const Words& arguments);
};

bool ReadSwitch(const std::string& word) {
    // The match is exact, so "On" or "1" throws instead of counting as off.
    if (word != "on" && word != "off")
        throw UsageError(fmt::format("Expected on or off, not {}", word));
    return word == "on";
}

/// As JSON, so that nothing a player wrote can steer the terminal.
void PrintRows(const ValueList& rows) {
    for (const Value& row : rows)
        fmt::print("{}\n", Json::Write(row));
}

void Approve(Operator& commands, const Words& words) {
    if (!commands.ApproveTexts(words[0]))
        throw std::runtime_error(fmt::format("Nothing of {} waits for approval", words[0]));
}

// Each count guards the indexing in its own row: a function that reads words[1] needs 2 here.
constexpr Command Commands[] = {
    {"staff", 2,
     [](Operator& commands, const Words& words) {
         commands.SetStaff(words[0], ReadSwitch(words[1]));
     }},
    {"ban", 2,
     [](Operator& commands, const Words& words) {
         commands.SetBanned(words[0], ReadSwitch(words[1]));
     }},
    {"alert", 2,
     [](Operator& commands, const Words& words) { commands.SendAlert(words[0], words[1]); }},
    {"pending", 0,
     [](Operator& commands, const Words&) { PrintRows(commands.ListPendingTexts()); }},
    {"approve", 1, Approve},
    {"reports", 0, [](Operator& commands, const Words&) { PrintRows(commands.ListReports()); }},
};

}

void RunOperatorCommand(const std::filesystem::path& dataFolder, const Words& words) {
    // There must be at least one word, because front() of an empty vector is undefined.
    const Command* command = std::ranges::find(Commands, words.front(), &Command::name);
    if (command == std::end(Commands))
        throw UsageError(fmt::format("There is no command {}", words.front()));
    // `ban NAME on` leaves {NAME, on}, whose size 2 matches the row.
    const Words arguments(words.begin() + 1, words.end());
    if (arguments.size() != command->argumentCount)
        throw UsageError(
            fmt::format("{} takes {} arguments", command->name, command->argumentCount));

    const std::filesystem::path file = dataFolder / DatabaseFileName;
    if (!Files::Exists(file))
        throw std::runtime_error(fmt::format("No server has run in {}", dataFolder.string()));
    Database database(file);
    const Clock clock;
    Operator commands(database, clock);
    command->run(commands, arguments);
}

}
