// Figures: empty_frame_ms island_low_ratio island_high_ratio island_ultra_ratio

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/gpu/device.h"
#include "engine/render/quality.h"
#include "engine/runtime/frame_loop.h"

using namespace Engine;

namespace {

constexpr int Width = 1280;
constexpr int Height = 720;
constexpr int Frames = 120;

// The camera and the sprite share one object, so the quad lies at distance zero; the near plane at
// -1 keeps it in view.
constexpr const char* OneQuad = R"(
components: {Camera: {orthographic: true, clear: Color, near: -1}, SpriteRenderer: {sprite: shapes/glow, size: [18, 10]}})";

/// Five islands and some 50,000 triangles, from where a player would see them.
constexpr const char* Islands = R"(
children:
  - {position: [0, 8, -14], rotation: [28, 0, 0], components: {Camera: {fieldOfView: 50}}}
  - {components: &island {MeshRenderer: {mesh: world/nature/sample_island}}}
  - {position: [-17, -1, 12], components: *island}
  - {position: [17, -1, 12], components: *island}
  - {position: [-9, -2, 30], components: *island}
  - {position: [12, -2, 32], components: *island})";

/// The best frame, which leaves out what else the machine is doing.
double FrameMilliseconds(const char* scene) {
    const Ref<SceneObject> root = Instantiate(Template::Parse(scene));
    const Ref<Camera> camera = root->GetComponentInChildren<Camera>();
    camera->SetTarget(RenderTexture::Create(Width, Height));
    // An hour is only a starting value that the first frame is sure to beat.
    std::chrono::duration<double, std::milli> best = std::chrono::hours(1);
    for (int frame = 0; frame < Frames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        FrameLoop::RunFrames(1);
        camera->Render();
        // Waits for the GPU, so the time covers the drawing itself and not just the handing over
        // of commands.
        Gpu::Finish();
        best = std::min<decltype(best)>(best, std::chrono::steady_clock::now() - start);
    }
    // Removes the scene at once, so that it adds nothing to the next one measured.
    DestroyNow(root);
    return best.count();
}

}

int main() {
    // Measured once, before any level is set, and shared by all three ratios.
    const double empty = FrameMilliseconds(OneQuad);
    fmt::print("empty_frame_ms {:.2f} ms\n", empty);
    for (const auto& [name, level] : {std::pair("low", 0), {"high", 2}, {"ultra", 3}}) {
        Quality::SetLevel(level);
        // With an empty frame of 0.50 ms and islands at 6.00 ms this prints 12.0 x.
        fmt::print("island_{}_ratio {:.1f} x\n", name, FrameMilliseconds(Islands) / empty);
    }
}
