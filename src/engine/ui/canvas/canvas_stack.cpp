#include "engine/ui/canvas/canvas_stack.h"

#include "engine/render/camera.h"
#include "engine/render/camera/scene_pass.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/rendering.h"
#include "engine/runtime/application.h"
#include "engine/runtime/frame_loop.h"
#include "engine/ui/canvas/canvas_painter.h"

namespace Engine {

namespace {

constexpr int OverlayOrder = 0;
/// How far before or behind the screen a turned overlay may reach, in pixels.
constexpr float OverlayDepth = 100000;

std::vector<Ref<Canvas>> canvases;

/// Later is further in front.
auto GetRank(const Canvas& canvas) {
    const Ref<Camera> camera = canvas.GetViewCamera();
    if (!camera)
        return std::tuple(Math::Infinity, SortingLayer::Default, canvas.GetSortingOrder(), 0.0f);
    const float distance = camera->WorldToViewportPoint(canvas.GetObject()->GetPosition()).z;
    return std::tuple(camera->GetDepth(), canvas.GetSortingLayer(), canvas.GetSortingOrder(),
                      -distance);
}

bool IsSeenBy(const Canvas& canvas, const Camera& camera) {
    if (canvas.GetMode() == CanvasMode::World)
        return camera.GetLayers().Contains(canvas.GetObject()->GetLayer());
    return !canvas.IsOverlay() && canvas.GetCamera() == &camera;
}

bool IsOnScreen(const Canvas& canvas) {
    const Ref<Camera> camera = canvas.GetViewCamera();
    return canvas.IsOverlay() ||
           (camera && camera->IsRunning() && !camera->GetTarget() && IsSeenBy(canvas, *camera));
}

/// The running sprites, lines and particles among its graphics.
std::vector<Ref<Renderer>> GetFlatRenderersUnder(const Canvas& canvas) {
    std::vector<Ref<Renderer>> renderers = canvas.GetComponentsInChildren<Renderer>();
    std::erase_if(renderers, [](const Ref<Renderer>& renderer) {
        return !renderer->IsRunning() || renderer.As<MeshRenderer>();
    });
    return renderers;
}

void ClaimOverlayRenderers() {
    std::vector<Ref<Renderer>> claimed;
    for (const Ref<Canvas>& canvas : canvases) {
        if (canvas->IsRootCanvas() && canvas->IsOverlay())
            std::ranges::copy(GetFlatRenderersUnder(*canvas), std::back_inserter(claimed));
    }
    Renderer::SetOnOverlays(claimed);
}

}

void CanvasStack::Add(Ref<Canvas> canvas) {
    canvases.push_back(canvas);
}

void CanvasStack::Remove(Ref<Canvas> canvas) {
    std::erase(canvases, canvas);
}

void CanvasStack::FitAll() {
    for (size_t i = 0; i < canvases.size(); ++i)
        canvases[i]->Fit();
}

std::vector<Ref<Canvas>> CanvasStack::GetSelfSorting() {
    std::vector<Ref<Canvas>> found;
    for (const Ref<Canvas>& canvas : canvases) {
        Ref<Canvas> hidden = canvas;
        while (hidden && hidden->IsRunning() && !hidden->IsDoomed())
            hidden = hidden->GetOuterCanvas();
        if (!hidden && canvas->GetSortingCanvas() == canvas)
            found.push_back(canvas);
    }
    return found;
}

std::vector<Ref<Canvas>> CanvasStack::GetOnScreen() {
    std::vector<Ref<Canvas>> found = GetSelfSorting();
    std::erase_if(found, [](Ref<Canvas> canvas) { return !IsOnScreen(*canvas); });
    std::ranges::stable_sort(found, {}, [](Ref<Canvas> canvas) { return GetRank(*canvas); });
    return found;
}

void CanvasStack::Paint(Canvas& canvas, const Matrix4& worldToClipSpace) {
    if (!canvas.m_Painter)
        canvas.m_Painter = std::make_unique<CanvasPainter>();
    canvas.m_Painter->Paint(canvas, worldToClipSpace,
                            canvas.IsOverlay() ? Gpu::DepthTest::Off : Gpu::DepthTest::Nearer);
}

void CanvasStack::Collect(DrawList& list) {
    const View& view = list.GetView();
    for (const Ref<Canvas>& canvas : GetSelfSorting()) {
        if (!IsSeenBy(*canvas, *view.camera))
            continue;
        list.AddCustom(*canvas->GetObject(), {canvas->m_SortingLayer, canvas->m_SortingOrder},
                       canvas->GetRootCanvas()->GetObject()->GetPosition(),
                       [canvas, toClip = view.worldToClip] { Paint(*canvas, toClip); });
    }
}

void CanvasStack::DrawOverlays() {
    const Vector2 size = Screen::GetSize();
    const Matrix4 toClip = Matrix4::Orthographic(0, size.x, 0, size.y, -OverlayDepth, OverlayDepth);
    for (const Ref<Canvas>& canvas : GetOnScreen()) {
        if (!canvas->IsOverlay())
            continue;
        DrawList list(toClip);
        list.AddCustom(*canvas->GetObject(), {}, {}, [&] { Paint(*canvas, toClip); });
        for (const Ref<Renderer>& renderer : GetFlatRenderersUnder(*canvas)) {
            const Ref<Canvas> nearest = renderer->GetComponentInParent<Canvas>();
            if (nearest->IsRunning() && nearest->GetSortingCanvas() == canvas)
                renderer->Submit(list);
        }
        DrawOverlayPass(list);
    }
}

void Canvas::UpdateAll() {
    CanvasStack::FitAll();
    Layout::Update();
}

LUM_FRAME_STEP(Layout, &Canvas::UpdateAll)
LUM_AT_LOAD(Rendering::AddPreparation(&Canvas::UpdateAll))
LUM_AT_LOAD(Rendering::AddPreparation(&ClaimOverlayRenderers))
LUM_AT_LOAD(Rendering::AddCollector(&CanvasStack::Collect))
LUM_AT_LOAD(Rendering::AddOverlay(OverlayOrder, &CanvasStack::DrawOverlays))

}
