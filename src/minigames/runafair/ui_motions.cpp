/*
 * Small helpers through which the game's panels and messages read, set and animate their pieces.
 * The two motion makers hand back something to play even without a target, so a chain built from
 * them never has a gap.
 */
#include "minigames/runafair/ui_motions.h"

#include "engine/ui/canvas/canvas.h"

namespace RunAFair::UiMotions {

using namespace Dudu;

Vector2 AnchoredOf(const Ref<SceneObject>& object) {
    return object && object->GetRect() ? object->GetRect()->GetAnchoredPosition() : Vector2();
}

Vector3 OriginOf(const Ref<SceneObject>& object) {
    const Vector2 at = AnchoredOf(object);
    return {at.x, at.y, 0};
}

void PlaceAnchored(const Ref<SceneObject>& object, Vector2 position) {
    if (object && object->GetRect())
        object->GetRect()->SetAnchoredPosition(position);
}

MotionPtr SlideTo(const Ref<SceneObject>& object, Vector2 position, MotionTiming timing) {
    // The wait keeps what follows on time: a start delay of 0.2 and a duration of 0.5 wait 0.7
    // seconds.
    if (!object || !object->GetRect())
        return MakeDelay(timing.startDelay + timing.duration);
    return MakeMotion<AnchoredPositionMotion>(timing, position, object->GetRect());
}

MotionPtr FadeTo(const Ref<CanvasGroup>& group, float alpha, MotionTiming timing) {
    if (!group)
        return MakeDelay(timing.startDelay + timing.duration);
    return MakeMotion<AlphaCanvasGroupMotion>(timing, alpha, group);
}

}
