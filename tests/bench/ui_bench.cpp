// Figures: ui_frame_ratio ui_moving_frame_ratio

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/gpu/device.h"
#include "engine/runtime/frame_loop.h"

using namespace Engine;

namespace {

constexpr int Width = 1280;
constexpr int Height = 720;
constexpr int Rounds = 12;
constexpr int FramesInRound = 10;

/// Five images and two labels.
constexpr const char* Tile = R"(
rect: fill
components: {Image: {color: panel, radius: 12, outline: 2}}
children:
  - {rect: {anchor: top-left, margin: 4, size: [32, 32]}, components: {Image: {sprite: "emoji:🍎"}}}
  - {rect: {anchor: bottom-left, margin: 6, size: [20, 20]}, components: {Image: {sprite: "emoji:⭐"}}}
  - {rect: {anchor: bottom-right, margin: 8, size: [40, 12]}, components: {Image: {color: ink, radius: 6}}}
  - {rect: {anchor: bottom-right, margin: 10, size: [30, 8]}, components: {Image: {color: grass, radius: 4}}}
  - {rect: {anchor: top-right, margin: 4, size: [80, 30]}, components: {Text: {text: Red apple, size: 15}}}
  - {rect: {anchor: bottom-left, at: [28, 4], size: [44, 22]}, components: {Text: {text: "1,250", size: 14}}}
)";
constexpr int TileCount = 100;

/// A screen of its own, drawn into a texture on demand.
class Bench {
public:
    // The text is spliced into the Canvas's own flow mapping, so it must be bare "Name: {...}"
    // entries without outer braces. The doubled braces are fmt's escape for single ones.
    explicit Bench(std::string_view components) {
        const Ref<SceneObject> root = Instantiate(Template::Parse(fmt::format(R"(
children:
  - {{name: Eye, components: {{Camera: {{enabled: false, clear: Color}}}}}}
  - {{name: Screen, rect: fill, components: {{Canvas: {{mode: Camera, camera: $Eye}}, {}}}}})",
                                                                              components)));
        m_Screen = root->FindChild("Screen");
        m_Camera = root->GetComponentInChildren<Camera>();
        // The camera is disabled in the template, so Measure has to call Render itself; the
        // texture fixes the drawn size at 1280 by 720.
        m_Camera->SetTarget(RenderTexture::Create(Width, Height));
    }

    Ref<SceneObject> GetScreen() const { return m_Screen; }

    /// Seconds for a frame. `change` comes before each.
    double Measure(const std::function<void()>& change = [] {}) const {
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < FramesInRound; ++frame) {
            change();
            FrameLoop::RunFrames(1);
            m_Camera->Render();
            // Called inside the timed loop, so that the time it takes belongs to the frame just
            // rendered.
            Gpu::Finish();
        }
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        // A mean over the ten frames of a round; main then keeps the smallest mean of twelve
        // rounds.
        return taken.count() / FramesInRound;
    }

private:
    Ref<SceneObject> m_Screen;
    Ref<Camera> m_Camera;
};

}

int main() {
    // The yardstick: a screen with a single image, by whose frame time both figures are divided.
    const Bench empty("Image: {sprite: shapes/glow}");
    // Ten columns need 10 * 122 + 9 * 5 = 1265 units and ten rows 10 * 66 + 9 * 5 = 705, so at one
    // unit a pixel the hundred tiles just fit 1280 by 720. Changing the cell size, the spacing or
    // TileCount upsets that.
    const Bench full("GridLayout: {cellSize: [122, 66], spacing: 5}");
    const Ref<Template> tile = Template::Parse(Tile);
    for (int i = 0; i < TileCount; ++i)
        Instantiate(tile, full.GetScreen());
    // The turn adds up from frame to frame and is never undone. The still measurement of a later
    // round therefore draws the tile tilted, but unchanged between its frames.
    const auto turnOneTile = [&] { full.GetScreen()->GetChild(0)->Rotate({0, 0, 1}); };

    // Taking turns and keeping the best of each leaves out what else the machine is doing.
    double emptyFrame = Math::Infinity, stillFrame = Math::Infinity, movingFrame = Math::Infinity;
    for (int round = 0; round < Rounds; ++round) {
        emptyFrame = std::min(emptyFrame, empty.Measure());
        stillFrame = std::min(stillFrame, full.Measure());
        movingFrame = std::min(movingFrame, full.Measure(turnOneTile));
    }
    // Ratios lessen the effect of the machine's speed: 3 ms against an empty 1.5 ms prints 2.00.
    fmt::print("ui_frame_ratio {:.2f} x\n", stillFrame / emptyFrame);
    fmt::print("ui_moving_frame_ratio {:.2f} x\n", movingFrame / emptyFrame);
}
