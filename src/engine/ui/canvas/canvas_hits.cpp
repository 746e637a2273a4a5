#include "engine/render/camera.h"
#include "engine/runtime/application.h"
#include "engine/ui/canvas/canvas_contents.h"
#include "engine/ui/canvas/canvas_stack.h"
#include "engine/ui/canvas/screen_points.h"

namespace Engine {

namespace {

using Entry = CanvasContents::Entry;

constexpr float FaintestAlpha = 0.01f;

bool TakesPointer(const Entry& entry) {
    return entry.role == CanvasContents::Role::Paint && entry.isReachable &&
           entry.effect.takesPointer && entry.graphic->TakesPointer();
}

bool IsInside(std::span<const HalfPlane> limits, Vector2 point) {
    return std::ranges::all_of(limits,
                               [&](const HalfPlane& limit) { return limit.GetDepth(point) >= 0; });
}

/// A canvas on the screen, and its contents once they are first needed.
struct OnScreen {
    Ref<Canvas> canvas;
    const CanvasContents* contents = nullptr;

    const CanvasContents& GetContents() {
        if (!contents)
            contents = &CanvasStack::GetContents(*canvas);
        return *contents;
    }
};

/// Back first; those that stand in the world only when `inWorld`.
std::vector<OnScreen> Gather(bool inWorld = true) {
    Canvas::UpdateAll();
    std::vector<OnScreen> gathered;
    for (const Ref<Canvas>& canvas : CanvasStack::GetOnScreen(inWorld))
        gathered.push_back({canvas});
    return gathered;
}

/// What a still screen has gathered; none until it is first asked for.
struct Still {
    int holders = 0;
    std::optional<std::vector<OnScreen>> gathered;
};

Still still;

/// The screen's canvases now, or as a still screen first gathered them: all of them, though those
/// in the world may be left out when not `inWorld`.
std::vector<OnScreen>& GetCanvases(std::vector<OnScreen>& now, bool inWorld = true) {
    if (still.holders == 0)
        return now = Gather(inWorld);
    if (!still.gathered)
        still.gathered = Gather();
    return *still.gathered;
}

void AddHits(OnScreen& onScreen, Vector2 screenPoint, std::vector<GraphicHit>& hits) {
    const Canvas& canvas = *onScreen.canvas;
    const Ref<Camera> camera = canvas.GetViewCamera();
    if (!canvas.TakesPointer() || (camera && !camera->GetPixelRect().Contains(screenPoint)))
        return;
    const Ray ray = ScreenPoints::GetRay(screenPoint, camera);
    const CanvasContents& contents = onScreen.GetContents();
    for (const Entry& entry : contents.GetEntries()) {
        if (!TakesPointer(entry))
            continue;
        const SceneObject& object = *entry.graphic->GetObject();
        const auto hit = ScreenPoints::FindOnPlane(object, ray);
        if (!hit || !entry.graphic->GetPointerRect().Contains(hit->local) ||
            !entry.graphic->TakesPointerAt(hit->local) ||
            !IsInside(contents.GetLimits(entry), entry.toCanvas.MultiplyPoint(hit->local).XY()))
            continue;
        hits.push_back({.graphic = entry.graphic,
                        .canvas = onScreen.canvas,
                        .camera = camera,
                        .sortingLayer = canvas.GetSortingLayer(),
                        .sortingOrder = canvas.GetSortingOrder(),
                        .distance = camera ? hit->distance : 0,
                        .worldPoint = object.TransformPoint(hit->local)});
    }
}

/// A canvas on the screen as it is seen, for the rectangles of many graphics.
struct SeenCanvas {
    Matrix4 toWorld;
    Ref<Camera> camera;
    std::optional<Camera::Projection> projection;

