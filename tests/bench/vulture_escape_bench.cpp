// Figures: vulture_escape_frame_ratio

#include "bench/frame_ratio.h"
#include "bench/minigame_frame.h"
#include "engine/input/input_feed.h"
#include "minigames/arcade_runners/vulture_escape/coordinator.h"
#include "minigames/arcade_runners/vulture_escape/mini_game_controller.h"

using namespace Lumtree;
using namespace ArcadeRunners::Vulture;

namespace {

constexpr int Width = 1280;
constexpr int Height = 720;
constexpr int Rounds = 10;
constexpr int FramesInRound = 20;
/// Running into the second block, with the vultures throwing overhead.
constexpr double RunSeconds = 6;

}

int main() {
    Bench::Start start("vulture-escape", Width, Height, Rounds, FramesInRound);
    Bench::StartUntilLevel(MiniGameController::StartScene, MiniGameController::LevelScene);
    // The key goes down only once the level has been reached, and no release follows before the
    // measurement.
    InputFeed::PressKey(Key::Right);
    FrameLoop::RunFor(RunSeconds);
    // The coordinator is checked before its player is asked for, as the second test goes through
    // it. The throw is uncaught, so a run without a hero fails visibly and prints no ratio that
    // could be taken for a real one.
    if (!VultureCoordinator::Instance() || !VultureCoordinator::Instance()->GetCurrentPlayer())
        throw std::runtime_error("the vulture escape's hero never came");
    start.Print("vulture_escape_frame_ratio");
}
