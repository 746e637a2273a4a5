/*
 * Puts the ride's messages on the HUD, moves them in and out, and bounces the help markers over
 * the track. A message that slides records its resting place when it is created and measures its
 * slides from there, so OnCreate has to run before AnimateIn or AnimateOut. Motions go to a
 * MotionManager on the message's own object, which Pause and Resume stop and start together with
 * the message; the help marker steps its own bounce instead. The endings differ: banners, the exit
 * notice and the recovery panel destroy their objects after sliding out, centred texts stay behind
 * unseen, and the restart catcher only reports that it was closed.
 */
#include "minigames/escape_ride/play_messages.h"

#include "engine/animation/animator/animator.h"
#include "engine/input/input.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/escape_ride/game_manager.h"
#include "minigames/escape_ride/hud.h"
#include "minigames/escape_ride/readouts.h"
#include "minigames/escape_ride/vorpuff_prompt.h"
#include "minigames/framework/motion/motion_util.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/if_present.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontMessage, Engine::Behaviour,
             Methods(Pause, Resume))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontSlidingBanner,
             Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontMessage,
             Fields(canvasGroup, contentTransform))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontWheelieProgressMessage,
             Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontSlidingBanner, Fields(distanceTextField))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontAirTimeProgressMessage,
             Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontSlidingBanner, Fields(timeTextField))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontTrickResultMessage,
             Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontSlidingBanner,
             Fields(trickNameTextField, frontFlipIconObject, backFlipIconObject))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontCentreMessage,
             Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontMessage,
             Fields(contentTransform, canvasGroup, isInteractionEnabled), Watched(isAnimatedOut))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontInfoMessage,
             Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontCentreMessage, Fields(messageTextField))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontOutOfTimeMessage,
             Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontCentreMessage)
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontDistanceToExitMessage,
             Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontMessage,
             Fields(valueTextField, containerTransform, canvasGroup, isInteractionEnabled))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontSceneCharacter, Engine::Behaviour,
             Fields(currentAnimator), Methods(OnAnimEventPlayComplete))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontCharacterRecoveryMessage,
             Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontMessage,
             Fields(MrTorvinCharacterTemplate, AgentVelloCharacterTemplate, backgroundImage,
                    containerTransform, characterContainerTransform),
             Watched(isAnimatedOut))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EcapeQuelmontDeathRestartMessage,
             Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontMessage,
             Fields(touchInteractionMessageObject, keyboardInteractionMessageObject, messageObject,
                    canvasGroup, contentTransform, isInteractionEnabled),
             Watched(passedTime))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::GameHelpMessage, Engine::Behaviour,
             Fields(id, contentTransform, followTarget, followOffset, bounceSpeed),
             Methods(ResetToStart))

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

// The sliding banners.
constexpr float BannerSlide = 100;
constexpr float BannerInTime = 0.4f;
// The wait of 0.1 s and the fade of 0.1 s add up to the 0.2 s of the slide out, so the banner
// vanishes just as it stops. Change one of the three and the others have to follow.
constexpr float BannerFadeOutDelay = 0.1f;
constexpr float BannerFadeOutTime = 0.1f;
constexpr float BannerSlideOutTime = 0.2f;
// How long a flip's banner rests in place before it leaves.
constexpr float TrickOutDelay = 0.3f;
// A cheer as a flip's banner comes in.
constexpr char TrickSound[] = "show";
constexpr float ValuePulse = 0.1f;
constexpr float ValuePulseTime = 0.2f;
constexpr char ValuePulseId[] = "value pulse";

// The centred texts.
constexpr float CentreStartScale = 0.5f;
constexpr float CentreTiltMin = 15;
constexpr float CentreTiltMax = 30;
constexpr float CentreTurnTime = 0.2f;
constexpr float CentreGrowTime = 1;
constexpr float CentreDrop = 70;
constexpr float CentreOutTime = 0.6f;