    explicit SeenCanvas(const Canvas& canvas)
        : toWorld(canvas.GetObject()->GetWorldMatrix()), camera(canvas.GetViewCamera()),
          projection(camera ? std::optional(Camera::Projection(*camera)) : std::nullopt) {}
};

/// The part of the screen that is left of a graphic's rectangle once the masks have cut it.
Rect GetShownRect(const SeenCanvas& seen, const Entry& entry, std::span<const HalfPlane> limits) {
    const Ref<Camera>& camera = seen.camera;
    const auto toScreen = [&](Vector3 inCanvas) -> std::optional<Vector3> {
        const Vector3 world = seen.toWorld.MultiplyPoint(inCanvas);
        const Vector3 point = camera ? seen.projection->ToScreen(world) : world;
        // The camera cuts away what lies on its near plane or beyond its far one.
        if (camera && (point.z <= camera->GetNear() || point.z >= camera->GetFar()))
            return std::nullopt;
        return point;
    };
    // A label may have no size of its own, and still show its text.
    const Rect local = entry.graphic->GetLocalRect();
    const Vector2 size = Vector2::Max(local.Size(), Vector2::One / 100);
    // The corners of the rectangle's two triangles as the masks leave them, in the order in which
    // a mesh holds them: the bounds grow a corner at a time, and so come out the same.
    static std::vector<Vector3> corners;
    corners.clear();
    if (limits.empty()) {
        std::array<Vector3, 4> square;
        for (size_t i = 0; const Vector2 corner : GetCorners({local.Center() - size / 2, size})) {
            const std::optional<Vector3> point = toScreen(entry.toCanvas.MultiplyPoint(corner));
            if (!point)
                return {};
            square[i++] = *point;
        }
        for (const int corner : {0, 1, 2, 2, 3, 0})
            corners.push_back(square[corner]);
    } else {
        UiMesh whole;
        whole.AddRect({local.Center() - size / 2, size}, {}, Color::White);
        for (UiVertex& vertex : whole.GetVertices())
            vertex.position = entry.toCanvas.MultiplyPoint(vertex.position);
        UiMesh cut;
        cut.AddClipped(whole, limits);
        for (const UiVertex& vertex : cut.GetVertices()) {
            const std::optional<Vector3> point = toScreen(vertex.position);
            if (!point)
                return {};
            corners.push_back(*point);
        }
    }

    std::optional<Bounds> bounds;
    for (const Vector3& point : corners) {
        bounds = bounds.value_or(Bounds{.center = point});
        bounds->Encapsulate(point);
    }
    if (!bounds)
        return {};
    return Rect(bounds->Min().XY(), bounds->Size().XY()).Intersection({{}, Screen::GetSize()});
}

/// How strongly an entry shows, as a list of the shown graphics takes it.
float AlphaOf(const Entry& entry) {
    return entry.effect.alpha * entry.graphic->GetAlpha() * entry.graphic->GetTint().a;
}

/// With `each`, it is called for every entry with whether that was listed.
void AddShown(OnScreen& onScreen, std::vector<ShownGraphic>& shown,
              const std::function<void(const Entry&, bool)>& each = {}) {
    const CanvasContents& contents = onScreen.GetContents();
    const SeenCanvas seen(*onScreen.canvas);
    for (const Entry& entry : contents.GetEntries()) {
        const float alpha = AlphaOf(entry);
        const Rect rect = entry.role != CanvasContents::Role::Paint || alpha < FaintestAlpha
                              ? Rect()
                              : GetShownRect(seen, entry, contents.GetLimits(entry));
        const bool isListed = rect.width > 0 && rect.height > 0;
        if (isListed)
            shown.push_back({entry.graphic, rect, onScreen.canvas, alpha});
        if (each)
            each(entry, isListed);
    }
}

/// What a camera that a canvas stands across shows of it, as a projection of it takes it.
struct CameraView {
    Ref<Camera> camera;
    uint32_t poseStamp = 0;
    Rect pixels;
    bool isOrthographic = false;
    float size = 0;
    float near = 0;
    float far = 0;

    explicit CameraView(Ref<Camera> seeing) : camera(std::move(seeing)) {
        if (!camera)
            return;
        poseStamp = camera->GetObject()->GetPoseStamp();
        pixels = camera->GetPixelRect();
        isOrthographic = camera->IsOrthographic();
        size = isOrthographic ? camera->GetSize() : camera->GetFieldOfView();
        near = camera->GetNear();
        far = camera->GetFar();
    }

    bool operator==(const CameraView&) const = default;
};

}

/// Of each canvas that was listed: its contents as they were gathered and what places each entry
/// on the screen, how strongly it showed and, where it was listed, how often its mesh had been
/// marked to be built again, as a new colour, text or picture does.
struct Canvas::ShownInterface::Seen {
    struct Shown {
        const Graphic* graphic = nullptr;
        CanvasContents::Role role = CanvasContents::Role::Paint;
        Matrix4 toCanvas;
        Rect local;
        std::vector<HalfPlane> limits;
        float alpha = 0;
        /// None where it was left out.
        std::optional<uint64_t> redraws;

        /// Whether it stands where it stood, masked as it was.
        bool StandsAs(const CanvasContents& contents, const Entry& entry) const {
            const std::span<const HalfPlane> now = contents.GetLimits(entry);
            return entry.graphic == graphic && entry.role == role && entry.toCanvas == toCanvas &&
                   entry.graphic->GetLocalRect() == local && std::ranges::equal(now, limits);
        }
    };
    struct Listed {
        Ref<Canvas> canvas;
        uint64_t gathering = 0;
        CameraView view;
        Matrix4 toWorld;
        std::vector<Shown> entries;
    };

