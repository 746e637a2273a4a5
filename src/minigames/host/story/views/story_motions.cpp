/*
 * Builds the motions of the story's views in two layers: general ones for scale, rotation, shake,
 * fade and slide, and on top of them the entrances and the exit of dialogue messages. Nothing
 * moves until the caller hands the result to a motion manager, such as the one that `MotionsOf`
 * finds. Several builders nevertheless put the object into its starting pose during the call, so a
 * motion that is built and then dropped leaves the object displaced, enlarged or transparent.
 */
#include "minigames/host/story/views/story_motions.h"

#include "engine/ui/canvas/canvas.h"
#include "minigames/host/story/views/dialogue_message.h"

LUM_DESCRIBE(Decisions::Story::StoryMotionManager, Dudu::MotionManager)

using Dudu::MakeMotion;

namespace Decisions::Story {

// Inactive parents are searched too, so a view inside a hidden scene still finds its manager.
Ref<Dudu::MotionManager> MotionsOf(const Component& view) {
    return view.GetComponentInParent<Dudu::MotionManager>(Search::WithInactive);
}

namespace MotionUtil {

Made<Dudu::ScaleMotion> Scale(Ref<SceneObject> object, float targetScale, float duration,
                              float startDelay) {
    return MakeMotion<Dudu::ScaleMotion>({.duration = duration, .startDelay = startDelay},
                                         targetScale, object);
}

Made<Dudu::RotationMotion> Rotate(Ref<SceneObject> object, float targetRotation, float duration,
                                  float startDelay, bool isLocal) {
    return MakeMotion<Dudu::RotationMotion>({.duration = duration, .startDelay = startDelay},
                                            Vector3(0, 0, targetRotation), object, isLocal);
}

// The rotation to return to is read during this call, so the object must stand at its resting
// angle by then. The settling adds to the length: a shake of 0.6 seconds takes 0.8 in all.
Made<Dudu::SequenceMotion> Shake(Ref<SceneObject> object, float shakeDuration, float shakeSpeed,
                                 float shakeOffset, float startDelay) {
    constexpr float SettleSeconds = 0.2f;
    const auto sequence = Dudu::MakeSequence(
        {MakeMotion<Dudu::ShakeRotationMotion>({shakeDuration}, Vector3(0, 0, shakeOffset),
                                               shakeSpeed, 0.0f, object, true),
         MakeMotion<Dudu::RotationMotion>({SettleSeconds}, object->GetLocalRotation(), object,
                                          true)},
        object);
    // Set on the sequence and not on its first part, so the delay holds back the whole.
    sequence->startDelay = startDelay;
    return sequence;
}

Made<Dudu::AlphaCanvasGroupMotion> Fade(Ref<CanvasGroup> group, float targetAlpha, float duration,
                                        float startDelay) {
    return MakeMotion<Dudu::AlphaCanvasGroupMotion>(
        {.duration = duration, .startDelay = startDelay}, targetAlpha, group);
}

// The object waits at `fromPosition` through any delay.
Made<Dudu::PositionMotion> SlideFrom(Ref<SceneObject> object, Vector3 fromPosition, float duration,
                                     float startDelay, bool isLocal) {
    // Read before the object is moved; the other way round, it would slide to the place where it
    // already is.
    const Vector3 home = isLocal ? object->GetLocalPosition() : object->GetPosition();
    isLocal ? object->SetLocalPosition(fromPosition) : object->SetPosition(fromPosition);
    return MakeMotion<Dudu::PositionMotion>({.duration = duration, .startDelay = startDelay}, home,
                                            object, isLocal);
}

// Unlike `SlideFrom`, this leaves the object where it is until the motion runs, and it gathers
// speed on the way.
Made<Dudu::PositionMotion> SlideTo(Ref<SceneObject> object, Vector3 toPosition, float duration,
                                   float startDelay, bool isLocal) {
    return MakeMotion<Dudu::PositionMotion>({duration, Dudu::Quadratic::easeIn, startDelay},
                                            toPosition, object, isLocal);
}

Made<Dudu::ScaleMotion> Wobble(Ref<SceneObject> object, Vector2 squashedScale, Vector3 restScale,
                               float duration, float startDelay) {
    const auto motion = MakeMotion<Dudu::ScaleMotion>(
        {duration, Dudu::Elastic::easeOut, startDelay}, restScale, object);
    // The depth comes from `restScale`, as the squash has only two axes: a squash of (1.2, 0.8)
    // with a rest of (1, 1, 1) starts from (1.2, 0.8, 1).
    const Vector3 squashed(squashedScale.x, squashedScale.y, restScale.z);
    // Squashed on start and not during the call, so the object keeps its shape while the delay
    // runs.
    motion->onStart = {object, [object, squashed] { object->SetLocalScale(squashed); }};
    return motion;
}

}

}

