/*
 * Keeps the one list of canvases and turns it into a drawing order and into draws. The canvases
 * are fitted and laid out before rendering; then Collect adds those that a camera sees to its draw
 * list, from which they come back through InView in runs, and the overlays are painted one after
 * another, each in a pass of its own. GetRank gives the order and the place in the list settles
 * ties, so moving a canvas in the list can change what is in front.
 */
#include "engine/ui/canvas/canvas_stack.h"

#include "engine/render/camera.h"
#include "engine/render/camera/scene_pass.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/rendering.h"
#include "engine/render/sorting.h"
#include "engine/runtime/application.h"
#include "engine/runtime/frame_loop.h"
#include "engine/ui/canvas/canvas_contents.h"
#include "engine/ui/canvas/canvas_painter.h"

namespace Engine {

namespace {

constexpr int OverlayOrder = 0;
/// How far before or behind the screen a turned overlay may reach, in pixels.
constexpr float OverlayDepth = 100000;

std::vector<Ref<Canvas>> canvases;

/// Later is further in front, as the screen is drawn: the cameras one after another, in the order
/// of `cameras`, and the overlays after them all; in one camera's view by sorting layer and order,
/// and then from far to near, as the camera sorts what it draws, where a canvas inside another
/// stands where its outermost one does, and one inside sorting groups is sorted where they stand,
/// from the outermost in. One that stands over another is ranked as that one.
auto GetRank(const Canvas& sorting, std::span<const Ref<Camera>> cameras) {
    const Canvas& canvas = *sorting.GetPlacingCanvas();
    // A canvas without a view camera gets the largest number, which is above the index of any
    // camera.
    constexpr size_t OverOverlays = std::numeric_limits<size_t>::max();
    using Place = std::tuple<SortingLayer, int, float>;
    const Ref<Camera> camera = canvas.GetViewCamera();
    if (!camera)
        return std::pair(OverOverlays,
                         std::vector{Place(SortingLayer::Default, canvas.GetSortingOrder(), 0.0f)});
    const SceneObject& eye = *camera->GetObject();
    // The negative of the depth along the camera's view: 10 units ahead gives -10 and 3 units
    // ahead gives -3, so the nearer one ranks higher and is drawn later.
    const auto nearness = [&](Vector3 place) {
        return -Vector3::Dot(place - eye.GetPosition(), eye.GetForward());
    };
    // Vectors compare entry by entry, so a group decides before the canvas's own order does. On
    // one layer, a canvas of order 9 in a group of order 2 ranks below a canvas of order 3 outside
    // any group, because 2 is compared with 3 first.
    std::vector<Place> places;
    for (const SortingGroup* group : SortingGroup::Around(*canvas.GetObject()))
        places.emplace_back(group->GetSortingLayer(), group->GetSortingOrder(),
                            nearness(group->GetObject()->GetPosition()));
    places.emplace_back(canvas.GetSortingLayer(), canvas.GetSortingOrder(),
                        nearness(canvas.GetRootCanvas()->GetObject()->GetPosition()));
    return std::pair(size_t(std::ranges::find(cameras, camera) - cameras.begin()),
                     std::move(places));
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

Gpu::DepthTest GetDepthTest(const Canvas& canvas) {
    return canvas.IsOverlay() || canvas.DrawsOverTheWorld() ? Gpu::DepthTest::Off
                                                            : Gpu::DepthTest::Nearer;
}

// Starts from root overlays only, since the search below a root already reaches the canvases
// inside it, and a nested overlay would add its renderers a second time.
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

// Those that stay and those that move each keep their relative order. With A, B, C, D in the list
// and C standing on B, placing A over B gives B, C, A, D. If `under` is not among those that stay,
// the moved ones go to the end.
void CanvasStack::PlaceOver(const Canvas& canvas, const Canvas& under) {
    std::vector<Ref<Canvas>> staying;
    std::vector<Ref<Canvas>> moving;
    for (const Ref<Canvas>& other : canvases)
        (other == &canvas || other->StandsOn(canvas) ? moving : staying).push_back(other);
    auto at = std::ranges::find(staying, Ref<Canvas>::FromId(under.GetObjectId()));
    if (at != staying.end())
        ++at;
    while (at != staying.end() && (*at)->StandsOn(under))
        ++at;
    staying.insert(at, moving.begin(), moving.end());
    canvases = std::move(staying);
}

void CanvasStack::FitAll() {
    for (size_t i = 0; i < canvases.size(); ++i)
        canvases[i]->Fit();
}

std::vector<Ref<Canvas>> CanvasStack::GetSelfSorting(bool inWorld) {
    std::vector<Ref<Canvas>> found;
    for (const Ref<Canvas>& canvas : canvases) {
        if (!inWorld && canvas->GetMode() == CanvasMode::World)
            continue;
        // Climbs outwards and stops at the first canvas that is not running or is doomed. Ending
        // with none means that the whole chain is live; one that fails hides all the canvases
        // inside it.
        Ref<Canvas> hidden = canvas;
        while (hidden && hidden->IsRunning() && !hidden->IsDoomed())
            hidden = hidden->GetOuterCanvas();
        if (!hidden && canvas->GetSortingCanvas() == canvas)
            found.push_back(canvas);
    }
    return found;
}

std::vector<Ref<Canvas>> CanvasStack::GetOnScreen(bool inWorld) {
    // Each canvas is ranked once, not at every comparison: a rank climbs to the root canvas.
    const std::vector<Ref<Camera>> cameras = Camera::GetAll();
    std::vector<std::pair<decltype(GetRank(std::declval<const Canvas&>(), cameras)), Ref<Canvas>>>
        ranked;
    for (const Ref<Canvas>& canvas : FindOnScreen(inWorld))
        ranked.emplace_back(GetRank(*canvas, cameras), canvas);
    // Compares the ranks alone and sorts stably, so that canvases of equal rank stay in the order
    // of the list, which IsDrawnOver goes by as well.
    std::ranges::stable_sort(ranked, {}, [](const auto& entry) { return entry.first; });
    std::vector<Ref<Canvas>> found;
    found.reserve(ranked.size());
    for (const auto& [rank, canvas] : ranked)
        found.push_back(canvas);
    return found;
}

std::vector<Ref<Canvas>> CanvasStack::FindOnScreen(bool inWorld) {
    std::vector<Ref<Canvas>> found = GetSelfSorting(inWorld);
    std::erase_if(found, [](const Ref<Canvas>& canvas) { return !IsOnScreen(*canvas); });
    return found;
}

/// The canvases in one camera's view, which it draws in runs of neighbours in the order.
class CanvasStack::InView final : public RunPainter {
public:
    explicit InView(const Matrix4& worldToClipSpace) : m_WorldToClipSpace(worldToClipSpace) {}

    size_t Add(Ref<Canvas> canvas) {
        m_Canvases.push_back(canvas);
        return m_Canvases.size() - 1;
    }

    // The items are numbers that Add gave out. A reference that is empty by now is left out,
    // because PaintRun dereferences each one.
    void DrawRun(std::span<const size_t> items) override {
        std::vector<Ref<Canvas>> run;
        for (const size_t item : items) {
            if (m_Canvases[item])
                run.push_back(m_Canvases[item]);
        }
        PaintRun(run, m_WorldToClipSpace);
    }

private:
    // A copy, since the draw list's items share this object and may use it after Collect has
    // returned.
    Matrix4 m_WorldToClipSpace;
    std::vector<Ref<Canvas>> m_Canvases;
};

CanvasPainter& CanvasStack::GetPainter(Canvas& canvas) {
    if (!canvas.m_Painter)
        canvas.m_Painter = std::make_unique<CanvasPainter>();
    return *canvas.m_Painter;
}

const CanvasContents& CanvasStack::GetContents(Canvas& canvas) {
    return canvas.m_Kept->Get(canvas);
}

void CanvasStack::Paint(Canvas& canvas, const Matrix4& worldToClipSpace) {
    GetPainter(canvas).Paint(canvas, worldToClipSpace, GetDepthTest(canvas));
}

// Cuts the run at the first pair of neighbours that differ in depth test and handles the two sides
// in turn, so the order from back to front holds. Off, Off, Nearer, Off is drawn as two, one and
// one.
void CanvasStack::PaintRun(std::span<const Ref<Canvas>> canvases, const Matrix4& worldToClipSpace) {
    // Those that test the depth alike are drawn together.
    if (const auto parted = std::ranges::adjacent_find(
            canvases, std::not_equal_to(),
            [](const Ref<Canvas>& canvas) { return GetDepthTest(*canvas); });
        parted != canvases.end()) {
        const size_t split = size_t(parted - canvases.begin()) + 1;
        PaintRun(canvases.first(split), worldToClipSpace);
        PaintRun(canvases.subspan(split), worldToClipSpace);
        return;
    }
    if (canvases.size() <= 1) {
        for (const Ref<Canvas>& canvas : canvases)
            Paint(*canvas, worldToClipSpace);
        return;
    }
    std::vector<UiRunBatcher::Part> parts;
    for (const Ref<Canvas>& canvas : canvases)
        parts.push_back(
            {&GetPainter(*canvas).Update(*canvas), canvas->GetObject()->GetWorldMatrix()});
    // The joined triangles are kept with the first canvas, so a later run with the same head and
    // contents finds them again.
    Canvas& head = *canvases.front();
    GetPainter(head).GetRunBatcher().Draw(parts, worldToClipSpace, GetDepthTest(head));
}

void CanvasStack::Collect(DrawList& list) {
    const View& view = list.GetView();
    const auto inView = std::make_shared<InView>(view.worldToClip);
    for (const Ref<Canvas>& canvas : GetSelfSorting()) {
        if (!IsSeenBy(*canvas, *view.camera))
            continue;
        const Canvas& placing = *canvas->GetPlacingCanvas();
        list.AddCustom(*placing.GetObject(), {placing.m_SortingLayer, placing.m_SortingOrder},
                       placing.GetRootCanvas()->GetObject()->GetPosition(),
                       RunDraw{inView, inView->Add(canvas)});
    }
}

void CanvasStack::DrawOverlays() {
    const Vector2 size = Screen::GetSize();
    const Matrix4 toClip = Matrix4::Orthographic(0, size.x, 0, size.y, -OverlayDepth, OverlayDepth);
    for (const Ref<Canvas>& canvas : GetOnScreen()) {
        if (!canvas->IsOverlay())
            continue;
        // Each overlay has a list and a pass to itself, so that everything on a later one is drawn
        // after everything on an earlier one.
        DrawList list(toClip);
        list.AddCustom(*canvas->GetObject(), {}, {}, [&] { Paint(*canvas, toClip); });
        for (const Ref<Renderer>& renderer : GetFlatRenderersUnder(*canvas)) {
            // The search also finds renderers under nested canvases that sort by themselves. Each
            // is submitted only with the canvas that its nearest one sorts with, or it would be
            // drawn twice.
            const Ref<Canvas> nearest = renderer->GetComponentInParent<Canvas>();
            if (nearest->IsRunning() && nearest->GetSortingCanvas() == canvas)
                renderer->Submit(list);
        }
        DrawOverlayPass(list);
    }
}

void Canvas::SetStandsOver(Ref<Canvas> under) {
    if (!under) {
        m_StandsOver = {};
        return;
    }
    const Ref<Canvas> sorting = under->GetSortingCanvas();
    // Refuses a ring, in which each of two canvases would have to come just after the other.
    // PlaceOver also counts on this: it looks for `under` among the canvases that stay, and one
    // that stands on the moved canvas is not there.
    if (sorting == this || sorting->StandsOn(*this))
        throw std::invalid_argument(fmt::format("{} cannot stand over {}, which stands over it",
                                                GetObject()->GetPath(),
                                                sorting->GetObject()->GetPath()));
    m_StandsOver = sorting;
    CanvasStack::PlaceOver(*this, *sorting);
}

// Follows the same order as GetOnScreen. Two canvases that share a sorting canvas have no order of
// their own here, so neither is over the other.
bool Canvas::IsDrawnOver(const Canvas& other) const {
    const Ref<Canvas> mine = GetSortingCanvas();
    const Ref<Canvas> theirs = other.GetSortingCanvas();
    if (mine == theirs)
        return false;
    const std::vector<Ref<Camera>> cameras = Camera::GetAll();
    const auto myRank = GetRank(*mine, cameras);
    const auto theirRank = GetRank(*theirs, cameras);
    if (myRank != theirRank)
        return myRank > theirRank;
    // Of two of one rank, the later is in front.
    return std::ranges::find(canvases, mine) > std::ranges::find(canvases, theirs);
}

void Canvas::UpdateAll() {
    CanvasStack::FitAll();
    Layout::Update();
}

// Registered both as a frame step and as a preparation for rendering, so that changes made between
// the two are still fitted and laid out before drawing.
LUM_FRAME_STEP(Layout, &Canvas::UpdateAll)
LUM_AT_LOAD(Rendering::AddPreparation(&Canvas::UpdateAll))
LUM_AT_LOAD(Rendering::AddPreparation(&ClaimOverlayRenderers))
LUM_AT_LOAD(Rendering::AddCollector(&CanvasStack::Collect))
LUM_AT_LOAD(Rendering::AddOverlay(OverlayOrder, &CanvasStack::DrawOverlays))

}
