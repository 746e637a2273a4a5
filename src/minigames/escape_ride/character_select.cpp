/*
 * Runs the rider selection: a highlight that glows behind the chosen option, a figure that idles,
 * blinks and reacts, and the menu that ties them together. Arrow keys and taps end in `Choose`,
 * which saves the preference and then moves the highlight through `SetSelectedCharacter`. Start
 * and back switch `isInteractionEnabled` off before calling out, so one visit hands over one
 * answer. `AnimateIn` and `AnimateOut` both measure from the panel position stored in `OnCreate`,
 * and the way out ends by destroying the menu's own object.
 */
#include "minigames/escape_ride/character_select.h"

#include "engine/animation/animator/animator.h"
#include "engine/input/input.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/effects/pulses.h"
#include "minigames/framework/motion/motion_util.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/random_util.h"

// Members are listed by the exact spelling of their declarations, so a rename in the header has to
// be repeated here.
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontCharacterSelectionHighlight,
             Engine::Behaviour, Fields(backgroundImage, selectionColor, defaultColor),
             Methods(Pause, Resume))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontSelectionScreenCharacter,
             Dudu::EyeBlinker,
             Fields(currentAnimator, leftEyeObject, rightEyeObject, blinkEyeObject),
             Watched(isIdle),
             Methods(OnAnimEventEyesClosed, OnAnimEventEyesOpen, OnAnimEventIdleLoopComplete,
                     OnAnimEventReactionPlayComplete))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontCharacterSelectMenu, Engine::Behaviour,
             Fields(agentVelloSelectionHighlight, mrTorvinSelectionHighlight, backgroundImage,
                    panelTransform, canvasGroup, startButtonObject, agentVelloCharacter,
                    mrTorvinCharacter, isInteractionEnabled),
             Watched(selectedCharacter, isAnimatingOut),
             Methods(OnEventAgentVelloPess, OnEventMrTorvinePess, OnEventStartPress,
                     OnEventBackPress, Pause, Resume))

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

// How far the fade goes from the default colour toward the selection colour before the pulse takes
// over the rest. With the header's colours, green goes to 1 - 0.21 * 0.75 = 0.8425 and blue to 1 -
// 0.8 * 0.75 = 0.4.
constexpr float HighlightShare = 0.75f;
constexpr float HighlightTime = 0.3f;
// The animator's integer parameter that tells which idle the idle trigger leads to.
constexpr char IdleType[] = "Idle Type";
constexpr float MainIdleChance = 0.7f;
/// A blink of the figure.
constexpr float BlinkClosedMinTime = 0.25f;
constexpr float BlinkClosedMaxTime = 0.4f;

constexpr float BackgroundInTime = 2;
constexpr float PanelInTime = 0.5f;
constexpr float BackgroundOutTime = 0.4f;
constexpr float PanelOutTime = 0.3f;
constexpr float WhooshVolume = 0.3f;
constexpr float ShowVolume = 0.2f;

}

// The highlight.

void EscapeQuelmontCharacterSelectionHighlight::SetSelected(bool selected) {
    if (!backgroundImage)
        return;
    const Ref<MotionManager> motions = GetOrAddComponent<MotionManager>();
    // The image may still be fading or pulsing from the last choice. Left in place, that motion
    // would go on writing the same colour as the new one.
    motions->Remove(backgroundImage);
    if (!selected) {
        motions->Add(
            MakeMotion<ColorGraphicMotion>({HighlightTime}, backgroundImage, defaultColor));
        return;
    }
    // The pulse swings between this mixed colour and the full selection colour, so the fade ends
    // exactly where the pulse begins and the glow doesn't jump.
    const Color mixed = Color::Lerp(defaultColor, selectionColor, HighlightShare);
    auto glow = MakeGroup({MakeMotion<ColorGraphicMotion>({HighlightTime}, backgroundImage, mixed),
                           MotionUtil::ColorPulse(mixed, selectionColor, HighlightTime * 2, -1,
                                                  Ref<Graphic>(backgroundImage))},
                          backgroundImage);
    // The group is made with the same image that `Remove` takes above, so the next call can find
    // the glow and end it.
    motions->Add(glow);
}

void EscapeQuelmontCharacterSelectionHighlight::Pause() {
    // The motions stop together with the component; otherwise the glow would go on pulsing during
    // a pause.
    SetEnabledWithMotions(*this, false);
}

void EscapeQuelmontCharacterSelectionHighlight::Resume() {
    SetEnabledWithMotions(*this, true);
}

// The figure.

EscapeQuelmontSelectionScreenCharacter::EscapeQuelmontSelectionScreenCharacter() {
    // Replaces the blinker's own range, so this figure's eyes stay shut between 0.25 and 0.4.
    closedMinTime = BlinkClosedMinTime;
    closedMaxTime = BlinkClosedMaxTime;
}

void EscapeQuelmontSelectionScreenCharacter::ShowEyes(bool open) {
    // The blink object shows the shut eyes, so it is active exactly when the eyes aren't open.
    if (blinkEyeObject)
        blinkEyeObject->SetActive(!open);
}

