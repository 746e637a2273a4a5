/*
 * Shows the game's messages: timed banners around the search and the dragon hunt, a short fading
 * note, the result panel and the scroll's sounds. A banner's AnimateIn ends by setting isShowing;
 * from then on either OnFrame's clock or a press clears it and calls AnimateOut, which destroys
 * the object when its motion completes. OnCreate must have run before AnimateIn, because it
 * records the position the entry starts from. Callbacks such as onClosed fire just before the
 * banner destroys itself. The note and the result panel also destroy themselves once they have
 * left.
 */
#include "minigames/dragon/hidden_objects/messages.h"

#include "engine/animation/animator/animator.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/dragon/base/skarnel_base.h"
#include "minigames/dragon/hidden_objects/game_manager.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/motion/motion_util.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/game_util.h"

LUM_DESCRIBE(Camouflage::CamouflageTimedMessage, Engine::Behaviour,
             Fields(canvasGroup, containerTransform, animator, isInteractionEnabled, showTime,
                    animateOutDelay),
             Watched(timeShown, isShowing, originPosition))
LUM_DESCRIBE(Camouflage::CamouflageItemsToFindMessage, Camouflage::CamouflageTimedMessage,
             Fields(infoTextField))
LUM_DESCRIBE(Camouflage::CamouflageStartFindDragonMessage, Camouflage::CamouflageTimedMessage)
LUM_DESCRIBE(Camouflage::CamouflageDragonFoundMessage, Camouflage::CamouflageTimedMessage)
LUM_DESCRIBE(Camouflage::CamouflageMessage, Engine::Behaviour,
             Fields(labelTextField, canvasGroup, isInteractionEnabled))
LUM_DESCRIBE(Camouflage::CamouflageMessageContainer, Engine::Behaviour, Fields(MessageTemplate))
LUM_DESCRIBE(Camouflage::CamouflageResultMessage, Dudu::ResultMessage,
             Fields(timeTakenTextField, medalsNumTextField, medalImage, dragonAnimator,
                    audioPlayer),
             Methods(OnAnimationComplete))
LUM_DESCRIBE(Camouflage::CamouflageScroll, Engine::Behaviour, Fields(audioPlayer),
             Methods(OnScrollOpen, OnScrollClose))

