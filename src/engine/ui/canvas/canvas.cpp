/*
 * Sizes and poses the outermost canvas to cover its screen or its camera's view, and works out
 * which canvas decides the mode, the scale and the sorting of the ones inside it. Most setters
 * store a field and call Fit, which takes the pixel size and the scale, sets the rect and lets
 * Stand write the pose. Questions about mode and sorting climb through GetOuterCanvas, whose
 * answer is kept until the shape of the tree changes. Canvas groups are combined separately, from
 * the root of the tree down.
 */
#include "engine/ui/canvas/canvas.h"

#include "engine/object/describe.h"
#include "engine/render/camera.h"
#include "engine/runtime/application.h"
#include "engine/scene/tree_shape.h"
#include "engine/ui/canvas/canvas_contents.h"
#include "engine/ui/canvas/canvas_painter.h"
#include "engine/ui/canvas/canvas_stack.h"

LUM_DESCRIBE_ENUM(Engine::CanvasMode, Overlay, Camera, World)
LUM_DESCRIBE_ENUM(Engine::CanvasScaling, Fit, Cover, Width, Height, None)
LUM_DESCRIBE(Engine::Canvas, Engine::Behaviour,
             Fields(m_Mode, m_Camera, m_PlaneDistance, m_ReferenceSize, m_Scaling, m_SortingLayer,
                    m_SortingOrder, m_OverrideSorting, m_DrawsOverTheWorld, m_TakesPointer))
LUM_DESCRIBE(Engine::CanvasGroup, Engine::Behaviour,
             Fields(m_Alpha, m_Interactable, m_TakesPointer, m_IgnoresOuterGroups),
             Methods(SetAlpha, SetInteractable, SetTakesPointer))