// The notice of the exit.
constexpr float NoticeSlide = 150;
constexpr float NoticeSlideTime = 0.7f;
constexpr float NoticeFadeTime = 0.3f;
// A wait of 0.4 s and a fade of 0.3 s end together with the 0.7 s slide, so the notice stays
// readable for the first part of its way down.
constexpr float NoticeFadeOutDelay = 0.4f;
// The room that the notice leaves over the Vorpuffs' prompt, in its own units, and how fast it
// rises there and sinks back, as a share of the way a second.
constexpr float NoticeGapOverPrompt = 6;
constexpr float NoticeRiseRate = 12;

// The recovery panel.
constexpr float RecoveryDim = 0.3f;
constexpr float RecoveryDimTime = 0.2f;
constexpr float RecoveryRise = 200;
constexpr float RecoveryInTime = 0.5f;
constexpr float RecoveryUndimTime = 0.4f;
constexpr float RecoveryDrop = 600;
constexpr float RecoveryOutTime = 0.3f;

// The restart catcher.
constexpr float CatcherFadeTime = 0.5f;
constexpr float CatcherPulse = 0.1f;
constexpr float CatcherPulseTime = 0.3f;
constexpr float CatcherShake = 1;
constexpr float CatcherShakeTime = 0.2f;
/// Keys close it only after this long, so that a key held through the crash does not.
constexpr float CatcherKeyDelay = 1;

// The help marker.
constexpr float MarkerRise = 0.2f;
constexpr float MarkerRestTime = 0.15f;

// Takes only the alpha to reach, not one to start from, so a caller that needs a known start sets
// the alpha itself first, as the AnimateIn methods do.
MotionPtr AlphaTo(const Ref<CanvasGroup>& group, float alpha, MotionTiming timing) {
    return MakeMotion<AlphaCanvasGroupMotion>(timing, alpha, group);
}

MotionPtr MoveTo(const Ref<RectTransform>& rect, Vector2 to, MotionTiming timing) {
    return MakeMotion<AnchoredPositionMotion>(timing, to, rect);
}

}

// Disabling the message stops its own frame work, such as the notice's following or the catcher's
// key check, but the motions run in a separate component and need their own pause. The manager is
// looked up and not added, so pausing a message that has never moved does not give it one.
void EscapeQuelmontMessage::Pause() {
    SetEnabled(false);
    if (const auto motions = GetComponent<MotionManager>())
        motions->Pause();
}

void EscapeQuelmontMessage::Resume() {
    SetEnabled(true);
    if (const auto motions = GetComponent<MotionManager>())
        motions->Resume();
}

// Added at first use; later calls get the same one, which is the one that Pause and Resume find.
Ref<MotionManager> EscapeQuelmontMessage::Motions() {
    return GetOrAddComponent<MotionManager>();
}

// The banners.

void EscapeQuelmontSlidingBanner::OnCreate() {
    // Taken before any slide has moved the content. Both slides aim from this place and not from
    // the current one, so an interrupted slide does not shift the next.
    if (contentTransform)
        contentOriginPosition = contentTransform->GetAnchoredPosition();
}

void EscapeQuelmontSlidingBanner::AnimateIn(float startDelay) {
    // The start pose is set at once and not when the delay ends; otherwise the banner would stand
    // in full view at its resting place until its slide began.
    IfPresent::SetAlpha(canvasGroup, 0);
    if (contentTransform)
        contentTransform->SetAnchoredPosition(contentOriginPosition + Vector2(BannerSlide, 0));
    // Kept in a member so that a derived banner can hang its own ending on the group after this
    // method has built it.
    m_In =
        MakeGroup({AlphaTo(canvasGroup, 1, {BannerInTime}),
                   MoveTo(contentTransform, contentOriginPosition, {BannerInTime, Back::easeIn})},
                  GetObject());
    m_In->startDelay = startDelay;
    Motions()->Add(m_In);
}

void EscapeQuelmontSlidingBanner::AnimateOut(float startDelay) {
    auto out = MakeGroup(
        {AlphaTo(canvasGroup, 0, {BannerFadeOutTime, Quadratic::easeOut, BannerFadeOutDelay}),
         MoveTo(contentTransform, contentOriginPosition + Vector2(BannerSlide, 0),
                {BannerSlideOutTime, Back::easeOut})},
        GetObject());
    out->startDelay = startDelay;
    // The banner tells nobody that it has gone, so whoever holds a reference must not count on it
    // once AnimateOut has been called.
    out->onComplete = {this, [this] { Destroy(GetObject()); }};
    Motions()->Add(out);
}

