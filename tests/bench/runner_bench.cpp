// Figures: runner_frame_ratio

#include "engine/render/camera.h"
#include "engine/render/gpu/device.h"
#include "engine/render/quality.h"
#include "engine/runtime/frame_loop.h"
#include "minigames/arcade_runners/runner/runner_manager.h"

using namespace Lumtree;

namespace {

constexpr int Width = 1280;
constexpr int Height = 720;
constexpr int Rounds = 12;
constexpr int FramesInRound = 10;
/// Past the opening flight, with the track laid out ahead.
constexpr double WarmUpSeconds = 8;

constexpr const char* OneQuad = R"(
tag: MainCamera
components: {Camera: {orthographic: true, clear: Color, near: -1}, SpriteRenderer: {sprite: shapes/glow, size: [18, 10]}})";

/// The best of a few rounds of frames, which leaves out what else the machine is doing.
double FrameSeconds() {
    double best = Math::Infinity;
    for (int round = 0; round < Rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < FramesInRound; ++frame) {
            FrameLoop::RunFrames(1);
            Camera::Main()->Render();
            Gpu::Finish();
        }
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        best = std::min(best, taken.count() / FramesInRound);
    }
    return best;
}

}

int main() {
    Log::StopPrinting();
    Random::Seed(11);
    Application::SetDataFolder(std::filesystem::temp_directory_path() /
                               fmt::format("runner-bench-{}", getpid()));
    Screen::SetSize(Width, Height);
    Application::Start();
    Quality::SetLevel(0);
    Instantiate(Template::Parse(OneQuad));
    Camera::Main()->SetTarget(RenderTexture::Create(Width, Height));
    const double empty = FrameSeconds();

    Scenes::LoadNow("Corvasse");
    FrameLoop::RunFrames(2);
    FindComponent<ArcadeRunners::KRVRunnerManager>()->StartGame();
    FrameLoop::RunFor(WarmUpSeconds);
    Camera::Main()->SetTarget(RenderTexture::Create(Width, Height));
    fmt::print("runner_frame_ratio {:.1f} x\n", FrameSeconds() / empty);
    Application::ShutDown();
}
