#pragma once

#include "minigames/framework/motion/container_motions.h"
#include "minigames/framework/motion/ease.h"

namespace Engine {
class CanvasGroup;
class Graphic;
class Text;
}

/// Ready-made effects, returned unstarted. Each reads its target when it is built. A pulse plays
/// `repeatTotal` more times after its first, or for good when that is negative.
namespace Dudu::MotionUtil {

using Sequence = std::shared_ptr<SequenceMotion>;

/// To `startAlpha`, then to `endAlpha`.
Sequence AlphaPulse(float startAlpha, float endAlpha, float pulseTime, int repeatTotal,
                    Ref<Graphic> target);
/// To `endColor`, then to `startColor`.
Sequence ColorPulse(Color startColor, Color endColor, float pulseTime, int repeatTotal,
                    Ref<Graphic> target, IEase ease = Quadratic::easeOut);
/// Both halves set out from the colour that the text has now.
Sequence ColorPulse(Color startColor, Color endColor, float pulseTime, int repeatTotal,
                    Ref<Text> textField);
/// Sets `startAlpha` at once, and fades to `endAlpha` and back.
Sequence FadePulse(float startAlpha, float endAlpha, float pulseTime, int repeatTotal,
                   Ref<Graphic> target);
Sequence FadePulse(float alphaOffset, float pulseTime, int repeatTotal, Ref<Graphic> target);
/// To `startAlpha`, then to `endAlpha`.
Sequence FadePulse(float startAlpha, float endAlpha, float pulseTime, int repeatTotal,
                   Ref<CanvasGroup> target);
Sequence ScalePulse(float scaleOffset, float pulseTime, int repeatTotal, Ref<SceneObject> target);
Sequence ScalePulse(Vector3 scaleOffset, float pulseTime, int repeatTotal, Ref<SceneObject> target);

/// Wobbles by so many degrees about z, and settles.
Sequence Shake(float shakeAmount, float shakeTime, int shakeCount, Ref<SceneObject> target);
Sequence ScaleBounce(float scaleAmount, float bounceTime, float holdTime, Ref<SceneObject> target);
/// Makes the object large and tilted at once, and has it land as it was.
std::shared_ptr<GroupMotion> ImpactIn(float scaleAmount, float rotateAmount, float impactTime,
                                      Ref<SceneObject> target);

}
