// Figures: letter_grid_frame_ratio word_scramble_frame_ratio memory_cards_frame_ratio
// Figures: tagging_frame_ratio spy_hunt_frame_ratio
//
// The word games at play, each started from its own first screen by taps, as a player starts it,
// and each in a process of its own.

#include "bench/frame_ratio.h"
#include "minigames/host/mini_game_base.h"
#include "minigames/word_puzzles/tagging/game_master.h"

#include <sys/wait.h>
#include <unistd.h>

using namespace Lumtree;

namespace {

constexpr int Width = 1280;
constexpr int Height = 720;
constexpr int FramesInRound = 60;
constexpr int Rounds = 8;
/// A first spy hunt asks the agent whether they are ready before its assignment.
constexpr int FramesForTheQuestion = 600;

struct Game {
    const char* figure;
    const char* scene;
    /// From the game's first screen into play.
    void (*play)();
    /// Play under way: the board dealt, the clock running, the buddies about.
    double playSeconds;
};

void Tap(const char* words) {
    Bench::TapText(words);
}

void PickABuddy() {
    Bench::WaitForText("Who will you tag?");
    Bench::TapObject("Choice 0");
    Bench::TapText("Play");
    Bench::RunUntil([] { return WordPuzzles::Tagging::GameMaster::Current()->GameOn; },
                    "the tagging");
}

/// The agency's room, the hunt's heaviest scene, with the globe and the terminal behind the log
/// book's new assignment: each hunt begins there, and the agent comes back to it between cities.
void TakeAnAssignment() {
    Bench::TapText("Start");
    for (int frame = 0; frame < FramesForTheQuestion && !Bench::FindShownText("New Assignment");
         ++frame) {
        if (Bench::FindShownText("Ready"))
            Bench::TapText("Ready");
        FrameLoop::RunFrames(1);
    }
    Bench::WaitForText("New Assignment");
}

const Game Games[] = {
    {"letter_grid_frame_ratio", "LetterGrid", [] { Tap("Play"); }, 2},
    {"word_scramble_frame_ratio", "WordScramble", [] { Tap("Start"); }, 2},
    {"memory_cards_frame_ratio", "TLMR_MCAR_MemoryCards", [] { Tap("Start"); }, 2},
    {"tagging_frame_ratio", "QTRN_GHOX_TaggingBuddies", PickABuddy, 4},
    {"spy_hunt_frame_ratio", "QVRX_GAM_KXHT_StartScene", TakeAnAssignment, 2},
};

void Measure(const Game& game) {
    const Bench::Start start(game.figure, Width, Height, Rounds, FramesInRound);
    Scenes::LoadNow(game.scene);
    FrameLoop::RunFrames(2);
    Minigames::MiniGameBase::Instance()->LoadGame({});
    game.play();
    FrameLoop::RunFor(game.playSeconds);
    start.PrintWithCanvases(game.figure);
}

}

int main() {
    bool failed = false;
    for (const Game& game : Games) {
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            Measure(game);
            std::fflush(stdout);
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            fmt::print(stderr, "{} was not measured\n", game.figure);
            failed = true;
        }
    }
    return failed ? 1 : 0;
}
