// lumtree-drive: the game without a window, on a stepped clock, played by commands.

#include "app/drive/driver.h"
#include "app/drive/navigation_bake.h"
#include "app/launch/launch.h"
#include "engine/base/random.h"
#include "engine/input/input_feed.h"
#include "engine/object/enums.h"
#include "engine/runtime/application.h"
#include "engine/runtime/time.h"

#include <iostream>
#include <unistd.h>

namespace {

using namespace App;
using namespace Engine;

// Written by hand apart from the table in Driver::Run, so a command added there needs its line
// here too.
constexpr std::string_view Summary = R"(Usage: lumtree-drive [OPTION...]
Plays Lumtree without a window. It reads one command a line and answers each with a line of JSON.
Screen points are pixels from the bottom left. A FINGER is 0 to 9, "mouse" or "right".

Commands:
  look                          the scene, and every visible text and tappable thing
  tap|press|move X Y [FINGER]
  release [FINGER]
  wheel NOTCHES
  key NAME [down|up]
  type TEXT
  wait SECONDS [every STEP until WATCH...]
                                in steps, until one of the watches holds after one: "steps"
                                taken and the watch "met" (from 0). With no steps to take, it
                                only looks. A WATCH is
                                  field COMPONENT FIELD[.KEY...] is|atleast JSON
                                  place OBJECT x|y|z is|atleast NUMBER
                                  text PART   an uncovered text that may hold it:
                                              case and runs of spaces aside, or with
                                              a letter beyond ASCII that may read as
                                              ASCII, as a sharp s as "ss"
  get COMPONENT FIELD [OBJECT [N]]
                                a declared field; of the Nth (from 0) that find lists
  find OBJECT|* [COMPONENT]     where objects are, in the world and on the screen
  project X Y Z                 where a world point is on the screen
  resize WxH
  pause on|off                  as when a phone leaves the game and comes back
  hurry on|off                  lets the clock run while web requests are unanswered
  held                          what the program holds: its living things counted by type,
                                "all" and those of the open and kept scenes, "live"; the
                                sounds "playing" there, their "clip", "scene" and whether
                                each "loops"; the "routines" running, counted by the type
                                of their host
  shot FILE.png
  log
  quit)";

DateTime ParseDate(const std::string& text) {
    // Going through Unix seconds gives the date the same form as the default start in Run.
    if (const std::optional<DateTime> date = DateTime::TryParse(text))
        return DateTime::FromUnixSeconds(date->ToUnixSeconds());
    throw UsageError(fmt::format("'{}' is not a date such as 2026-06-15T10:00:00", text));
}

void ChoosePlatform(const std::string& name) {
    const std::optional<PlatformKind> platform = ParseEnum<PlatformKind>(name, true);
    if (!platform)
        throw UsageError(fmt::format("'{}' is not desktop, android or browser", name));
    Application::SetPlatform(*platform);
    // Touch follows the platform, which also settles the pointer of a command that names none:
    // finger 0 on android, the mouse on the other two.
    InputFeed::SetTouchSupported(platform == PlatformKind::Android);
}

void ChooseSize(const std::string& text) {
    const Vector2Int size = ParseSize(text);
    Screen::SetSize(size.x, size.y);
}

/// Keeps the standard output for the replies, and sends whatever else is printed to the log.
FILE* TakeStandardOutput() {
    // The copy must be made before the redirection below. The other way round, it would be a copy
    // of the error output, and the replies would go there.
    FILE* replies = fdopen(dup(STDOUT_FILENO), "w");
    if (!replies)
        throw std::runtime_error("there is no standard output to answer on");
    // From here on, whatever writes to descriptor 1 comes out on the error output, so a stray
    // print cannot break up the JSON.
    dup2(STDERR_FILENO, STDOUT_FILENO);
    return replies;
}

void Run(std::span<char* const> arguments) {
    // Set before the options are read, so that --date replaces it and the start always has a
    // value.
    LaunchSettings settings{.steppedFrom = DateTime::FromUnixSeconds(std::time(nullptr))};
    std::vector<Option> options = settings.GetOptions();
    // The size, seed and platform act as soon as they are read, and so are in place before the
    // game is launched. The date only fills in the settings, which are used later.
    options.insert(
        options.end(),
        {{"--size", "WxH", "the screen's size (default: 1280x720)", ChooseSize},
         {"--seed", "N", "seeds the game's chance",
          [](const std::string& value) { Random::SeedRun(ParseInteger(value)); }},
         {"--date", "DATE", "the UTC moment at which the clock starts (default: now)",
          [&](const std::string& value) { settings.steppedFrom = ParseDate(value); }},
         {"--platform", "KIND", "desktop (the default), android or browser", ChoosePlatform}});
    // The options hold references to this and to the folder below, so both must live until
    // ReadOptions returns.
    bool checksSurvey = false;
    options.push_back(
        {"--check-survey", "",
         "surveys the screen twice for each look and each glance of a text watch, the "
         "second time reading every graphic afresh, and fails where the two answers "
         "differ",
         [&](const std::string&) { checksSurvey = true; }});
    std::filesystem::path bakeInto;
    options.push_back(
        {"--bake-navigation", "DIR",
         "bakes the ground of every scene that walkers find their way on into DIR, as "
         "the build does, and ends",
         [&](const std::string& value) { bakeInto = value; }});
    if (!ReadOptions(Summary, options, arguments))
        return;
    if (!bakeInto.empty()) {
        Log::StopPrinting();
        // Replaces any data folder chosen by an option. The process number keeps two bakes that
        // run at once apart: process 4321 uses lumtree-bake-4321.
        settings.dataFolder =
            std::filesystem::temp_directory_path() / fmt::format("lumtree-bake-{}", getpid());
        {
            // Gone before its folder is, as it writes its settings and saves there as it ends.
            Launch launch(settings);
            launch.Start();
            BakeNavigation(bakeInto);
        }
        std::filesystem::remove_all(settings.dataFolder);
        return;
    }

    // Taken before the launch, so that nothing printed as the game starts is mixed with the
    // replies.
    FILE* replies = TakeStandardOutput();
    // Made before the launch, so that errors logged during the start appear in the first reply. As
    // it is declared first, it also outlives the game and the driver, which keeps a reference to
    // it.
    LogRecord log;
    Launch launch(settings);
    // Set before Start, so that the game already finds the chosen date as it starts.
    Time::SetUtcNow(*settings.steppedFrom);
    launch.Start();

    Driver driver(launch.GetLocalServices(), log, checksSurvey);
    // The quit is tested before the read; otherwise the program would wait for one more line after
    // the game had ended. The end of the input also ends the loop, with no quit command needed.
    for (std::string line; !Application::IsQuitting() && std::getline(std::cin, line);) {
        fmt::print(replies, "{}\n", driver.Answer(line));
        // A stream into a pipe is normally buffered in full. Without the flush, a caller that
        // waits for each reply before it sends the next command would wait forever.
        std::fflush(replies);
    }
}

}

int main(int argc, char** argv) {
    // Skips the program's own name, so Run sees only the options.
    return RunProgram("lumtree-drive", [&] { Run({argv + 1, argv + argc}); });
}