namespace Decisions::DialogueMessageUtil {
namespace {

namespace MotionUtil = Story::MotionUtil;

// Messages enter from this offset and leave towards it.
constexpr Vector3 SlideOffset{0, -100, 0};

// The delay sits on the group, so the parts keep their timing relative to each other and start as
// one.
Dudu::MotionPtr Together(Message message, float startDelay,
                         const std::vector<Dudu::MotionPtr>& motions) {
    const auto group = Dudu::MakeGroup(motions, message->GetObject());
    group->startDelay = startDelay;
    return group;
}

}

Dudu::MotionPtr GetMessageAnimateIn(Story::StoryDialogueMessageToneType tone, Message message,
                                    float startDelay) {
    using enum Story::StoryDialogueMessageToneType;
    switch (tone) {
    case DEFAULT:
        return GetDefaultMessageAnimateIn(message, startDelay);
    case IMPACT:
        return GetImpactMessageAnimateIn(message, startDelay);
    case SOFTLY:
        return GetSoftMessageAnimateIn(message, startDelay);
    case SCARED:
        return GetScaredMessageAnimateIn(message, startDelay);
    }
    return nullptr;
}

Dudu::MotionPtr GetDefaultMessageAnimateIn(Message message, float startDelay) {
    return MotionUtil::SlideFrom(message->GetObject(), message->GetStartPosition() + SlideOffset,
                                 0.2f, startDelay);
}

Dudu::MotionPtr GetImpactMessageAnimateIn(Message message, float startDelay) {
    const Ref<SceneObject> object = message->GetObject();
    object->SetLocalScale(Vector3::One * 2);
    object->SetLocalEulerAngles({0, 0, -10});
    const auto land = MotionUtil::Scale(object, 1, 0.3f);
    land->ease = Dudu::Bounce::easeOut;
    return Together(message, startDelay, {land, MotionUtil::Rotate(object, 0, 0.2f)});
}

Dudu::MotionPtr GetSoftMessageAnimateIn(Message message, float startDelay) {
    constexpr float Seconds = 1.5f;
    const Ref<CanvasGroup> group = message->GetCanvasGroup();
    // Covers the time before the motion starts; the fade's `onStart` clears the alpha once more.
    group->SetAlpha(0);
    message->GetObject()->SetLocalScale(Vector3::One * 0.9f);
    // Every entrance makes its message opaque as it starts; this one fades from nothing.
    const auto fade = MotionUtil::Fade(group, 1, Seconds);
    fade->onStart = {group, [group] { group->SetAlpha(0); }};
    return Together(message, startDelay,
                    {MotionUtil::Scale(message->GetObject(), 1, Seconds), fade});
}

// The growth is gone after 0.3 seconds, while the shake with its settling lasts 0.8. `Shake` reads
// the angle here, so the message must be upright when this is called.
Dudu::MotionPtr GetScaredMessageAnimateIn(Message message, float startDelay) {
    const Ref<SceneObject> object = message->GetObject();
    object->SetLocalScale(Vector3::One * 1.1f);
    return Together(
        message, startDelay,
        {MotionUtil::Scale(object, 1, 0.3f), MotionUtil::Shake(object, 0.6f, 0.65f, 1.5f)});
}

// The target is reckoned from the start position and not from the current one, so a message
// stopped halfway through its entrance still leaves to the same place.
Dudu::MotionPtr GetDefaultMessageAnimateOut(Message message, float startDelay) {
    return MotionUtil::SlideTo(message->GetObject(), message->GetStartPosition() + SlideOffset,
                               0.15f, startDelay);
}

}
