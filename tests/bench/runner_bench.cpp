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
/// The run's seed, from which the first run draws its track.
constexpr int32_t TrackSeed = 11;

}

int main() {
    const Bench::Start start("runner", Width, Height, Rounds, FramesInRound, TrackSeed);
    Scenes::LoadNow("Corvasse");
    FrameLoop::RunFrames(2);
    FindComponent<ArcadeRunners::KRVRunnerManager>()->StartGame();
    FrameLoop::RunFor(WarmUpSeconds);
    start.Print("runner_frame_ratio");
}
