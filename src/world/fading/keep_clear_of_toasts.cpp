/*
 * Tells toasts which parts of the screen to avoid: the rooms of names shown over the world,
 * followed by the boxes of enabled components of this type. Each component joins a shared static
 * list when enabled and leaves it when disabled. Boxes are projected afresh through the main
 * camera at each request, so a moving prop or camera needs no update here.
 */
#include "world/fading/keep_clear_of_toasts.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas/canvas.h"
#include "ui/screens/toast.h"
#include "world/fading/fade_under_interface.h"

LUM_DESCRIBE(World::KeepClearOfToasts, Engine::Behaviour)
// A toast keeps off the names over the world, as they do not fade under it, and off what the world
// marks to be seen whole.
LUM_START_UP(BeforeFirstScene, [] {
    Ui::ToastSurroundings::FindNames = [](std::span<const Engine::ShownGraphic> interface) {
        std::vector<Engine::Rect> names = World::FadeUnderInterface::FindShownRooms(interface);
        std::vector<Engine::Rect> things = World::KeepClearOfToasts::FindShownRects();
        World::FadeUnderInterface::LeaveOutBlottedOut(things, interface);
        names.insert(names.end(), things.begin(), things.end());
        return names;
    };
})

namespace World {

void KeepClearOfToasts::OnEnable() {
    s_Enabled.push_back(this);
}

void KeepClearOfToasts::OnDisable() {
    std::erase(s_Enabled, Ref<KeepClearOfToasts>(this));
}

std::vector<Rect> KeepClearOfToasts::FindShownRects() {
    std::vector<Rect> shown;
    for (const Ref<KeepClearOfToasts>& thing : s_Enabled)
        if (const std::optional<Rect> seen = thing->FindScreenRect())
            shown.push_back(*seen);
    return shown;
}

std::optional<Rect> KeepClearOfToasts::FindScreenRect() const {
    const Ref<Renderer> renderer = GetComponent<Renderer>();
    const Ref<Camera> camera = Camera::Main();
    if (!renderer || !camera || !renderer->IsVisible())
        return std::nullopt;
    const Bounds bounds = renderer->GetBounds();
    // Starts inside out, so the first corner replaces both limits.
    Vector2 min(Math::Infinity, Math::Infinity);
    Vector2 max = -min;
    // The low three bits of `corner` pick a side per axis: 5, binary 101, takes the greatest x,
    // least y and greatest z.
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 point(corner & 1 ? bounds.Max().x : bounds.Min().x,
                            corner & 2 ? bounds.Max().y : bounds.Min().y,
                            corner & 4 ? bounds.Max().z : bounds.Min().z);
        const Vector3 seen = camera->WorldToScreenPoint(point);
        // A corner at or behind the camera has no usable screen position, so the whole box is
        // given up rather than stretched wrongly.
        if (seen.z <= 0)
            return std::nullopt;
        min = Vector2::Min(min, seen.XY());
        max = Vector2::Max(max, seen.XY());
    }
    return Rect::FromMinMax(min, max);
}

}
