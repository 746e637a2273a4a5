#pragma once

// What the frame figures of the games share: an empty frame to measure against, and the best of
// several rounds of frames drawn by the main camera, which leaves out what else the machine does.

#include "engine/render/camera.h"
#include "engine/render/gpu/device.h"
#include "engine/render/quality.h"
#include "engine/runtime/frame_loop.h"

namespace Lumtree::Bench {

/// The empty frame: one full-screen quad.
inline constexpr const char* OneQuad = R"(
tag: MainCamera
components: {Camera: {orthographic: true, clear: Color, near: -1}, SpriteRenderer: {sprite: shapes/glow, size: [18, 10]}})";

inline double BestFrameMilliseconds(int rounds, int frames) {
    double best = Math::Infinity;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < frames; ++frame) {
            FrameLoop::RunFrames(1);
            Camera::Main()->Render();
            Gpu::Finish();
        }
        best = std::min(best, std::chrono::duration<double, std::milli>(
                                  std::chrono::steady_clock::now() - start)
                                      .count() /
                                  frames);
    }
    return best;
}

/// Starts the game on a data folder of its own at Low quality, in a window of that size, and
/// measures the empty frame. `Finish` takes the folder away again.
struct Start {
    std::filesystem::path data;
    double emptyFrame = 0;

    Start(std::string_view name, int width, int height, int rounds, int frames) {
        Log::StopPrinting();
        Random::Seed(1);
        data = std::filesystem::temp_directory_path() / fmt::format("{}-bench-{}", name, getpid());
        Application::SetDataFolder(data);
        Screen::SetSize(width, height);
        Application::Start();
        Quality::SetLevel(0);
        Instantiate(Template::Parse(OneQuad));
        Camera::Main()->SetTarget(RenderTexture::Create(width, height));
        emptyFrame = BestFrameMilliseconds(rounds, frames);
    }

    void Finish() const {
        Application::ShutDown();
        std::filesystem::remove_all(data);
    }
};

}
