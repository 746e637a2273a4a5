// Figures: vulture_escape_frame_ratio

#include "bench/frame_ratio.h"
#include "engine/input/input_feed.h"
#include "minigames/arcade_runners/vulture_escape/coordinator.h"
#include "minigames/arcade_runners/vulture_escape/mini_game_controller.h"
#include "minigames/host/mini_game_base.h"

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
    Scenes::LoadNow(MiniGameController::StartScene);
    FrameLoop::RunFrames(2);
    Minigames::MiniGameBase::Instance()->StartGame();
    for (int frame = 0;
         Scenes::GetActive()->GetName() != MiniGameController::LevelScene || Scenes::IsLoading();
         ++frame) {
        if (frame > 2'000)
            throw std::runtime_error("the vulture escape's level never came");
        FrameLoop::RunFrames(1);
    }
    InputFeed::PressKey(Key::Right);
    FrameLoop::RunFor(RunSeconds);
    if (!VultureCoordinator::Instance() || !VultureCoordinator::Instance()->GetCurrentPlayer())
        throw std::runtime_error("the vulture escape's hero never came");
    Camera::Main()->SetTarget(RenderTexture::Create(Width, Height));
    fmt::print("vulture_escape_frame_ratio {:.1f} x\n",
               Bench::BestFrameMilliseconds(Rounds, FramesInRound) / start.emptyFrame);
    start.Finish();
}
