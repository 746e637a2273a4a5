/*
 * Runs the title screen from the opening iris to the doors that open on the game. AnimateIn opens
 * the iris and starts the animator; a press of start or a key leads to AnimateOut, and animation
 * events then report the doors and finally destroy the screen. Completion callbacks are stored and
 * called from those events, so they depend on the animator playing through. Alongside this, a sign
 * that breaks is replaced by a new one, whose start button takes over. The flags
 * isInteractionEnabled and isAnimatingOut keep the screen from being started or closed twice.
 */
#include "minigames/vornash/base/title_screen.h"

#include "engine/animation/animator/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/back_key.h"
#include "minigames/framework/data/names.h"
#include "minigames/framework/effects/mask_transition.h"
#include "minigames/framework/effects/scene_effects.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/vornash/base/title_buttons.h"
#include "minigames/vornash/base/title_sign.h"

LUM_DESCRIBE(Vornash::VornashTitleScreen, Engine::Behaviour,
             Fields(MaskTransitionTemplate, TitleScreenSignTemplate, titleSign,
                    titleContainerTransform, contentTransform, startButton, currentAnimator,
                    canvasGroup, outTrigger, isAnimatingOut, isInteractionEnabled),
             Methods(OnEventStartPress, OnEventOptionsPress, AddNewSign, AddShake,
                     OnAnimEventTransitionInComplete, OnAnimEventSignAnimateInComplete,
                     OnAnimEventDoorsOpenStart, OnAnimEventDoorsOpenComplete,
                     OnAnimEventTransitionOutComplete))