namespace Camouflage {
namespace {

using namespace Dudu;

constexpr float LandSeconds = 0.6f;
constexpr float LandTilt = 45;
constexpr float LandScale = 5;
constexpr float RiseSeconds = 0.5f;
constexpr float RiseFrom = 1000;
// The fraction of the entry at which the opening animation starts, so the message unfolds while it
// is still moving.
constexpr float OpenAt = 0.3f;
constexpr float LeaveSeconds = 0.4f;
constexpr float LeaveDrop = 1000;
constexpr float MessageFadeOutSeconds = 0.5f;
constexpr float NoteFadeInSeconds = 0.2f;
constexpr float NoteHoldSeconds = 3;
constexpr float NoteFadeOutSeconds = 0.5f;
constexpr float ResultClockLimit = 999;
constexpr float ResultDrop = 400;
constexpr float ResultInSeconds = 0.4f;
constexpr float ResultFadeInSeconds = 1;
constexpr float ResultBackgroundAlpha = 0.6f;
constexpr float ResultOutSeconds = 0.2f;
constexpr float ResultFadeOutSeconds = 0.3f;
constexpr float ScrollVolume = 0.7f;

Ref<MotionManager> MessageDriver(Ref<SceneObject> object) {
    return object->GetOrAddComponent<MotionManager>();
}

std::string ItemsToFindText(int value) {
    return fmt::format("Find {} Hidden Items", value);
}

}

// The container's place at creation becomes the start of the entry; a derived class may shift it
// afterwards.
void CamouflageTimedMessage::OnCreate() {
    if (!canvasGroup)
        canvasGroup = GetComponent<CanvasGroup>();
    if (containerTransform)
        originPosition = containerTransform->GetLocalPosition();
}

void CamouflageTimedMessage::Trigger(const std::string& name) {
    if (animator)
        animator->SetTrigger(name);
}

void CamouflageTimedMessage::OpenPartWay(float startDelay, float slideSeconds) {
    MessageDriver(GetObject())
        ->Add(MakeDelay(startDelay + slideSeconds * OpenAt, {this, [this] { Trigger("Open"); }}),
              false);
}

// Despite its name, begin is where the container ends up: it is read before the move to
// originPosition and then given to the motion as its goal. The motions name only their goals, so
// the tilt and the fivefold size are set here first.
void CamouflageTimedMessage::LandSpinning(float startDelay) {
    const Vector3 begin = containerTransform->GetLocalPosition();
    containerTransform->SetLocalPosition(originPosition);
    containerTransform->SetLocalRotation(Quaternion::Euler(0, 0, LandTilt));
    GetObject()->SetLocalScale({LandScale, LandScale, 1});
    const MotionTiming timing{LandSeconds, Back::easeOut, startDelay};
    // The container's tilt is taken back with the rest, so the words land upright.
    const auto in = MakeGroup(
        {MakeMotion<PositionMotion>(timing, begin, containerTransform, true),
         MakeMotion<RotationMotion>(timing, Quaternion::Identity, containerTransform, true),
         MakeMotion<ScaleMotion>(timing, Vector3::One, GetObject())},
        GetObject());
    // Until the landing is complete, presses are ignored and showTime does not run.
    in->onComplete = {this, [this] { isShowing = true; }};
    MessageDriver(GetObject())->Add(in, false);
    OpenPartWay(startDelay, LandSeconds);
}

// Called when the leaving motion starts, so that presses no longer land on a message on its way
// out.
void CamouflageTimedMessage::StopTakingInput() {
    isInteractionEnabled = false;
    if (canvasGroup)
        canvasGroup->SetTakesPointer(false);
}

void CamouflageTimedMessage::OnFrame() {
    if (!isShowing)
        return;
    timeShown += Time::Delta();
    if (timeShown > showTime) {
        // Cleared at once so that AnimateOut is called a single time. A press during
        // animateOutDelay then does nothing, as OnPointerDown tests the same flag.
        isShowing = false;
        Trigger("Close");
        AnimateOut(animateOutDelay);
    }
}

// A press skips what is left of showTime and also animateOutDelay, and uses its own trigger in
// place of "Close".
void CamouflageTimedMessage::OnPointerDown(const PointerEvent&) {
    if (!isShowing || !isInteractionEnabled)
        return;
    Trigger("Interrupted");
    isShowing = false;
    isInteractionEnabled = false;
    AnimateOut(0);
}

void CamouflageItemsToFindMessage::OnCreate() {
    CamouflageTimedMessage::OnCreate();
    // The number is read once, at creation; SetCurrentValue must be called if it should change
    // afterwards.
    if (const Ref<CamouflageGameManager> manager = CamouflageGameManager::Instance())
        SetCurrentValue(manager->sessionData.SceneItemRemainQty());
}

void CamouflageItemsToFindMessage::SetCurrentValue(int value) {
    if (infoTextField)
        infoTextField->SetText(ItemsToFindText(value));
}

void CamouflageItemsToFindMessage::AnimateIn(float startDelay) {
    LandSpinning(startDelay);
}

void CamouflageItemsToFindMessage::AnimateOut(float startDelay) {
    // The goal is fixed now, 1000 below the present place, even if the motion itself waits for
    // startDelay.
    const auto out = MakeMotion<PositionMotion>({LeaveSeconds, Quadratic::easeOut, startDelay},
                                                containerTransform->GetLocalPosition() -
                                                    Vector3{0, LeaveDrop, 0},
                                                containerTransform, true);
    // Runs when the slide begins, after any delay, so listeners to OnAnimateOutStart hear of the
    // real departure and not of the request.
    out->onStart = {this, [this] {
                        StopTakingInput();
                        if (OnAnimateOutStart)
                            OnAnimateOutStart();
                    }};
    out->onComplete = {this, [this] {
                           if (onClosed)
                               onClosed();
                           Destroy(GetObject());
                       }};
    MessageDriver(GetObject())->Add(out, false);
}

// The base must run first, since it records the resting place that is then lowered by 1000 to give
// a start below it.
void CamouflageStartFindDragonMessage::OnCreate() {
    CamouflageTimedMessage::OnCreate();
    originPosition -= Vector3{0, RiseFrom, 0};
}

// As in LandSpinning, begin is the goal: the container is put at the lowered originPosition and
// rises back to where it stood.
void CamouflageStartFindDragonMessage::AnimateIn(float startDelay) {
    const Vector3 begin = containerTransform->GetLocalPosition();
    containerTransform->SetLocalPosition(originPosition);
    const auto in = MakeMotion<PositionMotion>({RiseSeconds, Back::easeOut, startDelay}, begin,
                                               containerTransform, true);
    in->onComplete = {this, [this] { isShowing = true; }};
    MessageDriver(GetObject())->Add(in, false);
    OpenPartWay(startDelay, RiseSeconds);
}

// Leaves the way it came, back down to the lowered originPosition.
void CamouflageStartFindDragonMessage::AnimateOut(float startDelay) {
    const auto out = MakeMotion<PositionMotion>({LeaveSeconds, Quadratic::easeOut, startDelay},
                                                originPosition, containerTransform, true);
    out->onStart = {this, &CamouflageStartFindDragonMessage::StopTakingInput};
    out->onComplete = {this, [this] { Destroy(GetObject()); }};
    MessageDriver(GetObject())->Add(out, false);
}

void CamouflageDragonFoundMessage::AnimateIn(float startDelay) {
    LandSpinning(startDelay);
}

// Fades where it stands instead of sliding away, so unlike the other banners it needs a canvas
// group in order to leave.
void CamouflageDragonFoundMessage::AnimateOut(float startDelay) {
    const auto out = MakeMotion<AlphaCanvasGroupMotion>(
        {MessageFadeOutSeconds, Quadratic::easeOut, startDelay}, 0.f, canvasGroup);
    out->onStart = {this, &CamouflageDragonFoundMessage::StopTakingInput};
    out->onComplete = {this, [this] {
                           if (onAnimateOutComplete)
                               onAnimateOutComplete();
                           Destroy(GetObject());
                       }};
    MessageDriver(GetObject())->Add(out, false);
}

void CamouflageMessage::SetLabelText(const std::string& value) {
    if (labelTextField)
        labelTextField->SetText(value);
}

void CamouflageMessage::AnimateIn(float startDelay) {
    canvasGroup->SetAlpha(0);
    const auto in = MakeMotion<AlphaCanvasGroupMotion>(
        {NoteFadeInSeconds, Quadratic::easeOut, startDelay}, 1.f, canvasGroup);
    in->onComplete = {this, [this] { AnimateOut(NoteHoldSeconds); }};
    MessageDriver(GetObject())->Add(in, false);
}

void CamouflageMessage::AnimateOut(float startDelay) {
    const Ref<MotionManager> driver = MessageDriver(GetObject());
    // Drops what is still pending: the fade-in when the press comes early, or the fade-out that is
    // waiting out its hold. Otherwise the old motion would compete with the new one for the same
    // opacity.
    driver->Clear();
    const auto out = MakeMotion<AlphaCanvasGroupMotion>(
        {NoteFadeOutSeconds, Quadratic::easeOut, startDelay}, 0.f, canvasGroup);
    out->onComplete = {this, [this] { Destroy(GetObject()); }};
    driver->Add(out, false);
}

void CamouflageMessage::OnPointerDown(const PointerEvent&) {
    if (!isInteractionEnabled)
        return;
    // Only the first press counts; a second would clear the fade-out and start it over.
    isInteractionEnabled = false;
    AnimateOut(0);
}

// Holds one note at a time: a new one removes the last at once, without its fade. The returned
// note destroys itself when its time is up, so a caller should not count on keeping it.
Ref<CamouflageMessage> CamouflageMessageContainer::AddMessage(const std::string& value,
                                                              float startDelay) {
    if (m_Current)
        Destroy(m_Current->GetObject());
    m_Current = Instantiate(MessageTemplate, GetObject())->GetComponent<CamouflageMessage>();
    m_Current->SetLabelText(value);
    m_Current->AnimateIn(startDelay);
    return m_Current;
}

void CamouflageResultMessage::OnCreate() {
    MenuPanel::OnCreate();
    if (!audioPlayer)
        audioPlayer = GetComponent<AudioPlayer>();
    // The result is taken from the session at creation, so the time and the medals must be settled
    // before the panel is made.
    if (const Ref<CamouflageGameManager> manager = CamouflageGameManager::Instance())
        SetResult(manager->sessionData);
}

void CamouflageResultMessage::SetResult(const CamouflageSessionData& session) {
    if (medalsNumTextField)
        medalsNumTextField->SetText(Skarnel::MedalWords(session.medals));
    if (medalImage)
        medalImage->SetSprite(Assets::Load<Sprite>(StringUtil::GetMedalPicture(session.medals)));
    if (timeTakenTextField)
        timeTakenTextField->SetText(
            fmt::format("{}s", int(std::floor(std::min(ResultClockLimit, session.passedTime)))));
}

void CamouflageResultMessage::PlaySound(const std::string& name) {
    if (audioPlayer)
        audioPlayer->PlayAudio(name, 1, AudioLayerType::SFX);
}

void CamouflageResultMessage::AnimateIn() {
    if (dragonAnimator)
        dragonAnimator->SetTrigger("Show");
    const Ref<SceneObject> panel = panelTransform->GetObject();
    // Read before the panel is lowered, as this is the place it slides back to. The panel must
    // therefore be at rest when this is called.
    const Vector3 origin = panel->GetLocalPosition();
    panel->SetLocalPosition(origin - Vector3{0, ResultDrop, 0});
    backgroundImage->SetAlpha(0);
    // The panel arrives in 0.4 s while the background goes on darkening to 0.6 for a full second.
    GetMotionManager()->Add(
        MakeGroup({MakeMotion<PositionMotion>({ResultInSeconds}, origin, panel, true),
                   MakeMotion<AlphaImageMotion>({ResultFadeInSeconds}, ResultBackgroundAlpha,
                                                backgroundImage)},
                  MotionTarget(Ref<CamouflageResultMessage>(this))));
    for (const char* sound : {"wingsFlap", "show", "whooshIn"})
        PlaySound(sound);
}

void CamouflageResultMessage::AnimateOut(Action<> onComplete) {
    const Ref<SceneObject> panel = panelTransform->GetObject();
    const auto drop = MakeMotion<PositionMotion>(
        {ResultOutSeconds}, panel->GetLocalPosition() - Vector3{0, ResultDrop, 0}, panel, true);
    // The panel is hidden as soon as its 0.2 s drop ends, while the background still has 0.1 s of
    // its fade to run.
    drop->onComplete = {this, [panel] { panel->SetActive(false); }};
    const auto group =
        MakeGroup({drop, MakeMotion<AlphaImageMotion>({ResultFadeOutSeconds}, 0.f, backgroundImage),
                   MakeMotion<AlphaCanvasGroupMotion>({ResultOutSeconds}, 0.f, panelCanvasGroup)},
                  MotionTarget(Ref<CamouflageResultMessage>(this)));
    // Waits for the whole group, so the caller goes on only after the slowest part, the 0.3 s
    // background fade. The callback is copied into the closure because the parameter is gone by
    // then.
    group->onComplete = {this, [this, onComplete] {
                             Destroy(GetObject());
                             onComplete();
                         }};
    GetMotionManager()->Add(group);
    PlaySound("whooshOut");
}

void CamouflageScroll::OnCreate() {
    if (!audioPlayer)
        audioPlayer = GetComponent<AudioPlayer>();
}

void CamouflageScroll::OnScrollOpen() {
    if (!audioPlayer)
        return;
    audioPlayer->PlayAudio("scrollOpen", ScrollVolume, AudioLayerType::SFX);
    // Optional: a scroll whose player has no "progress" sound plays only the opening one.
    if (audioPlayer->HasAudio("progress"))
        audioPlayer->PlayAudio("progress", ScrollVolume, AudioLayerType::SFX);
}

void CamouflageScroll::OnScrollClose() {
    if (audioPlayer)
        audioPlayer->PlayAudio("scrollClose", ScrollVolume, AudioLayerType::SFX);
}

}