void EscapeQuelmontSlidingBanner::PulseText(const Ref<Text>& text) {
    if (!text)
        return;
    // The -1 makes the pulse repeat until StopTextPulse removes it.
    auto pulse = MotionUtil::ScalePulse(ValuePulse, ValuePulseTime, -1, text->GetObject());
    pulse->id = ValuePulseId;
    Motions()->Add(pulse);
}

void EscapeQuelmontSlidingBanner::StopTextPulse(const Ref<Text>& text) {
    // Removes by the text's object, for which the pulse was made. The slides are grouped under the
    // banner's object, so they carry on.
    if (text)
        Motions()->Remove(text->GetObject());
}

void EscapeQuelmontWheelieProgressMessage::SetDistanceValue(int feet) {
    IfPresent::SetText(distanceTextField, fmt::format("{} ft", feet));
}

// The wording comes from EscapeQuelmontTricksInfo, so a change of format there shows here too.
void EscapeQuelmontAirTimeProgressMessage::SetTimeValue(float seconds) {
    IfPresent::SetText(timeTextField, EscapeQuelmontTricksInfo::AirTimeText(seconds));
}

void EscapeQuelmontTrickResultMessage::SetTrickNameText(const std::string& text) {
    IfPresent::SetText(trickNameTextField, text);
}

// Sets both icons, as SetFrontFlip does, so the last call wins whatever the template or an earlier
// call left showing.
void EscapeQuelmontTrickResultMessage::SetBackFlip() {
    if (backFlipIconObject)
        backFlipIconObject->SetActive(true);
    if (frontFlipIconObject)
        frontFlipIconObject->SetActive(false);
}

void EscapeQuelmontTrickResultMessage::SetFrontFlip() {
    if (backFlipIconObject)
        backFlipIconObject->SetActive(false);
    if (frontFlipIconObject)
        frontFlipIconObject->SetActive(true);
}

// The base call has to come before the last line, because it creates the m_In that the ending is
// hung on. The sound plays at once, even when the banner itself waits for startDelay. With no
// delay the banner takes 0.4 s to come in, rests 0.3 s and leaves in 0.2 s, about 0.9 s in all.
void EscapeQuelmontTrickResultMessage::AnimateIn(float startDelay) {
    EscapeQuelmontGameManager::PlayLastingSound(*this, TrickSound);
    EscapeQuelmontSlidingBanner::AnimateIn(startDelay);
    m_In->onComplete = {this, [this] { AnimateOut(TrickOutDelay); }};
}

// The centred texts.

void EscapeQuelmontCentreMessage::OnCreate() {
    if (contentTransform)
        contentOriginPosition = contentTransform->GetAnchoredPosition();
}

// Without a contentTransform nothing is animated: the text stays at alpha 0 and onComplete is
// never called, so a caller must not depend on it for such a layout.
void EscapeQuelmontCentreMessage::AnimateIn(float startDelay, Action<> onComplete) {
    IfPresent::SetAlpha(canvasGroup, 0);
    if (!contentTransform)
        return;
    const Ref<SceneObject> content = contentTransform->GetObject();
    content->SetLocalScale(Vector3::One * CentreStartScale);
    content->SetLocalEulerAngles(
        {0, 0, RandomUtil::GetRangeDirection(CentreTiltMin, CentreTiltMax)});
    // The three run side by side at different lengths: the text is upright after 0.2 s and opaque
    // after the subclass's FadeInTime, 0.3 or 0.6 s, while the elastic growth goes on for a full
    // second.
    auto in = MakeGroup({MakeMotion<RotationMotion>({CentreTurnTime}, Vector3::Zero, content, true),
                         MakeMotion<ScaleMotion>({CentreGrowTime, Elastic::easeOut}, 1.0f, content),
                         AlphaTo(canvasGroup, 1, {FadeInTime()})},
                        GetObject());
    in->startDelay = startDelay;
    in->onComplete = std::move(onComplete);
    Motions()->Add(in);
}