    Vector2 screen;
    std::vector<Listed> canvases;
};

Canvas::ShownInterface::ShownInterface() = default;

Canvas::ShownInterface::~ShownInterface() = default;

const std::vector<ShownGraphic>& Canvas::ShownInterface::Survey() {
    m_Seen = std::make_unique<Seen>();
    m_Shown.clear();
    std::vector<OnScreen> now;
    for (OnScreen& onScreen : GetCanvases(now, false)) {
        if (onScreen.canvas->GetMode() == CanvasMode::World)
            continue;
        std::vector<Seen::Shown> entries;
        AddShown(onScreen, m_Shown, [&](const Entry& entry, bool isListed) {
            const std::span<const HalfPlane> limits = onScreen.GetContents().GetLimits(entry);
            entries.push_back(
                {entry.graphic, entry.role, entry.toCanvas, entry.graphic->GetLocalRect(),
                 std::vector(limits.begin(), limits.end()), AlphaOf(entry),
                 isListed ? std::optional(entry.graphic->GetRedraws()) : std::nullopt});
        });
        const Canvas& canvas = *onScreen.canvas;
        m_Seen->canvases.push_back({onScreen.canvas, canvas.m_Kept->GetGathering(),
                                    CameraView(canvas.GetViewCamera()),
                                    canvas.GetObject()->GetWorldMatrix(), std::move(entries)});
    }
    m_Seen->screen = Screen::GetSize();
    return m_Shown;
}

bool Canvas::ShownInterface::IsCurrent() const {
    if (!m_Seen || m_Seen->screen != Screen::GetSize())
        return false;
    // Settled as a list would settle them: what still moves turns stale what it moved.
    for (const Seen::Listed& listed : m_Seen->canvases) {
        if (listed.canvas)
            listed.canvas->Fit();
    }
    Layout::Update();
    const std::vector<Ref<Canvas>> now = CanvasStack::FindOnScreen(false);
    if (now.size() != m_Seen->canvases.size())
        return false;
    for (const Seen::Listed& listed : m_Seen->canvases) {
        Canvas* canvas = listed.canvas.Get();
        if (!canvas || std::ranges::find(now, listed.canvas) == now.end())
            return false;
        // Contents gathered afresh, as where a canvas under a prop that turns was stood anew
        // where it stood, may still hold the same entries in the same places.
        const bool isKept =
            !canvas->m_Kept->IsStale() && canvas->m_Kept->GetGathering() == listed.gathering;
        const CanvasContents& contents = CanvasStack::GetContents(*canvas);
        const std::vector<Entry>& entries = contents.GetEntries();
        if (entries.size() != listed.entries.size())
            return false;
        if (entries.empty())
            continue;
        if (CameraView(canvas->GetViewCamera()) != listed.view ||
            canvas->GetObject()->GetWorldMatrix() != listed.toWorld)
            return false;
        for (size_t at = 0; at < entries.size(); ++at) {
            const Seen::Shown& shown = listed.entries[at];
            const Entry& entry = entries[at];
            if ((!isKept && !shown.StandsAs(contents, entry)) || AlphaOf(entry) != shown.alpha ||
                (shown.redraws && entry.graphic->GetRedraws() != *shown.redraws))
                return false;
        }
    }
    return true;
}

Canvas::StillScreen::StillScreen() {
    ++still.holders;
}

Canvas::StillScreen::~StillScreen() {
    if (--still.holders == 0)
        still.gathered.reset();
}

std::vector<GraphicHit> Canvas::HitTest(Vector2 screenPoint) {
    std::vector<OnScreen> now;
    std::vector<GraphicHit> hits;
    for (OnScreen& onScreen : GetCanvases(now))
        AddHits(onScreen, screenPoint, hits);
    std::ranges::reverse(hits);
    return hits;
}

std::vector<ShownGraphic> Canvas::GetShownGraphics() {
    std::vector<OnScreen> now;
    std::vector<ShownGraphic> shown;
    for (OnScreen& onScreen : GetCanvases(now))
        AddShown(onScreen, shown);
    return shown;
}

std::vector<ShownGraphic> Canvas::GetShownInterface() {
    std::vector<OnScreen> now;
    std::vector<ShownGraphic> shown;
    for (OnScreen& onScreen : GetCanvases(now, false)) {
        if (onScreen.canvas->GetMode() != CanvasMode::World)
            AddShown(onScreen, shown);
    }
    return shown;
}

}
