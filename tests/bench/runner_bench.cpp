// Figures: runner_frame_ratio

#include "bench/frame_ratio.h"
#include "minigames/arcade_runners/runner/runner_manager.h"

using namespace Lumtree;

namespace {

constexpr int Width = 1280;
constexpr int Height = 720;
constexpr int Rounds = 12;
constexpr int FramesInRound = 10;
/// Past the opening flight, with the track laid out ahead.
constexpr double WarmUpSeconds = 8;
/// The track that the figure has always been measured on.
constexpr int32_t TrackSeed = 11;

}

int main() {
    Bench::Start start("runner", Width, Height, Rounds, FramesInRound);
    Random::Seed(TrackSeed);
    Scenes::LoadNow("Corvasse");
    FrameLoop::RunFrames(2);
    FindComponent<ArcadeRunners::KRVRunnerManager>()->StartGame();
    FrameLoop::RunFor(WarmUpSeconds);
    Camera::Main()->SetTarget(RenderTexture::Create(Width, Height));
    fmt::print("runner_frame_ratio {:.1f} x\n",
               Bench::BestFrameMilliseconds(Rounds, FramesInRound) / start.emptyFrame);
    start.Finish();
}
