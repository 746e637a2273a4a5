#pragma once

// What the frame figures of the games share: an empty frame to measure against, and the best of
// several rounds of frames drawn by the main camera, which leaves out what else the machine does.

#include "core/quality/quality_adaption.h"
#include "core/quality/vyx_quality.h"
#include "engine/base/files.h"
#include "engine/input/input_feed.h"
#include "engine/render/camera.h"
#include "engine/render/gpu/device.h"
#include "engine/render/material/surface_painter.h"
#include "engine/render/quality.h"
#include "engine/runtime/frame_loop.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/screen_points.h"
#include "engine/ui/text/text.h"
#include "support/test_folder.h"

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

/// Frames that every figure draws before it times any. A player's game has compiled its shaders,
/// made its meshes' coarser copies and merged what stands still long before anyone could look at
/// how fast it draws, so no figure counts that work: the warm-up is at least this many frames,
/// more than still meshes wait before they are merged, and goes on until a whole round of them
/// compiles no program.
inline constexpr int WarmUpFrames = 30;
/// A round that still compiles after this many is timed all the same.
inline constexpr int MostWarmUpRounds = 50;

/// Runs `round`, which runs `roundFrames` frames, as the warm-up above.
inline void WarmUp(const std::function<void()>& round, int roundFrames) {
    for (int rounds = 0, frames = 0; rounds < MostWarmUpRounds; ++rounds, frames += roundFrames) {
        const int64_t linksBefore = Gpu::GetStatistics().links;
        round();
        if (frames + roundFrames >= WarmUpFrames && Gpu::GetStatistics().links == linksBefore)
            return;
    }
}