void EscapeQuelmontSelectionScreenCharacter::ShowOpen(bool open) {
    // The flag is written along with the picture, so the blinker's idea of the eyes matches what
    // is on screen.
    isEyesOpen = open;
    ShowEyes(open);
}

void EscapeQuelmontSelectionScreenCharacter::PlayIdle() {
    isIdle = true;
    if (!currentAnimator)
        return;
    // A draw of 0.5 falls below 0.7 and gives the main idle, type 0; a draw of 0.8 goes on to pick
    // one of the other types.
    const int type = RandomUtil::GetValue() < MainIdleChance ? 0 : RandomUtil::GetRange(1, 2);
    // The type has to be in place before the trigger fires, or the animator could enter the idle
    // with the type of the last round.
    currentAnimator->SetInt(IdleType, type);
    currentAnimator->SetTrigger(AnimatorTriggerName::IDLE);
}

void EscapeQuelmontSelectionScreenCharacter::PlayReaction() {
    // Cleared first, so an idle loop that ends just now doesn't start another idle over the
    // reaction.
    isIdle = false;
    if (!currentAnimator)
        return;
    // A trigger stays set until a transition uses it. An idle trigger still waiting would pull the
    // figure out of the reaction.
    currentAnimator->ResetTrigger(AnimatorTriggerName::IDLE);
    currentAnimator->SetTrigger(AnimatorTriggerName::REACTION);
}

void EscapeQuelmontSelectionScreenCharacter::OnAnimEventEyesClosed() {
    // While the animation holds the eyes shut, the timed blinking must not open them again.
    canBlink = false;
    CloseEyes();
}

void EscapeQuelmontSelectionScreenCharacter::OnAnimEventEyesOpen() {
    canBlink = true;
    // The wait for the next blink starts over from this opening, so a blink doesn't follow at once
    // on time gathered earlier.
    blinkPassedTime = 0;
    OpenEyes();
}

void EscapeQuelmontSelectionScreenCharacter::OnAnimEventIdleLoopComplete() {
    if (isIdle)
        PlayIdle();
}

void EscapeQuelmontSelectionScreenCharacter::OnAnimEventReactionPlayComplete() {
    if (!currentAnimator)
        return;
    // After a reaction the figure goes to the main idle without a draw.
    currentAnimator->SetInt(IdleType, 0);
    currentAnimator->SetTrigger(AnimatorTriggerName::IDLE);
}

// The menu.

void EscapeQuelmontCharacterSelectMenu::OnCreate() {
    if (panelTransform)
        panelOriginPosition = panelTransform->GetObject()->GetLocalPosition();
}

void EscapeQuelmontCharacterSelectMenu::OnStart() {
    EscapeQuelmontPlayerGameData record = EscapeQuelmontUtils::GetPlayer();
    // A player without a preference gets a random rider, saved at once so that the next visit
    // shows the same one.
    if (record.preferredCharacter == CharacterType::NONE) {
        record.preferredCharacter =
            RandomUtil::GetDecision() ? CharacterType::AGENT_VELLO : CharacterType::MR_TORVIN;
        EscapeQuelmontUtils::SavePlayer(record);
    }
    SetSelectedCharacter(record.preferredCharacter);
}

void EscapeQuelmontCharacterSelectMenu::SetSelectedCharacter(CharacterType type) {
    // Choosing the same rider again leaves the highlights alone, so the glow doesn't start its
    // fade over.
    if (type == selectedCharacter)
        return;
    selectedCharacter = type;
    if (agentVelloSelectionHighlight)
        agentVelloSelectionHighlight->SetSelected(type == CharacterType::AGENT_VELLO);
    if (mrTorvinSelectionHighlight)
        mrTorvinSelectionHighlight->SetSelected(type != CharacterType::AGENT_VELLO);
}

void EscapeQuelmontCharacterSelectMenu::Choose(CharacterType type) {
    // The record is read afresh and only the preference changes, so the player's other saved
    // values survive. The choice is kept even if the player then goes back.
    EscapeQuelmontPlayerGameData record = EscapeQuelmontUtils::GetPlayer();
    record.preferredCharacter = type;
    EscapeQuelmontUtils::SavePlayer(record);
    SetSelectedCharacter(type);
}

void EscapeQuelmontCharacterSelectMenu::OnFrame() {
    if (!isInteractionEnabled)
        return;
    // Confirm is tested before the arrows, so when both come in one frame the ride starts with the
    // rider already chosen.
    if (Input::WasConfirmPressed()) {
        isInteractionEnabled = false;
        if (onNext)
            onNext();
    } else if (Input::WasPressed(Key::Left)) {
        Choose(CharacterType::AGENT_VELLO);
    } else if (Input::WasPressed(Key::Right)) {
        Choose(CharacterType::MR_TORVIN);
    }
}

void EscapeQuelmontCharacterSelectMenu::OnEventAgentVelloPess() {
    if (isInteractionEnabled)
        Choose(CharacterType::AGENT_VELLO);
}