void EscapeQuelmontCentreMessage::AnimateOut(float startDelay) {
    // A tap and an outside call may both ask for the exit. Only the first counts, so the two
    // callbacks are not run twice.
    if (isAnimatedOut)
        return;
    isAnimatedOut = true;
    isInteractionEnabled = false;
    if (canvasGroup) {
        // The object is not destroyed after its fade, so it has to stop taking the pointer here,
        // or the unseen text would go on catching taps meant for what lies beneath it.
        canvasGroup->SetTakesPointer(false);
        canvasGroup->SetInteractable(false);
    }
    auto out = MakeGroup(
        {MoveTo(contentTransform, contentOriginPosition - Vector2(0, CentreDrop), {CentreOutTime}),
         AlphaTo(canvasGroup, 0, {CentreOutTime})},
        GetObject());
    out->startDelay = startDelay;
    // The callback is looked up when the motion starts, not now, so a handler set during the delay
    // is still heard. The same holds for the completion below.
    out->onStart = {this, [this] {
                        if (onAnimateOutStarted)
                            onAnimateOutStarted();
                    }};
    out->onComplete = {this, [this] {
                           if (onAnimateOutCompleted)
                               onAnimateOutCompleted();
                       }};
    Motions()->Add(out);
}

void EscapeQuelmontCentreMessage::OnPointerClick(const PointerEvent&) {
    if (isInteractionEnabled)
        AnimateOut(0);
}

void EscapeQuelmontInfoMessage::SetMessageText(const std::string& text) {
    IfPresent::SetText(messageTextField, text);
}

// The notice of the exit.

void EscapeQuelmontDistanceToExitMessage::OnCreate() {
    // Two places are kept because two movements are at work: the container slides within the
    // notice, while the whole notice rises over the prompt. Each has its own transform, so neither
    // overwrites the other.
    if (containerTransform)
        containerOriginPosition = containerTransform->GetAnchoredPosition();
    m_RestPosition = GetObject()->GetRect()->GetAnchoredPosition();
}

// A step of 1/12 s at a rate of 12 gives a share of 1, the whole way at once, where ordinary
// frames only glide. This needs StandClearOfPrompt to have been called by now; after a later call
// the notice glides up.
void EscapeQuelmontDistanceToExitMessage::OnStart() {
    // A notice that comes while the prompt shows stands over it from the first.
    RiseOverPrompt(1 / NoticeRiseRate);
    Follow();
}

// Without a game manager the text keeps its last value, but the notice still makes room for the
// prompt.
void EscapeQuelmontDistanceToExitMessage::Follow() {
    if (const Ref<EscapeQuelmontGameManager> manager = EscapeQuelmontGameManager::Instance())
        SetCurrentValue(manager->sessionData.distanceToGoalRemain * GameConstants::distanceToUnits);
    RiseOverPrompt(Time::Delta());
}

