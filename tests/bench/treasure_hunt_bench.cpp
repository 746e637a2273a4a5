// Figures: treasure_hunt_frame_ratio

#include "bench/frame_ratio.h"
#include "bench/minigame_frame.h"
#include "engine/input/input_feed.h"
#include "minigames/arcade_runners/treasure_hunt/frame.h"
#include "minigames/framework/platformer/level_manager.h"

using namespace Lumtree;
using namespace ArcadeRunners::TreasureHunt;

namespace {

constexpr int Width = 1280;
constexpr int Height = 720;
constexpr int Rounds = 10;
constexpr int FramesInRound = 20;
/// The level built, its rats about, and the explorer walking with the torch.
constexpr double PlaySeconds = 3;

}

int main() {
    Bench::Start start("treasure-hunt", Width, Height, Rounds, FramesInRound);
    Bench::StartUntilLevel(MiniGameController::StartScene, MiniGameController::LevelScene);
    // No release is sent afterwards, neither during the run-up nor before the figure is printed.
    InputFeed::PressKey(Key::Right);
    FrameLoop::RunFor(PlaySeconds);
    const auto level = Dudu::Platformer::LevelManager::Instance();
    // The missing manager is tested first, since the player list is read through it. Nothing
    // catches the exception, so a level without its explorer ends the program with no figure
    // rather than giving one for an emptier scene.
    if (!level || level->GetPlayers().empty())
        throw std::runtime_error("the treasure hunt's explorer never came");
    start.Print("treasure_hunt_frame_ratio");
}