void EscapeQuelmontCharacterSelectMenu::OnEventMrTorvinePess() {
    if (isInteractionEnabled)
        Choose(CharacterType::MR_TORVIN);
}

void EscapeQuelmontCharacterSelectMenu::OnEventStartPress() {
    if (!isInteractionEnabled)
        return;
    // Switched off before the callback, so a second tap or a confirm key during the way out can't
    // start the ride twice.
    isInteractionEnabled = false;
    if (onNext)
        onNext();
}

void EscapeQuelmontCharacterSelectMenu::OnEventBackPress() {
    if (!isInteractionEnabled)
        return;
    isInteractionEnabled = false;
    if (onBack)
        onBack();
}

void EscapeQuelmontCharacterSelectMenu::PlaySelectedCharacterReactionAnimation() {
    const Ref<EscapeQuelmontSelectionScreenCharacter> figure =
        selectedCharacter == CharacterType::AGENT_VELLO ? agentVelloCharacter : mrTorvinCharacter;
    if (figure)
        figure->PlayReaction();
}

Ref<MotionManager> EscapeQuelmontCharacterSelectMenu::Motions() {
    return GetOrAddComponent<MotionManager>();
}

float EscapeQuelmontCharacterSelectMenu::ScreenHeight() const {
    // Inactive parents are searched too, so the height is found while the canvas is switched off.
    // Without a canvas or its rectangle the height falls back to 720.
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>(Search::WithInactive);
    const Ref<RectTransform> rect = canvas ? canvas->GetObject()->GetRect() : Ref<RectTransform>();
    return rect ? rect->GetSize().y : 720;
}

void EscapeQuelmontCharacterSelectMenu::AnimateIn(float startDelay) {
    if (canvasGroup) {
        canvasGroup->SetInteractable(false);
        // Hidden until the group starts, so nothing shows at the lowered position during
        // `startDelay`.
        canvasGroup->SetAlpha(0);
    }
    std::vector<MotionPtr> motions;
    if (panelTransform) {
        const Ref<SceneObject> panel = panelTransform->GetObject();
        // The panel rises from a quarter of the screen below its resting place: 180 units at a
        // height of 720.
        panel->SetLocalPosition(panelOriginPosition - Vector3(0, ScreenHeight() / 4, 0));
        motions.push_back(MakeMotion<PositionMotion>({PanelInTime, Back::easeOut},
                                                     panelOriginPosition, panel, true));
    }
    if (backgroundImage)
        motions.push_back(MakeMotion<AlphaImageMotion>(
            {BackgroundInTime}, backgroundImage->GetColor().a, backgroundImage));
    auto in = MakeGroup(motions, GetObject());
    in->startDelay = startDelay;
    in->onStart = {this, [this] {
                       if (canvasGroup)
                           canvasGroup->SetAlpha(1);
                       if (const auto audio = GetComponent<AudioPlayer>())
                           audio->PlayAudio("whooshIn", WhooshVolume);
                   }};
    in->onComplete = {this, [this] {
                          if (const auto audio = GetComponent<AudioPlayer>())
                              audio->PlayAudio("show", ShowVolume);
                      }};
    Motions()->Add(in);
}

void EscapeQuelmontCharacterSelectMenu::AnimateOut(float startDelay) {
    // Set at once, before `startDelay` has run, so observers know the menu is leaving from the
    // moment of the call.
    isAnimatingOut = true;
    if (startButtonObject) {
        // The pulse may have left the button at any size; it leaves at its normal one.
        startButtonObject->SetLocalScale(Vector3::One);
        if (const auto pulse = startButtonObject->GetComponent<ScalePulse>())
            Destroy(pulse);
    }
    std::vector<MotionPtr> motions;
    if (backgroundImage)
        motions.push_back(MakeMotion<AlphaImageMotion>({BackgroundOutTime}, 0.0f, backgroundImage));
    if (panelTransform) {
        const Ref<SceneObject> panel = panelTransform->GetObject();
        // The whole screen height takes the panel out of view, and `easeIn` draws it back slightly
        // before it drops.
        auto drop = MakeMotion<PositionMotion>({PanelOutTime, Back::easeIn},
                                               panelOriginPosition - Vector3(0, ScreenHeight(), 0),
                                               panel, true);
        drop->onComplete = {this, [panel] {
                                if (panel)
                                    panel->SetActive(false);
                            }};
        motions.push_back(drop);
    }
    auto out = MakeGroup(motions, GetObject());
    out->startDelay = startDelay;
    out->onComplete = {this, [this] {
                           if (onClosed)
                               onClosed();
                           // Destroyed only after `onClosed`, so the listener still finds the menu
                           // in place.
                           Destroy(GetObject());
                       }};
    Motions()->Add(out);
    // Played right away, while the sound of the way in waits for its group to start.
    if (const auto audio = GetComponent<AudioPlayer>())
        audio->PlayAudio("whooshOut", WhooshVolume);
}

void EscapeQuelmontCharacterSelectMenu::Pause() {
    SetEnabledWithMotions(*this, false);
}

void EscapeQuelmontCharacterSelectMenu::Resume() {
    SetEnabledWithMotions(*this, true);
}

}