/// At Low quality, after the warm-up.
inline double BestFrameMilliseconds(int rounds, int frames) {
    HoldLowQuality();
    WarmUp(
        [] {
            FrameLoop::RunFrames(1);
            Camera::Main()->Render();
            Gpu::Finish();
        },
        1);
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

/// Where a text of exactly these words is on screen, if it is.
inline std::optional<Vector2> FindShownText(std::string_view words) {
    for (const ShownGraphic& each : Canvas::GetShownGraphics()) {
        if (const auto text = each.graphic.As<Text>(); text && text->GetPlainText() == words)
            return each.screenRect.Center();
    }
    return std::nullopt;
}

/// Runs frames until a text of exactly these words is on screen, and gives its middle.
inline Vector2 WaitForText(std::string_view words) {
    for (int frame = 0;; ++frame) {
        if (const std::optional<Vector2> point = FindShownText(words))
            return *point;
        if (frame > 20'000)
            throw std::runtime_error(fmt::format("\"{}\" never came", words));
        FrameLoop::RunFrames(1);
    }
}

/// Taps a point of the screen as a player would.
inline void Tap(Vector2 point) {
    InputFeed::MoveMouse(point);
    InputFeed::PressMouse();
    FrameLoop::RunFrames(1);
    InputFeed::ReleaseMouse();
    FrameLoop::RunFrames(1);
}

/// Waits for a text of exactly these words and taps it.
inline void TapText(std::string_view words) {
    Tap(WaitForText(words));
}

/// Taps the middle of the active UI object of that name or path.
inline void TapObject(std::string_view path) {
    const Ref<SceneObject> object = FindObject(path);
    if (!object)
        throw std::runtime_error(fmt::format("no {} to tap", path));
    Tap(ScreenPoints::GetScreenRect(object->GetRect()).Center());
}

/// Puts the screen's canvases into the main camera's picture, which draws only what faces it:
/// just inside its near plane, so that the scene stands behind them as it does behind an overlay.
inline void DrawCanvasesWithMainCamera() {
    const Ref<Camera> camera = Camera::Main();
    for (const Ref<Canvas>& canvas : FindComponents<Canvas>()) {
        if (canvas->IsRootCanvas() && canvas->GetMode() == CanvasMode::Overlay) {
            canvas->SetMode(CanvasMode::Camera);
            canvas->SetCamera(camera);
            canvas->SetPlaneDistance(camera->GetNear() * 1.01f);
        }
    }
}

inline void Draw() {
    Camera::Main()->Render();
    Gpu::Finish();
}

/// Draws the frame of `figure` once more and tells what it drew on the error stream: its draws, its
/// triangles and a sum of its picture's pixels, which are the same from run to run (`./bench
/// --repeat` holds them to it), so that a frame can be compared pixel for pixel before and after a
/// change. With LUMTREE_FRAMES naming a folder, the picture itself goes there as `figure.png`; with
/// LUMTREE_DRAWS set, each mesh drawn follows, the most triangles first, with what drew it.
inline void TellFrame(std::string_view figure) {
    const Gpu::Statistics before = Gpu::GetStatistics();
    std::vector<SurfacePainter::DrawnMesh> meshes;
    SurfacePainter::RecordDraws(&meshes);
    Draw();
    SurfacePainter::RecordDraws(nullptr);
    const int64_t draws = Gpu::GetStatistics().draws - before.draws;
    const int64_t triangles = Gpu::GetStatistics().triangles - before.triangles;
    const Picture picture = Camera::Main()->GetTarget()->GetPicture();
    uint64_t sum = 14695981039346656037ull;
    for (const Color32 pixel : picture.GetPixels()) {
        for (const uint8_t channel : {pixel.r, pixel.g, pixel.b, pixel.a})
            sum = (sum ^ channel) * 1099511628211ull;
    }
    fmt::print(stderr, "{} frame: {} draws, {} triangles, picture {:016x}\n", figure, draws,
               triangles, sum);
    if (std::getenv("LUMTREE_DRAWS")) {
        std::ranges::stable_sort(meshes, std::greater(), &SurfacePainter::DrawnMesh::triangles);
        for (const SurfacePainter::DrawnMesh& mesh : meshes)
            fmt::print(stderr, "{:>8} triangles {:>3} x {:<14} {}{}\n", mesh.triangles, mesh.copies,
                       mesh.material, mesh.what, mesh.isShadow ? " (its shadow)" : "");
    }
    if (const char* folder = std::getenv("LUMTREE_FRAMES"))
        Files::WriteAtomically(std::filesystem::path(folder) / fmt::format("{}.png", figure),
                               picture.EncodePng());
}

/// Starts the game on a data folder of its own, named after `name` and given in `data`, which goes
/// however the run ends (`FolderOfTheRun`), in a window of that size, with the empty frame's scene
/// in place. The whole run draws its chance from `seed`, the parts' streams of their own too (where
/// a player appears, which sound plays, each game's draws as it starts), so that every run draws
/// the same frames.
inline void StartRun(std::string_view name, int width, int height, std::filesystem::path& data,
                     int32_t seed = 1) {
    Log::StopPrinting();
    Random::SeedRun(seed);
    data = FolderOfTheRun(fmt::format("{}-bench", name));
    Application::SetDataFolder(data);
    Screen::SetSize(width, height);
    Application::Start();
    Instantiate(Template::Parse(OneQuad));
}

/// Starts the game as `StartRun` does at Low quality, and measures the empty frame in rounds of
/// the size that the game's figure is measured in.
struct Start {
    std::filesystem::path data;
    double emptyFrame = 0;
    int width;
    int height;
    int rounds;
    int frames;

    Start(std::string_view name, int width, int height, int rounds, int frames, int32_t seed = 1)
        : width(width), height(height), rounds(rounds), frames(frames) {
        StartRun(name, width, height, data, seed);
        Quality::SetLevel(0);
        Camera::Main()->SetTarget(RenderTexture::Create(width, height));
        emptyFrame = BestFrameMilliseconds(rounds, frames);
    }

    void Finish() const { Application::ShutDown(); }

    /// Prints the figure of the scene at play, drawn into a picture of the window's size, tells
    /// its frame and finishes.
    void Print(std::string_view figure) const {
        Camera::Main()->SetTarget(RenderTexture::Create(width, height));
        fmt::print("{} {:.1f} x\n", figure, BestFrameMilliseconds(rounds, frames) / emptyFrame);
        TellFrame(figure);
        Finish();
    }

    /// As `Print`, with the scene's canvases drawn with it.
    void PrintWithCanvases(std::string_view figure) const {
        DrawCanvasesWithMainCamera();
        Print(figure);
    }
};

/// Runs frames until `done` holds; throws when `what` never comes.
template <class Done>
void RunUntil(Done done, std::string_view what) {
    for (int frame = 0; !done(); ++frame) {
        if (frame > 20'000)
            throw std::runtime_error(fmt::format("{} never came", what));
        FrameLoop::RunFrames(1);
    }
}

}