// Finds how far the notice must stand above its rest to clear the prompt, then goes part of the
// way there. Heights are compared in the notice's own units and multiplied by its scale to become
// an anchored position. Say the scale is 2, the notice is already lifted by 40, and the prompt's
// top is seen at 10: at rest it would be seen at 10 + 40 / 2 = 30. With the panel's foot at 4, the
// target is (30 + 6 - 4) * 2 = 64.
void EscapeQuelmontDistanceToExitMessage::RiseOverPrompt(float deltaTime) {
    const Ref<RectTransform> own = GetObject()->GetRect();
    if (!containerTransform)
        return;
    const float scale = GetObject()->GetLocalScale().y;
    // The prompt's top is measured from where the notice stands now, so the present lift has to be
    // added back. Otherwise the target would shrink as the notice rose, and it would settle too
    // low.
    const float lifted = own->GetAnchoredPosition().y - m_RestPosition.y;
    // Stays 0 when there is no HUD, no attached prompt or no container in it, which brings the
    // notice back to its rest.
    float target = 0;
    if (m_Hud && m_Hud->HasAttachedVorpuffsMessage() &&
        m_Hud->vorpuffsAttachedMessage->containerTransform) {
        // In the notice's own space as it stands at rest: the prompt's top, and the foot of the
        // notice's panel where its slide ends.
        const float top =
            GetObject()
                ->InverseTransformPoint(
                    m_Hud->vorpuffsAttachedMessage->containerTransform->GetWorldCorners()[1])
                .y +
            lifted / scale;
        const Rect area = own->GetLocalRect();
        // From the bottom of the notice's rect up to the container's anchor, on to its pivot at
        // rest, then down to its lower edge. With a rect from -50 and 100 high, an anchor at 0.5,
        // a rest at 24, a pivot at 0.5 and a height of 40, that is -50 + 50 + 24 - 20 = 4. Using
        // the resting place and not the current one keeps the slide from disturbing the target.
        const float foot = area.y + containerTransform->GetAnchorMin().y * area.height +
                           containerOriginPosition.y -
                           containerTransform->GetPivot().y * containerTransform->GetHeight();
        // A prompt whose top lies well below the foot gives a negative height; the floor of 0
        // keeps the notice from being drawn down under its rest.
        target = std::max(0.0f, (top + NoticeGapOverPrompt - foot) * scale);
    }
    // At 60 frames a second the share is 0.2, so a lift of 40 with a target of 64 becomes 44.8,
    // and the steps grow smaller as it nears. A slow frame of 0.1 s would give 1.2; the cap stops
    // it from overshooting.
    const float step = std::min(1.0f, deltaTime * NoticeRiseRate);
    // The lift is stored nowhere else: the next frame reads it back from this position. Anything
    // else that changed the notice's height would be taken for lift and undone.
    own->SetAnchoredPosition(m_RestPosition + Vector2(0, lifted + (target - lifted) * step));
}

// Rounds to the nearest whole foot, halves away from zero, so 12.5 reads as 13 ft.
void EscapeQuelmontDistanceToExitMessage::SetCurrentValue(float distanceUnits) {
    IfPresent::SetText(
        valueTextField,
        fmt::format("{} ft", int(std::round(distanceUnits / GameConstants::distanceScaleFactor))));
}

void EscapeQuelmontDistanceToExitMessage::AnimateIn(float startDelay) {
    IfPresent::SetAlpha(canvasGroup, 0);
    if (containerTransform)
        containerTransform->SetAnchoredPosition(containerOriginPosition - Vector2(0, NoticeSlide));
    auto in = MakeGroup(
        {MoveTo(containerTransform, containerOriginPosition, {NoticeSlideTime, Back::easeOut}),
         AlphaTo(canvasGroup, 1, {NoticeFadeTime})},
        GetObject());
    in->startDelay = startDelay;
    in->onComplete = {this, [this] {
                          if (onAnimateInComplete)
                              onAnimateInComplete();
                      }};
    Motions()->Add(in);
}

void EscapeQuelmontDistanceToExitMessage::AnimateOut(float startDelay) {
    // Keeps a second tap from starting the slide again while the notice is leaving.
    isInteractionEnabled = false;
    if (canvasGroup)
        canvasGroup->SetInteractable(false);
    auto out = MakeGroup(
        {MoveTo(containerTransform, containerOriginPosition - Vector2(0, NoticeSlide),
                {NoticeSlideTime, Back::easeIn}),
         AlphaTo(canvasGroup, 0, {NoticeFadeTime, Quadratic::easeOut, NoticeFadeOutDelay})},
        GetObject());
    out->startDelay = startDelay;
    // The notice is given up for destruction before onComplete runs, so a handler may put up
    // something new but must not go on using the notice.
    out->onComplete = {this, [this] {
                           Destroy(GetObject());
                           if (onComplete)
                               onComplete();
                       }};
    Motions()->Add(out);
}

void EscapeQuelmontDistanceToExitMessage::OnPointerClick(const PointerEvent&) {
    if (isInteractionEnabled)
        AnimateOut(0);
}

