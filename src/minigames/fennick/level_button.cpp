/*
 * Dresses a level button in its default or special look and plays the tumble that reveals it. The
 * look is a matter of which of two objects is active and which container holds the shared content.
 * The reveal poses and hides the button at once, then leaves the rest to a motion group on the
 * button's own motion manager, which pausing and resuming act on as well.
 */
#include "minigames/fennick/level_button.h"

#include "engine/animation/animator/animator.h"
#include "engine/ui/canvas/canvas.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/motion/motions.h"

LUM_DESCRIBE(Fennick::SuperColliderLevelSelectMenuButton, Dudu::LevelSelectStarMenuButton,
             Fields(defaultActiveObject, specialActiveObject, canvasGroup, containerTransform,
                    contentTransform, defaultContainerTransform, specialContainerTransform,
                    currentAnimator),
             Watched(isSpecial))

namespace Fennick {
namespace {

using namespace Dudu;

constexpr float RevealScale = 1.5f;
constexpr float RevealTiltMin = 20;
constexpr float RevealTiltMax = 40;
constexpr float RevealVolume = 0.3f;

}

Ref<MotionManager> SuperColliderLevelSelectMenuButton::Motions() {
    return GetOrAddComponent<MotionManager>();
}

void SuperColliderLevelSelectMenuButton::SetIsSpecial(bool value) {
    isSpecial = value;
    if (defaultActiveObject)
        defaultActiveObject->SetActive(!value);
    if (specialActiveObject)
        specialActiveObject->SetActive(value);
    // The content exists once and moves between the two containers. If the chosen container is
    // missing, it stays where it is.
    const Ref<SceneObject> parent = value ? specialContainerTransform : defaultContainerTransform;
    if (contentTransform && parent)
        contentTransform->SetParent(parent, false);
}

void SuperColliderLevelSelectMenuButton::PlayRevealBounce(float startDelay, Action<> onComplete) {
    const Ref<SceneObject> container = containerTransform ? containerTransform : GetObject();
    container->SetLocalScale({RevealScale, RevealScale, 1});
    container->SetLocalEulerAngles({0, 0, Random::Range(RevealTiltMin, RevealTiltMax)});
    // Scale, tilt and transparency are set at the call, not at the motion's start, so the button
    // is already out of sight during `startDelay`. `onStart` shows it again.
    if (canvasGroup)
        canvasGroup->SetAlpha(0);
    // The tilt is gone after 0.3 seconds while the scale still bounces from 1.5 to 1 until 0.5, so
    // the button lands upright.
    const auto group =
        MakeGroup({MakeMotion<RotationMotion>({0.3f}, Vector3::Zero, container, true),
                   MakeMotion<ScaleMotion>({0.5f, Bounce::easeOut}, 1.0f, container)},
                  MotionTarget(container));
    group->startDelay = startDelay;
    group->onStart = {this, [this] {
                          if (canvasGroup)
                              canvasGroup->SetAlpha(1);
                          if (currentAnimator)
                              currentAnimator->SetTrigger("Reveal");
                          if (const Ref<AudioPlayer> player = GetComponentInParent<AudioPlayer>())
                              player->PlayAudio("special reveal", RevealVolume);
                      }};
    group->onComplete = {this, [onComplete] {
                             if (onComplete)
                                 onComplete();
                         }};
    Motions()->Add(group);
}

void SuperColliderLevelSelectMenuButton::Pause() {
    SetEnabled(false);
    if (currentAnimator)
        currentAnimator->SetSpeed(0);
    // The motions have their own clock in the manager, so disabling the button and stopping its
    // animator would not hold a reveal.
    Motions()->Pause();
}

void SuperColliderLevelSelectMenuButton::Resume() {
    SetEnabled(true);
    if (currentAnimator)
        currentAnimator->SetSpeed(1);
    Motions()->Resume();
}

}
