/*
 * Flattens the object tree below a canvas into one list of entries, parents before children. Each
 * child gets its own copy of the state, so siblings do not affect one another, while limits and
 * groups lie in shared arrays that entries refer to by index. The groups' effects are filled in by
 * a separate pass, which is all that is repeated while a watcher reports no change.
 */
#include "engine/ui/canvas/canvas_contents.h"

#include "engine/ui/graphics/mask.h"

namespace Engine {

namespace {

/// Whether an inner canvas is drawn along with the one around it.
bool IsInline(const Canvas& canvas) {
    return canvas.IsRunning() && !canvas.OverridesSorting();
}

}

CanvasContents::CanvasContents(const Canvas& canvas, TreeWatch::Watcher watcher)
    : m_Watcher(watcher) {
    AddObject(*canvas.GetObject(), {.isReachable = canvas.TakesPointer()});
    ApplyGroups(canvas);
}

void CanvasContents::ApplyGroups(const Canvas& canvas) {
    const CanvasGroup::Effect outside = CanvasGroup::GetEffectOn(canvas.GetObject()->GetParent());
    std::vector<CanvasGroup::Effect> effects;
    effects.reserve(m_Groups.size());
    // A group is stored before the walk goes below it, so the effect of its outer one is already
    // in the list.
    for (const Group& group : m_Groups)
        effects.push_back(group.group->Apply(group.outer < 0 ? outside : effects[group.outer]));
    for (Entry& entry : m_Entries) {
        entry.effect = entry.group < 0 ? outside : effects[entry.group];
        if (entry.isHidden)
            entry.effect.alpha = 0;
    }
}

void CanvasContents::AddObject(const SceneObject& object, Entry state) {
    if (m_Watcher != 0)
        TreeWatch::Watch(object, m_Watcher);
    if (const auto* group = FindRunning<CanvasGroup>(object)) {
        m_Groups.push_back({group, state.group});
        state.group = int32_t(m_Groups.size() - 1);
    }
    state.graphic = FindRunning<Graphic>(object);

    const auto* mask = state.graphic ? FindRunning<Mask>(object) : nullptr;
    if (state.graphic) {
        m_Entries.push_back(state);
        // A hidden graphic keeps its entry, since hit tests do not look at the alpha of 0 that it
        // gets.
        m_Entries.back().isHidden = mask && !mask->ShowsGraphic();
    }
    if (object.GetChildCount() == 0)
        return;
    // Done after the object's own entry was stored, so the window cuts the children but not the
    // graphic beside it.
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
    // With `outer` 0, opening raises the count to 1 and the children draw at 1. Inverted, the
    // whole canvas rises to 1 and the shape falls back to 0, leaving 1 only around it.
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
    // An entry refers to one unbroken run, so the outer limits are copied. If 4 are stored and in
    // force, the copies take 4 to 7 and the new sides 8 to 11: first 4, count 8.
    const auto first = static_cast<uint32_t>(m_Limits.size());
    for (uint32_t i = 0; i < state.limitCount; ++i)
        m_Limits.push_back(m_Limits[state.firstLimit + i]);

    auto corners = GetCorners(window);
    for (Vector2& corner : corners)
        corner = state.toCanvas.MultiplyPoint(corner).XY();
    // Negative where the matrix mirrors the window; reversing the corners then keeps the inside on
    // the left of each side.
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

KeptContents::KeptContents() : m_Watcher(TreeWatch::Open()) {}

KeptContents::~KeptContents() {
    TreeWatch::Close(m_Watcher);
}

const CanvasContents& KeptContents::Get(const Canvas& canvas) {
    if (IsStale()) {
        TreeWatch::MarkFresh(m_Watcher);
        // Replaces the earlier contents in place, which ends any reference to their entries or
        // limits.
        m_Contents.emplace(canvas, m_Watcher);
        ++m_Gathering;
    } else {
        m_Contents->ApplyGroups(canvas);
    }
    return *m_Contents;
}

}
