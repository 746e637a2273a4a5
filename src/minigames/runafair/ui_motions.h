#pragma once

#include "minigames/framework/motion/motions.h"

namespace Engine {
class CanvasGroup;
}

// What the game's panels and messages do to their pieces, each harmless where a piece is
// missing from the template: a missing rectangle's slide only waits as long.
namespace RunAFair::UiMotions {

using namespace Lumtree;

Vector2 AnchoredOf(const Ref<SceneObject>& object);
/// Where a rectangle rests, as the messages keep it.
Vector3 OriginOf(const Ref<SceneObject>& object);
void PlaceAnchored(const Ref<SceneObject>& object, Vector2 position);
Dudu::MotionPtr SlideTo(const Ref<SceneObject>& object, Vector2 position,
                        Dudu::MotionTiming timing);
Dudu::MotionPtr FadeTo(const Ref<CanvasGroup>& group, float alpha, Dudu::MotionTiming timing);

}
