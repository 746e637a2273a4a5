// Figures: haunted_house_frame_ratio

#include "bench/frame_ratio.h"
#include "minigames/arcade_runners/haunted_house/application_controller.h"
#include "minigames/arcade_runners/haunted_house/game_controller.h"
#include "minigames/host/mini_game_manager.h"

using namespace Lumtree;
using namespace ArcadeRunners::HauntedHouse;

namespace {

constexpr int Width = 1280;
constexpr int Height = 720;
constexpr int Rounds = 10;
constexpr int FramesInRound = 20;
/// Into the first round, with treats in the air.
constexpr double WarmUpSeconds = 6;

}

int main() {
    Bench::Start start("haunted-house", Width, Height, Rounds, FramesInRound);
    Minigames::MiniGameManager::Initiailize();
    for (int frame = 0; !Minigames::MiniGameManager::Instance(); ++frame) {
        if (frame > 2'000)
            throw std::runtime_error("the minigame manager never came");
        FrameLoop::RunFrames(1);
    }
    // Straight into a game, as a second game begins: no menu, no intro, no tutorial.
    ApplicationController::tutorialHasRun = true;
    Scenes::LoadNow("DRDM_DHDR_GrimboHouse");
    FrameLoop::RunFor(WarmUpSeconds);
    if (!GameController::Current() || !GameController::Current()->IsGameRunning())
        throw std::runtime_error("the catching game never started");
    start.Print("haunted_house_frame_ratio");
}