namespace Engine {

namespace {

// For 1920x1200 pixels and a reference of 1280x720 the ratios are 1.5 and about 1.67: Fit takes
// 1.5, Cover 1.67. A reference side below 1 counts as 1, which keeps the division from meeting
// zero.
float GetScale(CanvasScaling scaling, Vector2 pixels, Vector2 reference) {
    const Vector2 ratio(pixels.x / std::max(reference.x, 1.0f),
                        pixels.y / std::max(reference.y, 1.0f));
    switch (scaling) {
    case CanvasScaling::Fit:
        return std::min(ratio.x, ratio.y);
    case CanvasScaling::Cover:
        return std::max(ratio.x, ratio.y);
    case CanvasScaling::Width:
        return ratio.x;
    case CanvasScaling::Height:
        return ratio.y;
    case CanvasScaling::None:
        break;
    }
    return 1;
}

// Each object's first group counts while it is enabled. Asked for every graphic that is looked
// at, so the walk reads the objects' own lists rather than searching them.
CanvasGroup::Effect GetEffectOnObject(const SceneObject* object) {
    if (!object)
        return {};
    // The recursion reaches the root first, so effects are applied from the outermost object
    // inwards.
    const CanvasGroup::Effect outer = GetEffectOnObject(object->GetParent().Get());
    const auto components = object->ComponentsInPlace();
    const auto found = std::ranges::find_if(components, [](const Component* component) {
        return component->GetType().IsA(CanvasGroup::StaticType());
    });
    // A disabled first group settles it for this object; a second group beside it is not looked
    // at.
    if (found == components.end() || !(*found)->IsEnabled())
        return outer;
    return static_cast<const CanvasGroup*>(*found)->Apply(outer);
}

/// Leaves a pose that is right already alone, as writing one is heard by the whole tree.
void Stand(SceneObject& object, Vector3 position, Quaternion rotation, float worldScale) {
    Vector3 scale = Vector3::One * worldScale;
    const Ref<SceneObject> parent = object.GetParent();
    if (parent) {
        const Vector3 inherited = parent->GetWorldScale();
        // The local scale is the wanted world scale over the inherited one: 1.5 under a parent of
        // 2 gives 0.75. An axis that the parent flattens to 0 is divided by 1 instead.
        for (int axis = 0; axis < 3; ++axis)
            scale[axis] /= inherited[axis] != 0 ? inherited[axis] : 1;
    }
    if (object.GetLocalScale() / worldScale != scale / worldScale)
        object.SetLocalScale(scale);
    // Forward and up together fix a rotation, and unlike quaternions they do not differ between q
    // and -q, which turn alike.
    if (object.GetPosition() == position && object.GetForward() == rotation * Vector3::Forward &&
        object.GetUp() == rotation * Vector3::Up)
        return;
    // Under a turned parent the place read back is seldom exactly the one that was written, so the
    // pose is held against the one in the parent's space that it would write.
    const Vector3 local = parent ? parent->InverseTransformPoint(position) : position;
    const Quaternion turn = parent ? parent->GetRotation().Inverse() * rotation : rotation;
    if (object.GetLocalPosition() != local)
        object.SetLocalPosition(local);
    if (object.GetLocalRotation() != turn.Normalized())
        object.SetLocalRotation(turn);
}

}

Canvas::Canvas() : m_Kept(std::make_unique<KeptContents>()) {}
Canvas::~Canvas() = default;

// Pose, size and pivot are read before the canvas is added, because its OnCreate fits it as an
// overlay. The mode must change before they are put back: from then on Fit returns early and
// leaves them alone.
Ref<Canvas> Canvas::AddInWorld(Ref<SceneObject> object) {
    const Vector3 position = object->GetLocalPosition();
    const Quaternion rotation = object->GetLocalRotation();
    const Vector3 scale = object->GetLocalScale();
    const Ref<RectTransform> rect = object->GetOrAddComponent<RectTransform>();
    const Vector2 size = rect->GetSize();
    const Vector2 pivot = rect->GetPivot();

    // It starts out as an overlay, which takes over the pose and the size.
    const Ref<Canvas> canvas = object->AddComponent<Canvas>();
    canvas->SetMode(CanvasMode::World);
    rect->SetPivot(pivot);
    rect->SetSize(size);
    object->SetLocalPosition(position);
    object->SetLocalRotation(rotation);
    object->SetLocalScale(scale);
    return canvas;
}

// Every fit and every hit test asks it of every canvas, far more often than the tree changes.
Ref<Canvas> Canvas::GetOuterCanvas() const {
    KeptContents& kept = *m_Kept;
    const uint64_t shape = TreeShape::GetStamp();
    // The search includes inactive objects, so the answer rests only on parents and components,
    // which is what the stamp covers. It starts at the parent, since a search from this object
    // would find this canvas itself.
    if (kept.outerShape != shape) {
        const Ref<SceneObject> parent = GetObject()->GetParent();
        kept.outer =
            parent ? parent->GetComponentInParent<Canvas>(Search::WithInactive) : Ref<Canvas>();
        kept.outerShape = shape;
    }
    return kept.outer;
}

Ref<Canvas> Canvas::GetRootCanvas() const {
    const Ref<Canvas> outer = GetOuterCanvas();
    return outer ? outer->GetRootCanvas() : Ref<Canvas>::FromId(GetObjectId());
}

// Climbs until a canvas overrides sorting or has none around it. With B inside A and C inside B, C
// sorts with B if B overrides, and otherwise with A.
Ref<Canvas> Canvas::GetSortingCanvas() const {
    const Ref<Canvas> outer = m_OverrideSorting ? Ref<Canvas>() : GetOuterCanvas();
    return outer ? outer->GetSortingCanvas() : Ref<Canvas>::FromId(GetObjectId());
}

Ref<Canvas> Canvas::GetPlacingCanvas() const {
    const Ref<Canvas> sorting = GetSortingCanvas();
    // Once the canvas stood over is gone this reference turns false, and the sorting canvas is
    // placed by its own order again.
    const Ref<Canvas> under = sorting->m_StandsOver;
    return under ? under->GetPlacingCanvas() : sorting;
}

// Follows only the links from one canvas to the one it stands over, not the tree.
bool Canvas::StandsOn(const Canvas& under) const {
    for (Ref<Canvas> over = m_StandsOver; over; over = over->m_StandsOver) {
        if (over == &under)
            return true;
    }
    return false;
}

// Judged by the root, whose mode and camera count for every canvas inside it.
bool Canvas::IsOverlay() const {
    const Canvas& root = *GetRootCanvas();
    return root.m_Mode == CanvasMode::Overlay ||
           (root.m_Mode == CanvasMode::Camera && !root.m_Camera);
}

Ref<Camera> Canvas::GetViewCamera() const {
    if (IsOverlay())
        return {};
    const Ref<Camera> own = GetCamera();
    return own ? own : Camera::Main();
}

// Needs a camera unless the canvas is an overlay. Fit and GetScaleFactor turn world canvases away
// before they ask, and camera mode without a camera counts as an overlay. The lower bound of one
// pixel keeps the scale above 0, as Fit divides by it.
Vector2 Canvas::GetPixelSize() const {
    const Vector2 size = IsOverlay() ? Screen::GetSize() : GetCamera()->GetPixelRect().Size();
    return Vector2::Max(size, Vector2::One);
}

float Canvas::GetScaleFactor() const {
    const Canvas& root = *GetRootCanvas();
    if (root.m_Mode == CanvasMode::World)
        return 1;
    return GetScale(root.m_Scaling, root.GetPixelSize(), root.m_ReferenceSize);
}

void Canvas::Fit() {
    const Ref<SceneObject> object = GetObject();
    // Past this line the canvas is the outermost one, so its own mode and camera are those that
    // count.
    if (!object->IsActive() || !GetRect() || m_Mode == CanvasMode::World || GetOuterCanvas())
        return;

    const Vector2 pixels = GetPixelSize();
    const float scale = GetScaleFactor();
    constexpr Vector2 Middle(0.5f, 0.5f);
    RectTransform& rect = *GetRect();
    if (rect.GetPivot() != Middle)
        rect.SetPivot(Middle);
    // The size is in canvas units: 1920x1200 pixels at a scale of 1.5 make 1280x800.
    if (rect.GetSizeDelta() != pixels / scale || rect.GetSize() != pixels / scale)
        rect.Place(Middle, Middle, rect.GetAnchoredPosition(), pixels / scale);
    // An overlay's world units are pixels, so with the pivot in the middle, 1920x1200 pixels put
    // it at (960, 600) and its corner at the origin.
    if (IsOverlay())
        return Stand(*object, pixels / 2, {}, scale);

    // What is left is camera mode with a camera set. The scale makes the rect as tall as the view
    // at that distance: a view 12 units high over a rect of 800 gives 0.015. The rect must
    // therefore have its size by now.
    const SceneObject& eye = *m_Camera->GetObject();
    Stand(*object, eye.GetPosition() + eye.GetForward() * m_PlaneDistance, eye.GetRotation(),
          m_Camera->GetViewSizeAt(m_PlaneDistance).y / rect.GetHeight());
}

// What the canvas itself and the one around it gathered depends on both.
void Canvas::SetOverrideSorting(bool overrides) {
    m_OverrideSorting = overrides;
    TreeWatch::Report(*GetObject());
}

void Canvas::SetTakesPointer(bool takes) {
    m_TakesPointer = takes;
    TreeWatch::Report(*GetObject());
}

void Canvas::OnFieldsChanged() {
    TreeWatch::Report(*GetObject());
    Fit();
}

void Canvas::OnCreate() {
    // Fit does nothing without a rect, so this comes first.
    GetOrAddComponent<RectTransform>();
    CanvasStack::Add(this);
    Fit();
}

void Canvas::OnDestroy() {
    CanvasStack::Remove(this);
}

// Alphas multiply and switches must all be on: 0.5 inside 0.5 gives 0.25, and an inner group
// cannot switch back on what an outer one switched off. A group that ignores outer ones starts
// from full alpha with both switches on.
CanvasGroup::Effect CanvasGroup::Apply(const Effect& outer) const {
    const Effect base = m_IgnoresOuterGroups ? Effect() : outer;
    return {base.alpha * Math::Clamp01(m_Alpha), base.isInteractable && m_Interactable,
            base.takesPointer && m_TakesPointer};
}

CanvasGroup::~CanvasGroup() = default;

// A null object gives the default effect: full alpha, interactable and taking the pointer.
CanvasGroup::Effect CanvasGroup::GetEffectOn(Ref<SceneObject> object) {
    return GetEffectOnObject(object.Get());
}

}