// The recovery panel.

void EscapeQuelmontSceneCharacter::OnAnimEventPlayComplete() {
    // SetCharacter hooks the panel's AnimateOut in here, so the length of the figure's animation
    // decides how long the panel stays.
    if (onPlayCompleted)
        onPlayCompleted();
}

void EscapeQuelmontCharacterRecoveryMessage::OnCreate() {
    if (containerTransform)
        containerOriginPosition = containerTransform->GetAnchoredPosition();
}

// Replaces whatever figure is in the container. Every type other than MR_TORVIN gets the Agent
// Vello figure. The panel closes by itself only through the figure: with no template, or a figure
// without an EscapeQuelmontSceneCharacter, AnimateOut has to be called from elsewhere.
void EscapeQuelmontCharacterRecoveryMessage::SetCharacter(CharacterType characterType) {
    if (!characterContainerTransform)
        return;
    for (const Ref<SceneObject>& child : characterContainerTransform->GetChildren())
        Destroy(child);
    const Ref<Template> figure = characterType == CharacterType::MR_TORVIN
                                     ? MrTorvinCharacterTemplate
                                     : AgentVelloCharacterTemplate;
    if (!figure)
        return;
    const Ref<SceneObject> shown = Instantiate(figure, characterContainerTransform);
    if (const auto character = shown->GetComponentInChildren<EscapeQuelmontSceneCharacter>())
        character->onPlayCompleted = {this, [this] { AnimateOut(); }};
}

void EscapeQuelmontCharacterRecoveryMessage::AnimateIn() {
    if (backgroundImage)
        backgroundImage->SetAlpha(0);
    if (containerTransform)
        containerTransform->SetAnchoredPosition(containerOriginPosition - Vector2(0, RecoveryRise));
    // The dimming is added only when there is a background image; the panel slides in without it.
    std::vector<MotionPtr> motions{
        MoveTo(containerTransform, containerOriginPosition, {RecoveryInTime, Back::easeOut})};
    if (backgroundImage)
        motions.push_back(
            MakeMotion<AlphaImageMotion>({RecoveryDimTime}, RecoveryDim, backgroundImage));
    Motions()->Add(MakeGroup(motions, GetObject()));
}

void EscapeQuelmontCharacterRecoveryMessage::AnimateOut() {
    // Lets the exit run once, so onAnimateOutCompleted is not called a second time when both the
    // figure's animation and another caller ask for it.
    if (isAnimatedOut)
        return;
    isAnimatedOut = true;
    std::vector<MotionPtr> motions{MoveTo(containerTransform,
                                          containerOriginPosition - Vector2(0, RecoveryDrop),
                                          {RecoveryOutTime, Back::easeIn})};
    if (backgroundImage)
        motions.push_back(MakeMotion<AlphaImageMotion>({RecoveryUndimTime}, 0.0f, backgroundImage));
    auto out = MakeGroup(motions, GetObject());
    out->onComplete = {this, [this] {
                           Destroy(GetObject());
                           if (onAnimateOutCompleted)
                               onAnimateOutCompleted();
                       }};
    Motions()->Add(out);
}

// The restart catcher.

void EcapeQuelmontDeathRestartMessage::SetShowTouchInteractionMessage() {
    if (keyboardInteractionMessageObject)
        keyboardInteractionMessageObject->SetActive(false);
    if (touchInteractionMessageObject)
        touchInteractionMessageObject->SetActive(true);
    // Always the hint that was chosen, and null when the layout has none.
    messageObject = touchInteractionMessageObject;
}

void EcapeQuelmontDeathRestartMessage::SetShowKeyboardMessage() {
    if (touchInteractionMessageObject)
        touchInteractionMessageObject->SetActive(false);
    if (keyboardInteractionMessageObject)
        keyboardInteractionMessageObject->SetActive(true);
    messageObject = keyboardInteractionMessageObject;
}

