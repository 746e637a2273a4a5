/*
 * Plays full-screen wipes by scaling a mask object, and a flash that fades away. A wipe sets its
 * start scale, builds a scale motion with its callbacks, and gives it to the motion manager on the
 * component's own object, which is added on first need. Going in shrinks the window and leaves the
 * background on; going out widens it and switches the background off at the end. The flash uses no
 * manager: it steps its own motion and destroys its object when done.
 */
#include "minigames/carpet_ride/transitions.h"

#include "engine/ui/graphics/image.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/game_util.h"

LUM_DESCRIBE(Tellmoor::MagicCarpetRide::MagicCarpetRideMaskTransition, Engine::Behaviour,
             Fields(maskObject, backgroundObject, isPauseable),
             Methods(SetAnimatedIn, SetAnimatedOut))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::MagicCarpetRideMaskOverlayTransition, Engine::Behaviour,
             Fields(maskObject, backgroundObject), Methods(SetToBack, SetToFront))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::MagicCarpetRideScreenFlash, Engine::Behaviour,
             Fields(startDelay, duration, image))

namespace Tellmoor::MagicCarpetRide {

namespace {

Ref<Dudu::MotionManager> TransitionMotionsOf(Ref<Component> component) {
    return component->GetObject()->GetOrAddComponent<Dudu::MotionManager>();
}

std::shared_ptr<Dudu::ScaleMotion> ScaleTo(Ref<SceneObject> object, float scale, float startDelay,
                                           float duration) {
    // The ease-out curve changes the size quickly at first and slows towards the end. Depth stays
    // at 1, since just width and height are scaled.
    return Dudu::MakeMotion<Dudu::ScaleMotion>({duration, Dudu::Quadratic::easeOut, startDelay},
                                               Vector3(scale, scale, 1), object);
}

/// A new wipe takes the window over from one still running, which would otherwise fight it.
void Wipe(Ref<Component> owner, Ref<SceneObject> window, Dudu::MotionPtr wipe) {
    const Ref<Dudu::MotionManager> motions = TransitionMotionsOf(owner);
    // Removal goes by target, and the new wipe has the same target, so it must be added afterwards
    // or it would be removed as well.
    motions->Remove(Dudu::MotionTarget(window));
    motions->Add(std::move(wipe));
}

}

void MagicCarpetRideMaskTransition::SetScale(float scale) {
    maskObject->SetLocalScale({scale, scale, 1});
}

void MagicCarpetRideMaskTransition::SetAnimatedIn() {
    // Jumps to the closed scale without a motion, and so calls no callbacks.
    SetScale(ClosedScale);
    maskObject->SetActive(false);
    backgroundObject->SetActive(true);
}

void MagicCarpetRideMaskTransition::SetAnimatedOut() {
    // Dividing by the ratio widens the window on narrow screens: 0.5 doubles the scale. The lower
    // limit of 0.01 prevents a division by zero.
    SetScale(OpenScale / std::max(Dudu::GameUtil::GetScreenMinAspectRatio(), 0.01f));
    maskObject->SetActive(false);
    backgroundObject->SetActive(true);
}

void MagicCarpetRideMaskTransition::SetMaskVisible(bool value) {
    maskObject->SetActive(value);
}

void MagicCarpetRideMaskTransition::AnimateIn(float startDelay, float duration, Action<> onStart,
                                              Action<> onComplete) {
    Scale(OpenScale, NarrowScale, startDelay, duration, std::move(onStart),
          {this, [this, onComplete] {
               // The mask is hidden before the callback runs. A listener may start `AnimateOut` at
               // once, which shows the mask again; hiding it afterwards would undo that.
               maskObject->SetActive(false);
               onComplete();
           }});
}

void MagicCarpetRideMaskTransition::AnimateOut(float startDelay, float duration, Action<> onStart,
                                               Action<> onComplete) {
    // A ratio of 0.8 gives 1.25 times `OpenScale`. The limit of 0.01 caps the factor at 100, even
    // for a ratio of 0.
    const float open = OpenScale / std::max(Dudu::GameUtil::GetScreenScaleXRatio(), 0.01f);
    Scale(NarrowScale, open, startDelay, duration, std::move(onStart),
          {this, [this, onComplete] {
               maskObject->SetActive(false);
               // Going out ends with the background off too, and again before the callback, so a
               // wipe started from there keeps its own objects on.
               backgroundObject->SetActive(false);
               onComplete();
           }});
}

void MagicCarpetRideMaskTransition::Scale(float from, float to, float startDelay, float duration,
                                          Action<> onStart, Action<> onComplete) {
    maskObject->SetActive(true);
    backgroundObject->SetActive(true);
    // The start scale is set at once, not when the motion begins, so the window already stands at
    // `from` during `startDelay`.
    maskObject->SetLocalScale({from, from, 1});
    const auto wipe = ScaleTo(maskObject, to, startDelay, duration);
    // Both callbacks are attached before the motion is handed over, so neither can be missed, even
    // with no delay and a very short duration.
    wipe->onStart = std::move(onStart);
    wipe->onComplete = std::move(onComplete);
    Wipe(this, maskObject, wipe);
}

void MagicCarpetRideMaskTransition::Pause() {
    // With `isPauseable` off, the wipe runs on through a pause, and `Resume` leaves its motions
    // alone as well.
    if (isPauseable)
        TransitionMotionsOf(this)->Pause();
}

void MagicCarpetRideMaskTransition::Resume() {
    if (isPauseable)
        TransitionMotionsOf(this)->Resume();
}

void MagicCarpetRideMaskOverlayTransition::AnimateIn(float startDelay, float duration,
                                                     Action<> onComplete) {
    maskObject->SetActive(true);
    backgroundObject->SetActive(true);
    // This wipe takes its scales straight from the constants of the mask transition, with no
    // correction for the screen's shape.
    maskObject->SetLocalScale(
        {MagicCarpetRideMaskTransition::OpenScale, MagicCarpetRideMaskTransition::OpenScale, 1});
    const auto wipe =
        ScaleTo(maskObject, MagicCarpetRideMaskTransition::NarrowScale, startDelay, duration);
    wipe->onComplete = {this, [this, onComplete] {
                            // Hidden before the callback for the same reason as in the mask
                            // transition: a listener may start the next wipe, which needs the mask
                            // on.
                            maskObject->SetActive(false);
                            onComplete();
                        }};
    Wipe(this, maskObject, wipe);
}

void MagicCarpetRideMaskOverlayTransition::AnimateOut(float startDelay, float duration,
                                                      Action<> onComplete) {
    // Just the mask is switched on here; the background keeps the state it had, which after
    // `AnimateIn` is on.
    maskObject->SetActive(true);
    maskObject->SetLocalScale({MagicCarpetRideMaskTransition::NarrowScale,
                               MagicCarpetRideMaskTransition::NarrowScale, 1});
    const auto wipe =
        ScaleTo(maskObject, MagicCarpetRideMaskTransition::OpenScale, startDelay, duration);
    wipe->onComplete = {this, [this, onComplete] {
                            maskObject->SetActive(false);
                            backgroundObject->SetActive(false);
                            onComplete();
                        }};
    Wipe(this, maskObject, wipe);
}

void MagicCarpetRideMaskOverlayTransition::Pause() {
    // The whole manager component is disabled, so the motions keep their place until it is enabled
    // again. Unlike the mask transition, there is no setting to opt out.
    TransitionMotionsOf(this)->SetEnabled(false);
}

void MagicCarpetRideMaskOverlayTransition::Resume() {
    TransitionMotionsOf(this)->SetEnabled(true);
}

void MagicCarpetRideScreenFlash::SetFillColor(Color color) {
    if (image)
        image->SetColor(color);
}

void MagicCarpetRideScreenFlash::OnCreate() {
    // An image assigned beforehand is kept; otherwise the one on the same object is used.
    if (!image)
        image = GetComponent<Image>();
}

void MagicCarpetRideScreenFlash::OnStart() {
    // The motion is built at start, so `duration` and `startDelay` have to be set before then;
    // later changes to them have no effect on it.
    m_FadeOutMotion = Dudu::MakeMotion<Dudu::AlphaImageMotion>(
        {duration, Dudu::Quadratic::easeOut, startDelay}, 0, image);
}

void MagicCarpetRideScreenFlash::OnFrame() {
    // The update comes before the check, so the object is removed in the very frame in which the
    // fade ends. A flash therefore serves once, and the next one needs a new object.
    m_FadeOutMotion->Update(Time::Delta());
    if (m_FadeOutMotion->IsComplete())
        Destroy(GetObject());
}

}
