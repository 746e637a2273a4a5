#include "engine/ui/canvas/canvas_contents.h"

#include "engine/ui/graphics/mask.h"

namespace Engine {

namespace {

/// Whether an inner canvas is drawn along with the one around it.
bool IsInline(const Canvas& canvas) {
    return canvas.IsRunning() && !canvas.OverridesSorting();
}

}

CanvasContents::CanvasContents(const Canvas& canvas) {
    const Ref<SceneObject> object = canvas.GetObject();
    AddObject(*object, {.effect = CanvasGroup::GetEffectOn(object->GetParent()),
                        .isReachable = canvas.TakesPointer()});
}

void CanvasContents::AddObject(const SceneObject& object, Entry state) {
    if (const auto* group = FindRunning<CanvasGroup>(object))
        state.effect = group->Apply(state.effect);
    state.graphic = FindRunning<Graphic>(object);

    const auto* mask = state.graphic ? FindRunning<Mask>(object) : nullptr;
    if (state.graphic) {
        m_Entries.push_back(state);
        if (mask && !mask->ShowsGraphic())
            m_Entries.back().effect.alpha = 0;
    }
    if (object.GetChildCount() == 0)
        return;
    if (const auto* window = FindRunning<RectMask>(object))
        Narrow(state, window->GetWindow());
    mask ? AddMasked(object, *mask, state) : AddChildren(object, state);
}

void CanvasContents::AddChildren(const SceneObject& object, const Entry& state) {
    for (const SceneObject* child : object.ChildrenInPlace()) {
        const Canvas* inner = child->IsActive() ? child->GetComponent<Canvas>().Get() : nullptr;
        if (!child->IsActive() || child->IsDoomed() || (inner && !IsInline(*inner)))
            continue;
        Entry own = state;
        own.toCanvas = state.toCanvas * child->GetLocalMatrix();
        own.isReachable &= !inner || inner->TakesPointer();
        AddObject(*child, own);
    }
}

// The stencil counts the masks around each pixel; every step is undone after the children.
void CanvasContents::AddMasked(const SceneObject& object, const Mask& mask, Entry state) {
    const int outer = state.mask.depth;
    const MaskStep open = {outer, Gpu::StencilWrite::Increment};
    const MaskStep close = {outer + 1, Gpu::StencilWrite::Decrement};
    const Role extent = mask.IsInverted() ? Role::MaskAll : Role::MaskShape;

    AddMaskStep(state, extent, open);
    Entry inside = state;
    inside.mask.depth = outer + 1;
    if (mask.IsInverted())
        AddMaskStep(state, Role::MaskShape, close);
    else
        Narrow(inside, state.graphic->GetLocalRect());
    AddChildren(object, inside);
    AddMaskStep(state, extent, close);
}

void CanvasContents::AddMaskStep(Entry state, Role role, MaskStep step) {
    state.role = role;
    state.mask = step;
    m_Entries.push_back(state);
}

void CanvasContents::Narrow(Entry& state, const Rect& window) {
    const auto first = static_cast<uint32_t>(m_Limits.size());
    for (uint32_t i = 0; i < state.limitCount; ++i)
        m_Limits.push_back(m_Limits[state.firstLimit + i]);

    auto corners = GetCorners(window);
    for (Vector2& corner : corners)
        corner = state.toCanvas.MultiplyPoint(corner).XY();
    const float turn = Vector2::Cross(corners[1] - corners[0], corners[3] - corners[0]);
    if (turn < 0)
        std::ranges::reverse(corners);

    constexpr HalfPlane Nowhere = {.offset = 1};
    const bool isEmpty = turn == 0 || window.width <= 0 || window.height <= 0;
    for (size_t i = 0; i < corners.size(); ++i)
        m_Limits.push_back(isEmpty ? Nowhere : HalfPlane::LeftOf(corners[i], corners[(i + 1) % 4]));
    state.firstLimit = first;
    state.limitCount = static_cast<uint32_t>(m_Limits.size()) - first;
}

}