void EcapeQuelmontDeathRestartMessage::AnimateIn(float startDelay) {
    IfPresent::SetAlpha(canvasGroup, 0);
    // Only the fade waits for startDelay. Taps count from the start, and the clock for the keys
    // runs on meanwhile: with a delay of 0.8 s the fade ends at 1.3 s, but keys already work after
    // 1 s.
    Motions()->Add(AlphaTo(canvasGroup, 1, {CatcherFadeTime, Quadratic::easeOut, startDelay}));
}

void EcapeQuelmontDeathRestartMessage::StartPulse() {
    if (!contentTransform)
        return;
    // The group below is bound to contentTransform, so this finds an earlier one. Without it, a
    // second call would stack another endless pulse and shake on the first.
    Motions()->Remove(contentTransform);
    Motions()->Add(
        MakeGroup({MotionUtil::ScalePulse(CatcherPulse, CatcherPulseTime, -1, contentTransform),
                   MotionUtil::Shake(CatcherShake, CatcherShakeTime, -1, contentTransform)},
                  contentTransform));
}

// Hides only the hint: isInteractionEnabled is left alone, so hiding it does not by itself turn
// off the catcher.
void EcapeQuelmontDeathRestartMessage::SetContentVisible(bool value) {
    if (contentTransform)
        contentTransform->SetActive(value);
}

void EcapeQuelmontDeathRestartMessage::OnFrame() {
    // Counts only while the catcher is enabled, so time spent paused does not use up the key
    // delay.
    passedTime += Time::Delta();
    if (passedTime <= CatcherKeyDelay || !isInteractionEnabled)
        return;
    if (Input::WasConfirmPressed() || Input::WasPressed(Key::Up))
        Close();
}

void EcapeQuelmontDeathRestartMessage::OnPointerClick(const PointerEvent&) {
    if (isInteractionEnabled)
        Close();
}

void EcapeQuelmontDeathRestartMessage::Close() {
    // Cleared before the callback, so that a tap and a key together, or a handler that leads back
    // here, cannot report the closing twice. The catcher neither fades nor destroys itself; that
    // is left to the handler.
    isInteractionEnabled = false;
    if (onClosed)
        onClosed();
}

// The help marker.

void GameHelpMessage::OnCreate() {
    if (contentTransform)
        originPosition = contentTransform->GetLocalPosition();
    // An empty sequence stands in until OnStart builds the real one, and remains if there is no
    // content to bounce.
    bounceMotion = MakeSequence();
}

void GameHelpMessage::OnStart() {
    Follow();
    if (!contentTransform)
        return;
    // The bounce starts at the top: from 0.2 above the origin down to it, a rest, and up again.
    // bounceSpeed is the time of both moves together, so a larger value is slower. At 0.4 each
    // move takes 0.2 s, and with the rest of 0.15 s a round takes 0.55 s.
    const Vector3 raised = originPosition + Vector3(0, MarkerRise, 0);
    contentTransform->SetLocalPosition(raised);
    auto down =
        MakeMotion<PositionMotion>({bounceSpeed / 2}, originPosition, contentTransform, true);
    down->endDelay = MarkerRestTime;
    auto up = MakeMotion<PositionMotion>({bounceSpeed / 2}, raised, contentTransform, true);
    bounceMotion = MakeSequence({down, up}, contentTransform);
    bounceMotion->repeatTotal = -1;
}

// Starts the bounce from its beginning whenever the marker is enabled, instead of from where it
// was left.
void GameHelpMessage::OnEnable() {
    if (bounceMotion)
        bounceMotion->Reset();
}

// The sequence is stepped here and not by a MotionManager, which is why Pause only has to disable
// the marker.
void GameHelpMessage::OnFrame() {
    if (bounceMotion)
        bounceMotion->Update(Time::Delta());
    Follow();
}

void GameHelpMessage::Follow() {
    // The Vorpuff it follows may be gone before the marker is hidden.
    if (followTarget)
        GetObject()->SetPosition(followTarget->GetPosition() + followOffset);
}

void GameHelpMessage::SetVisible(bool value) {
    GetObject()->SetActive(value);
}

// A reset hides the marker whatever its state was; it takes SetVisible to bring it back.
void GameHelpMessage::ResetToStart() {
    GetObject()->SetActive(false);
}

}
