#pragma once

#include "minigames/framework/motion/motions.h"
#include "minigames/host/story/data/story_types.h"

namespace Decisions::Story {

/// Drives the motions of a story scene. A game that pauses itself to tell a story does not pause
/// these: the story would wait for ever for a message to leave.
class StoryMotionManager : public Dudu::MotionManager {
public:
    void Pause() override {}

    LUM_TYPE(StoryMotionManager)
};

/// The nearest one on or above the view.
Ref<Dudu::MotionManager> MotionsOf(const Component& view);

/// The ready-made motions of the story's views. The caller adds them to a motion manager.
namespace MotionUtil {

template <class T>
using Made = std::shared_ptr<T>;

Made<Dudu::ScaleMotion> Scale(Ref<SceneObject> object, float targetScale, float duration,
                              float startDelay = 0);
/// About z, in degrees.
Made<Dudu::RotationMotion> Rotate(Ref<SceneObject> object, float targetRotation, float duration,
                                  float startDelay = 0, bool isLocal = true);
/// Rocks by `shakeOffset` degrees, at `shakeSpeed` radians a frame, and then turns back.
Made<Dudu::SequenceMotion> Shake(Ref<SceneObject> object, float shakeDuration, float shakeSpeed,
                                 float shakeOffset, float startDelay = 0);
Made<Dudu::AlphaCanvasGroupMotion> Fade(Ref<CanvasGroup> group, float targetAlpha, float duration,
                                        float startDelay = 0);
/// Puts the object at `fromPosition` at once, and slides it back.
Made<Dudu::PositionMotion> SlideFrom(Ref<SceneObject> object, Vector3 fromPosition, float duration,
                                     float startDelay = 0, bool isLocal = true);
Made<Dudu::PositionMotion> SlideTo(Ref<SceneObject> object, Vector3 toPosition, float duration,
                                   float startDelay = 0, bool isLocal = true);
/// Squashes the object when it starts, and lets it spring to `restScale`.
Made<Dudu::ScaleMotion> Wobble(Ref<SceneObject> object, Vector2 squashedScale, Vector3 restScale,
                               float duration, float startDelay);

}

class DialogueMessage;

}

/// How messages come and go.
namespace Decisions::DialogueMessageUtil {

using Message = Ref<Story::DialogueMessage>;

/// None for a tone that does not exist.
Dudu::MotionPtr GetMessageAnimateIn(Story::StoryDialogueMessageToneType tone, Message message,
                                    float startDelay);
Dudu::MotionPtr GetDefaultMessageAnimateIn(Message message, float startDelay);
Dudu::MotionPtr GetImpactMessageAnimateIn(Message message, float startDelay);
Dudu::MotionPtr GetSoftMessageAnimateIn(Message message, float startDelay);
Dudu::MotionPtr GetScaredMessageAnimateIn(Message message, float startDelay);
Dudu::MotionPtr GetDefaultMessageAnimateOut(Message message, float startDelay);

}
