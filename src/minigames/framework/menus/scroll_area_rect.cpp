/*
 * Moves and scales a piece of content inside a fixed view. Each frame takes the input, then zooms,
 * then pans; the order matters, because a zoom shifts the content and resets the target position
 * that the pan starts from. Both ease towards a target and are drawn back when they pass their
 * limits.
 */
#include "minigames/framework/menus/scroll_area_rect.h"

#include "engine/ui/canvas/screen_points.h"
#include "minigames/framework/util/transform_extensions.h"

LUM_DESCRIBE(Dudu::ScrollAreaRect, Engine::Behaviour,
             Fields(containerTransform, contentTransform, scrollDamping, panSpeed, snapPanSpeed,
                    panFactor, targetPosition, isZoomEnabled, scaleSpeed, scaleSnapSpeed, minScale,
                    maxScale, currentScale, targetScale, isInteractionEnabled, inputHandler))

namespace Dudu {

namespace {

constexpr float MostVelocityKept = 0.9f;
/// A wild pinch must not shrink the content to nothing, or turn it inside out.
constexpr float SmallestScale = 0.05f;

}

// The container takes over the content's anchors and size, since Pan works out its limits from the
// container. The scale is read from x alone, so the content should be scaled evenly.
void ScrollAreaRect::SetContent(Ref<RectTransform> value) {
    contentTransform = value;
    containerTransform->SetAnchors(value->GetAnchorMin(), value->GetAnchorMax());
    containerTransform->SetSizeDelta(value->GetSizeDelta());
    const Ref<SceneObject> content = value->GetObject();
    content->SetParent(containerTransform->GetObject());
    content->SetLocalPosition({});
    currentScale = targetScale = content->GetLocalScale().x;
}

void ScrollAreaRect::OnFrame() {
    if (!HasContent())
        return;
    inputHandler.Invalidate();
    if (inputHandler.isScrolling && isInteractionEnabled)
        targetScale += inputHandler.pinchDelta;
    if (isZoomEnabled)
        Zoom();
    Pan();
}

void ScrollAreaRect::Zoom() {
    const float oldScale = currentScale;
    currentScale = Math::Lerp(currentScale, targetScale, scaleSpeed * Time::Delta());
    // Lets the scale overshoot and then return. With a maximum of 2, a scale of 1.9, a target of 3
    // and steps of 0.2 and 0.4, it goes to 2.12, then 2.472, and the target drops to 2. The next
    // frame brings it to about 2.23.
    if (const float limit = Math::Clamp(currentScale, minScale, maxScale); limit != currentScale) {
        currentScale = Math::Lerp(currentScale, targetScale, scaleSnapSpeed * Time::Delta());
        targetScale = limit;
    }
    currentScale = std::max(currentScale, SmallestScale);
    // Without a change of scale the target position must stay untouched, or it would be reset to
    // the current position in every frame and stop the pan.
    if (currentScale == oldScale)
        return;
    const Ref<SceneObject> content = contentTransform->GetObject();
    const Vector2 pivot =
        ScreenPoints::ToLocal(content->GetParent(), inputHandler.currentScrollPosition.XY())
            .value_or(Vector2());
    TransformExtensions::ScaleAround(content, pivot, {currentScale, currentScale, 1});
    // Scaling about the pivot has moved the content. The target follows, or Pan would pull it
    // back.
    targetPosition = content->GetLocalPosition();
}

void ScrollAreaRect::Pan() {
    const float seconds = Time::Delta();
    const bool isHeld = inputHandler.isPressing && isInteractionEnabled;
    // In the first frame of a press the delta is still that of the press before.
    if (isHeld && !inputHandler.isPressStarted)
        scrollVelocity += inputHandler.positionDelta * panFactor;
    targetPosition += scrollVelocity;
    // The cap makes the velocity shrink even in a very long frame, where the product could pass 1
    // and speed it up.
    scrollVelocity *= std::min(scrollDamping * seconds, MostVelocityKept);

    const Ref<SceneObject> content = contentTransform->GetObject();
    Vector3 position = Vector3::Lerp(content->GetLocalPosition(), targetPosition,
                                     (isHeld ? panSpeed : snapPanSpeed) * seconds);
    // Half of what sticks out of the view. A container 1000 wide at scale 1.5 in a view of 900 may
    // move 300 either way; one smaller than the view gets 0 and is held at the middle.
    const Vector2 reach = Vector2::Max(
        (containerTransform->GetSize() * currentScale - GetRect()->GetSize()) / 2, Vector2::Zero);
    for (int axis = 0; axis < 2; ++axis) {
        const float inside = Math::Clamp(position[axis], -reach[axis], reach[axis]);
        // The target is set along with the position, so that it does not drag the content out
        // again in the next frame.
        if (inside != position[axis])
            targetPosition[axis] = position[axis] =
                Math::Lerp(position[axis], inside, snapPanSpeed * seconds);
    }
    content->SetLocalPosition(position);
}

}
