#include "engine/render/rendering.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/camera/blit.h"
#include "engine/render/camera/camera_effect.h"
#include "engine/render/camera/scene_pass.h"
#include "engine/render/draw_list.h"
#include "engine/render/gpu/image.h"
#include "engine/render/material/surface_painter.h"
#include "engine/render/quality.h"

#include <malloc.h>

namespace Engine::Rendering {

namespace {

using Kind = Gpu::Target::Kind;

/// What shows where no camera draws.
constexpr Color Backdrop = Color::FromRgb(0x33305A);
constexpr size_t KeptScratchTargets = 6;
/// Larger textures are for printing, where multisampling would only cost memory.
constexpr int LargestMultisampledSide = 2560;
/// Of each frame, for readying the drawing for new quality settings while the old ones show.
constexpr std::chrono::milliseconds WarmUpLength(8);

struct Hooks {
    std::vector<void (*)()> preparations;
    std::vector<void (*)(DrawList&)> collectors;
    std::multimap<int, void (*)()> overlays;
};

Hooks& GetHooks() {
    static Hooks hooks;
    return hooks;
}

using Scratch = std::shared_ptr<Gpu::Target>;

/// A target that nobody else holds. Its contents are left over from its last use.
Scratch BorrowTarget(int width, int height, Kind kind = Kind::Plain) {
    static std::deque<Scratch> kept;
    const auto found = std::ranges::find_if(kept, [&](const Scratch& target) {
        return target.use_count() == 1 && target->GetWidth() == width &&
               target->GetHeight() == height && target->GetKind() == kind;
    });
    if (found != kept.end())
        return *found;
    if (kept.size() == KeptScratchTargets)
        kept.pop_front();
    return kept.emplace_back(std::make_shared<Gpu::Target>(width, height, kind));
}

void DrawScene(Camera& camera) {
    DrawList list(camera);
    for (const auto collect : GetHooks().collectors)
        Guarded([&] { collect(list); });
    DrawScenePass(list);
}

Scratch DrawSceneAside(Camera& camera, int width, int height, bool isMultisampled) {
    const Scratch drawn =
        BorrowTarget(width, height, isMultisampled ? Kind::Multisampled : Kind::Plain);
    const Gpu::TargetScope scope(*drawn);
    Gpu::ClearColor(Color::Clear);
    Gpu::ClearDepthAndStencil();
    DrawScene(camera);
    if (!isMultisampled)
        return drawn;
    const Scratch resolved = BorrowTarget(width, height);
    drawn->ResolveInto(*resolved);
    return resolved;
}

bool Wipes(const Camera& camera) {
    return camera.GetClearMode() == ClearMode::Sky || camera.GetClearMode() == ClearMode::Color;
}

/// `output` is null for the window. During a warm-up, a camera draws only into the places that
/// it wipes when it draws for real.
void DrawCamera(Camera& camera, const Gpu::Target* output, int width, int height, Vector2 scale) {
    const Gpu::PixelRect area = PixelsOf(camera.GetViewport(), width, height);
    const bool isWarmUp = SurfacePainter::WarmUp::GetCurrent();
    const bool wipes = Wipes(camera);
    if (area.width < 1 || area.height < 1 || (isWarmUp && !wipes))
        return;
    const Gpu::TargetScope scope(output, area);
    std::vector<Ref<CameraEffect>> effects = camera.GetComponents<CameraEffect>();
    std::erase_if(effects,
                  [](auto& effect) { return !effect->IsRunning() || !effect->IsShowing(); });

    // Cameras that draw over others show the interface, which should stay sharp.
    if (!wipes)
        scale = Vector2::One;
    const bool isMultisampled = wipes && Quality::GetDrawnSettings().isMultisampled &&
                                std::max(width, height) <= LargestMultisampledSide;
    if (effects.empty() && scale == Vector2::One && !isMultisampled)
        return DrawScene(camera);

    Scratch picture = DrawSceneAside(camera, Math::CeilToInt(area.width * scale.x),
                                     Math::CeilToInt(area.height * scale.y), isMultisampled);
    if (isWarmUp)
        return;
    for (const Ref<CameraEffect>& effect : effects) {
        if (wipes && effect == effects.back())
            return effect->Apply(picture->GetImage());
        const Scratch next = BorrowTarget(picture->GetWidth(), picture->GetHeight());
        const Gpu::TargetScope effectScope(*next);
        effect->Apply(picture->GetImage());
        picture = next;
    }
    Blit(picture->GetImage(), wipes ? Gpu::Blend::Opaque : Gpu::Blend::Alpha);
}

void DrawIntoTexture(Camera& camera) {
    const Gpu::Target& target = camera.GetTarget()->GetTarget();
    DrawCamera(camera, &target, target.GetWidth(), target.GetHeight(), Vector2::One);
}

void Prepare() {
    for (const auto prepare : GetHooks().preparations)
        Guarded(prepare);
}

void DrawCameras(std::span<const Ref<Camera>> cameras, const Gpu::Target* output, int width,
                 int height) {
    for (const Ref<Camera>& camera : cameras) {
        if (camera && camera->GetTarget())
            Guarded([&] { DrawIntoTexture(*camera); });
    }
    for (const Ref<Camera>& camera : cameras) {
        if (camera && !camera->GetTarget())
            Guarded([&] { DrawCamera(*camera, output, width, height, Quality::GetRenderScale()); });
    }
}

/// Before a frame of the window. When the settings in force differ from those that the frame
/// before was drawn with, it readies a little more of what they need, drawing only where the frame
/// wipes, and keeps the frame to the settings before until nothing is left. Returns its
/// milliseconds.
float CatchUp(std::span<const Ref<Camera>> cameras, int width, int height) {
    static std::optional<Quality::Settings> drawnBefore;
    Quality::KeepDrawnSettings(std::nullopt);
    float taken = 0;
    if (drawnBefore && *drawnBefore != Quality::GetSettings()) {
        const auto start = std::chrono::steady_clock::now();
        const SurfacePainter::WarmUp warmUp(WarmUpLength);
        DrawCameras(cameras, nullptr, width, height);
        if (!warmUp.IsComplete())
            Quality::KeepDrawnSettings(drawnBefore);
        else
            // The frames between the two settings freed much in small pieces among what they kept.
            malloc_trim(0);
        taken = std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
    }
    drawnBefore = Quality::GetDrawnSettings();
    // Until the next frame, what is drawn on demand looks like what the window shows, even once the
    // level has changed.
    Quality::KeepDrawnSettings(drawnBefore);
    return taken;
}

/// The window's frame catches up with the settings in force, and a picture is drawn with them at
/// once. Returns the milliseconds spent on catching up.
float DrawFrame(const Gpu::Target* output) {
    Prepare();
    const int width = Screen::GetWidth(), height = Screen::GetHeight();
    const std::vector<Ref<Camera>> cameras = Camera::GetAll();
    const float caughtUp = output ? 0 : CatchUp(cameras, width, height);

    const Gpu::TargetScope scope(output, {0, 0, width, height});
    Gpu::ClearColor(Backdrop);
    Gpu::ClearDepthAndStencil();
    DrawCameras(cameras, output, width, height);
    if (!cameras.empty())
        Gpu::ClearDepthAndStencil();
    for (const auto& [order, draw] : GetHooks().overlays)
        Guarded(draw);
    return caughtUp;
}

}

void DrawToWindow() {
    const auto start = std::chrono::steady_clock::now();
    const float caughtUp = DrawFrame(nullptr);
    Gpu::Finish();
    const std::chrono::duration<float, std::milli> taken = std::chrono::steady_clock::now() - start;
    // What the next settings took to ready says nothing of how fast these draw.
    Quality::ReportFrameDrawTime(taken.count() - caughtUp);
    Quality::ReportFrameWarmingUp(caughtUp > 0);
}

Picture Capture() {
    const Scratch target = BorrowTarget(Screen::GetWidth(), Screen::GetHeight());
    std::optional<Quality::Settings> kept;
    if (Quality::GetDrawnSettings() != Quality::GetSettings())
        kept = Quality::GetDrawnSettings();
    Quality::KeepDrawnSettings(std::nullopt);
    DrawFrame(target.get());
    // The window goes on as it was.
    Quality::KeepDrawnSettings(kept);
    Picture picture = target->Read();
    // A window shows what is see-through over black.
    picture.Premultiply();
    for (Color32& pixel : picture.GetPixels())
        pixel.a = 255;
    return picture;
}

void DrawToTarget(Camera& camera) {
    Prepare();
    DrawIntoTexture(camera);
}

bool AddPreparation(void (*prepare)()) {
    GetHooks().preparations.push_back(prepare);
    return true;
}

bool AddCollector(void (*collect)(DrawList&)) {
    GetHooks().collectors.push_back(collect);
    return true;
}

bool AddOverlay(int order, void (*draw)()) {
    GetHooks().overlays.emplace(order, draw);
    return true;
}

}
