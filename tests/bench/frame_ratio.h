#pragma once

// What the frame figures of the games share: an empty frame to measure against, and the best of
// several rounds of frames drawn by the main camera, which leaves out what else the machine does.

#include "core/quality/quality_adaption.h"
#include "core/quality/vyx_quality.h"
#include "engine/input/input_feed.h"
#include "engine/render/camera.h"
#include "engine/render/gpu/device.h"
#include "engine/render/quality.h"
#include "engine/runtime/frame_loop.h"

namespace Lumtree::Bench {

/// The empty frame: one full-screen quad.
inline constexpr const char* OneQuad = R"(
tag: MainCamera
components: {Camera: {orthographic: true, clear: Color, near: -1}, SpriteRenderer: {sprite: shapes/glow, size: [18, 10]}})";

/// The device's quality picker comes with each scene and moves the level and the resolution by the
/// rate of frames, which here are never shown, and so up to the highest: it is stopped, and Low
/// held at full resolution, with the shader detail that Low has in play.
inline void HoldLowQuality() {
    for (const Ref<Core::QualityAdaption>& adaption :
         FindComponents<Core::QualityAdaption>(Search::WithInactive))
        adaption->SetEnabled(false);
    for (const Ref<Core::vyxDRR>& scaler : FindComponents<Core::vyxDRR>(Search::WithInactive))
        scaler->SetEnabled(false);
    Quality::SetRenderScale(Vector2::One);
    if (Quality::GetLevel() == 0)
        return;
    Quality::SetLevel(0);
    const Ref<Core::ShaderLODSettings> shaders = FindComponent<Core::ShaderLODSettings>();
    if (shaders && !shaders->m_ShaderQualityLOD.empty())
        Quality::SetShaderDetailLimit(shaders->m_ShaderQualityLOD.front());
}

/// At Low quality.
inline double BestFrameMilliseconds(int rounds, int frames) {
    HoldLowQuality();
    // A change of level readies its shaders over the next frames.
    FrameLoop::RunFrames(2);
    Camera::Main()->Render();
    Gpu::Finish();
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

/// Runs frames, with a tap of `key` every `every` frames, until `done` holds: past a game's
/// help cards and start messages. Throws when `what` never comes.
template <class Done>
void PressUntil(Key key, int every, Done done, std::string_view what) {
    for (int frame = 0; !done(); ++frame) {
        if (frame > 20'000)
            throw std::runtime_error(fmt::format("{} never came", what));
        if (frame % every == 0)
            InputFeed::PressKey(key);
        else if (frame % every == 1)
            InputFeed::ReleaseKey(key);
        FrameLoop::RunFrames(1);
    }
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