namespace Vornash {

using namespace Dudu;
using ComponentExtensions::DelayCallback;

namespace {

constexpr float IrisDelay = 0.1f;
constexpr float IrisTime = 1;
constexpr float StartLabelDelay = 0.25f;
constexpr float NewSignDelay = 2;
constexpr int NewSignSiblingIndex = 3;
constexpr float ShakeTime = 0.25f;
constexpr float DoorsShake = 20;

}

void VornashTitleScreen::OnCreate() {
    // Takes the first camera with the UI name. If none is found, the canvas keeps the camera it
    // has and culling is left alone.
    for (const Ref<Camera>& camera : FindComponents<Camera>()) {
        if (camera->GetObject()->GetName() == CameraName::UI) {
            m_Camera = camera;
            break;
        }
    }
    if (const Ref<Canvas> canvas = GetObject()->GetComponentInParent<Canvas>(); canvas && m_Camera)
        canvas->GetRootCanvas()->SetCamera(m_Camera);
    if (m_Camera)
        m_Camera->GetObject()->GetOrAddComponent<DisableFrustrumCulling>();
    // A start button that is already set wins over the one on the first sign. Signs added later do
    // replace it, in AddNewSign.
    if (titleSign) {
        WatchSign(titleSign);
        if (!startButton)
            startButton = titleSign->startButton;
    }
}

void VornashTitleScreen::OnDestroy() {
    // The camera can outlive this screen, so the component that OnCreate put on it is taken off
    // again.
    const Ref<Canvas> canvas = GetObject()->GetComponentInParent<Canvas>();
    const Ref<Camera> camera = canvas ? canvas->GetCamera() : m_Camera;
    if (camera)
        Destroy(camera->GetObject()->GetComponent<DisableFrustrumCulling>());
}

// Needed for each sign, old or new: without it a sign could break with no successor, and its start
// button would do nothing.
void VornashTitleScreen::WatchSign(const Ref<VornashTitleSign>& sign) {
    sign->onBroken = {this, [this] { OnSignBroken(); }};
    if (sign->startButton)
        sign->startButton->onPressed.Add(this, &VornashTitleScreen::OnEventStartPress);
}

void VornashTitleScreen::OnFrame() {
    // One test for all three keys, so two of them pressed in the same frame still make one press.
    if (isInteractionEnabled && (Input::WasPressed(Key::Space) || Input::WasPressed(Key::Return) ||
                                 Input::WasPressed(Key::KeypadEnter)))
        OnEventStartPress();
}

void VornashTitleScreen::AnimateIn(float startDelay, Action<> onComplete) {
    onAmimateInCompleted = std::move(onComplete);
    isInteractionEnabled = false;
    const auto mask = Instantiate<MaskTransition>(MaskTransitionTemplate, GetObject());
    // The mask exists from the start but stays hidden until the delay is over, when OpenIris shows
    // it and opens it.
    mask->SetMaskVisible(false);
    DelayCallback(this, startDelay, {this, [this, mask] { OpenIris(mask); }});
}

void VornashTitleScreen::OpenIris(Ref<MaskTransition> mask) {
    if (mask) {
        mask->SetMaskVisible(true);
        // Input opens up 1.1 seconds after this, the 0.1 delay plus the 1 second of the iris. The
        // caller's callback does not wait for it: that comes from the animator through
        // OnAnimEventTransitionInComplete.
        mask->AnimateOut(IrisDelay, IrisTime, {}, {this, [this, mask] {
                                                       Destroy(mask->GetObject());
                                                       isInteractionEnabled = true;
                                                   }});
    } else {
        isInteractionEnabled = true;
    }
    if (currentAnimator)
        currentAnimator->SetTrigger("Transition In");
    if (startButton)
        startButton->AnimateInStartLabel(StartLabelDelay);
}

void VornashTitleScreen::OnEventStartPress() {
    if (!isInteractionEnabled)
        return;
    // Switched off before anything else, so a second press during the way out ends at the check
    // above. onClosed is called when the doors are fully open, not now.
    isInteractionEnabled = false;
    AnimateOut(0, {this, [this] { onClosed(); }});
}

void VornashTitleScreen::OnEventOptionsPress() {
    if (!isAnimatingOut)
        onOptionsPress();
}

void VornashTitleScreen::AnimateOut(float startDelay, Action<> onComplete) {
    // A second call is dropped together with its onComplete, which will not be called. The first
    // caller's callback stays in force.
    if (isAnimatingOut)
        return;
    isAnimatingOut = true;
    // The doors open on what comes next, which has its own way back.
    if (const Ref<FirstScreen> first = GetComponent<FirstScreen>())
        first->SetEnabled(false);
    if (const Ref<AudioPlayer> audio = GetComponent<AudioPlayer>())
        audio->PlayAudio("start selected");
    onAnimateOutCompleted = std::move(onComplete);
    // The flag, the sound and the stored callback take effect at once; what follows here waits for
    // the delay. The out trigger comes last and hands over to the animation events, which finish
    // the job.
    DelayCallback(this, startDelay, {this, [this] {
                                         onAmimateOutStarted();
                                         if (canvasGroup) {
                                             canvasGroup->SetInteractable(false);
                                             canvasGroup->SetTakesPointer(false);
                                         }
                                         if (startButton)
                                             startButton->AnimateOutStartLabel();
                                         if (currentAnimator)
                                             currentAnimator->SetTrigger(outTrigger);
                                     }});
}

void VornashTitleScreen::OnSignBroken() {
    // Moves the broken sign out of the title container to make room for the new one while its
    // pieces stay on screen. Its callback is cleared so that the old sign cannot call for another
    // replacement.
    if (titleSign) {
        titleSign->GetObject()->SetParent(GetObject(), true);
        titleSign->onBroken = {};
    }
    AddNewSign();
}

void VornashTitleScreen::AddNewSign() {
    const auto sign =
        Instantiate<VornashTitleSign>(TitleScreenSignTemplate, titleContainerTransform);
    sign->GetObject()->SetName("title");
    // The fixed index puts the new sign at the same depth among the container's children each
    // time; added at the end, it would draw over its siblings.
    sign->GetObject()->SetSiblingIndex(NewSignSiblingIndex);
    // Hidden for the 2 seconds until ShowSign, though titleSign and startButton already point to
    // it.
    sign->GetObject()->SetActive(false);
    titleSign = sign;
    WatchSign(sign);
    if (sign->startButton)
        startButton = sign->startButton;
    DelayCallback(this, NewSignDelay, {this, [this, sign] { ShowSign(sign); }});
}

void VornashTitleScreen::ShowSign(Ref<VornashTitleSign> sign) {
    // Two seconds have passed since the sign was made: the screen may be closing by now, or the
    // sign may be gone.
    if (isAnimatingOut || !sign)
        return;
    sign->GetObject()->SetActive(true);
    sign->PlayShow();
}

void VornashTitleScreen::AddShake(float amount) {
    CameraShakeEffect::AddTo(contentTransform, amount, ShakeTime);
}

void VornashTitleScreen::OnAnimEventTransitionInComplete() {
    onAmimateInCompleted();
}

void VornashTitleScreen::OnAnimEventSignAnimateInComplete() {
    // The sign's bodies and its own interaction are held back until its entrance has ended, so
    // physics does not pull at it while the animation still moves it.
    if (!titleSign)
        return;
    titleSign->WakeupAndActivateBodies();
    titleSign->isInteractionEnabled = true;
}

void VornashTitleScreen::OnAnimEventDoorsOpenStart() {
    AddShake(DoorsShake);
    if (const Ref<AudioPlayer> audio = GetComponent<AudioPlayer>())
        audio->PlayAudio("door opening");
}

void VornashTitleScreen::OnAnimEventDoorsOpenComplete() {
    // Comes before the screen is destroyed, so the caller can start what lies behind the doors
    // while they are still in view.
    onAnimateOutCompleted();
}

void VornashTitleScreen::OnAnimEventTransitionOutComplete() {
    Destroy(GetObject());
}

void VornashTitleScreen::Pause() {
    // Disabling stops OnFrame and with it the start keys. At speed 0 the animator raises no
    // further events, so the completion callbacks wait for Resume as well.
    SetEnabled(false);
    if (currentAnimator)
        currentAnimator->SetSpeed(0);
}

void VornashTitleScreen::Resume() {
    SetEnabled(true);
    if (currentAnimator)
        currentAnimator->SetSpeed(1);
}

}
