/*
 * Shows the robber's part of the HUD: one portrait at a time, a speech bubble and the burst when a
 * power arrives. Portraits and messages are instantiated from templates chosen by type, and the
 * previous one is destroyed first. Slides, shakes and bounces are handed to a motion manager on
 * the panel's own object, and the bubble has its own, so each can be paused and cleared by itself.
 * ResetToStart brings both back to their opening look for a new race.
 */
#include "minigames/vornash/vehicle_chase/robber_info.h"

#include "engine/animation/animator/animator.h"
#include "engine/ui/canvas/canvas.h"
#include "minigames/framework/motion/motion_util.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/host/story/story_manager.h"
#include "minigames/vornash/vehicle_chase/power_line.h"

LUM_DESCRIBE_ENUM(Vornash::ZoboRacers::DrGribbleCharacterMessageType, GOING_TO_BANK, ROBBED_BANK,
                  ROBBING_BANK, ZOBO_POW_INKED, ZOBO_POW_BRICK_WALL, ZOBO_POW_FROZEN,
                  ZOBO_POW_RAINBOWS, ZOBO_POW_LOVE, ZOBO_POW_HUGS)
LUM_DESCRIBE_RECORD(Vornash::ZoboRacers::MessageTemplateItem, Fields(messageType, Template))
LUM_DESCRIBE_RECORD(Vornash::ZoboRacers::ZoboPowCharacterPortraitTemplateItem,
                    Fields(powType, Template))
LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersDrGribbleCharacterPortrait, Engine::Behaviour,
             Fields(currentAnimator))
LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersDrGribbleZoboPowCharacterPortrait,
             Vornash::ZoboRacers::ZoboRacersDrGribbleCharacterPortrait,
             Fields(activeHighlight, targetTransform))
LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersDrGribbleCharacterMessagesContainer, Engine::Behaviour,
             Fields(MessageTemplates, containerTransform, canvasGroup))
LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersDrGribbleCharacterInfo, Engine::Behaviour,
             Fields(ActivatedMessageTemplate, DefaultCharacterPortraitTemplate,
                    ZoboPowCharacterPortraitTemplates, containerTransform, targetTransform,
                    portrait, messagesContainer))

namespace Vornash::ZoboRacers {

using namespace Dudu;

namespace {

constexpr Vector3 InfoBounceScale{0.8f, 0.8f, 1};
constexpr float InfoBounceTime = 0.15f;
constexpr float ShakeAngle = 8;
constexpr float RobberShakeTime = 0.3f;
constexpr int ShakeCount = 3;
constexpr float AnimateOutDistance = 400;
constexpr float AnimateOutTime = 0.2f;
constexpr Vector3 MessageBounceScale{0.8f, 0.95f, 1};
constexpr float MessageBounceTime = 0.4f;
constexpr float MessageOutScale = 0.3f;
constexpr float MessageOutTime = 0.4f;

}

void ZoboRacersDrGribbleCharacterPortrait::Pause() {
    // Zero holds the present frame; Resume sets the speed to 1 whatever it was before.
    if (currentAnimator)
        currentAnimator->SetSpeed(0);
}

void ZoboRacersDrGribbleCharacterPortrait::Resume() {
    if (currentAnimator)
        currentAnimator->SetSpeed(1);
}

void ZoboRacersDrGribbleCharacterMessagesContainer::OnCreate() {
    m_Motions = GetObject()->GetOrAddComponent<MotionManager>();
}

void ZoboRacersDrGribbleCharacterMessagesContainer::SetContent(
    DrGribbleCharacterMessageType messageType) {
    // The old message goes even if the new type has no template, in which case the bubble is left
    // empty.
    ClearContents();
    const auto item =
        std::ranges::find(MessageTemplates, messageType, &MessageTemplateItem::messageType);
    if (item != MessageTemplates.end() && item->Template)
        Instantiate(item->Template, containerTransform);
}

void ZoboRacersDrGribbleCharacterMessagesContainer::ClearContents() {
    containerTransform->DestroyChildren();
}

void ZoboRacersDrGribbleCharacterMessagesContainer::PlayBounce() {
    // The scale is set at once and the motion then brings it back to full size, so a bounce looks
    // the same even after AnimateOut has left the container small.
    containerTransform->SetLocalScale(MessageBounceScale);
    m_Motions->Add(MakeMotion<ScaleMotion>({MessageBounceTime, Elastic::easeOut}, Vector3::One,
                                           containerTransform));
}

void ZoboRacersDrGribbleCharacterMessagesContainer::AnimateOut(float startDelay) {
    // The bubble shrinks to 0.3 of its size and not to nothing; it disappears because its contents
    // are cleared at the end. The container keeps that scale until PlayBounce or ResetToStart
    // restores it.
    const auto shrink =
        MakeMotion<ScaleMotion>({MessageOutTime, Back::easeIn, startDelay},
                                Vector3{MessageOutScale, MessageOutScale, 1}, containerTransform);
    shrink->onComplete = {this, [this] { ClearContents(); }};
    m_Motions->Add(shrink);
}

void ZoboRacersDrGribbleCharacterMessagesContainer::SetVisible(bool value) {
    // The wish is remembered because OnLateFrame sets the alpha anew on every frame; an alpha set
    // alone would be lost.
    m_IsVisible = value;
    canvasGroup->SetAlpha(value ? 1 : 0);
}

void ZoboRacersDrGribbleCharacterMessagesContainer::OnLateFrame() {
    using Decisions::Story::StoryManager;
    // A story in front hides the bubble without touching m_IsVisible, so it returns by itself once
    // the story steps back. With no story manager in the scene the result is false and the flag
    // alone decides.
    const bool isStoryInFront =
        std::ranges::any_of(FindComponents<StoryManager>(),
                            [](const Ref<StoryManager>& story) { return story->StandsInFront(); });
    canvasGroup->SetAlpha(m_IsVisible && !isStoryInFront ? 1 : 0);
}

void ZoboRacersDrGribbleCharacterMessagesContainer::ResetToStart() {
    ClearContents();
    containerTransform->SetLocalScale(Vector3::One);
    // Drops a shrink that is still waiting, which would otherwise clear the first message of the
    // new race.
    m_Motions->Clear();
    // Undoes the hiding done when the robber was caught.
    SetVisible(true);
}

void ZoboRacersDrGribbleCharacterMessagesContainer::Pause() {
    m_Motions->Pause();
}

void ZoboRacersDrGribbleCharacterMessagesContainer::Resume() {
    m_Motions->Resume();
}

void ZoboRacersDrGribbleCharacterInfo::OnCreate() {
    m_Motions = GetObject()->GetOrAddComponent<MotionManager>();
    // Taken before any motion has moved the container. Slides and resets are measured from here,
    // with the depth flattened to zero.
    m_ContainerOrigin = containerTransform->GetLocalPosition().WithZ(0);
}

void ZoboRacersDrGribbleCharacterInfo::ResetToStart() {
    if (messagesContainer)
        messagesContainer->ResetToStart();
    // The slide moves the container, the bounce scales it and the shake turns it, so all three
    // have to be put back.
    containerTransform->SetLocalPosition(m_ContainerOrigin);
    containerTransform->SetLocalScale(Vector3::One);
    containerTransform->SetLocalRotation(Quaternion::Identity);
    // A slide still in its delay would otherwise carry the new race's portrait off the screen.
    m_Motions->Clear();
    SetCharacterPortaitToDefault();
}

Ref<ZoboRacersDrGribbleCharacterPortrait>
ZoboRacersDrGribbleCharacterInfo::ShowPortrait(Ref<Template> portraitTemplate) {
    if (portrait)
        Destroy(portrait->GetObject());
    // An empty template leaves no portrait at all, and the caller gets a null reference that it
    // must check.
    portrait = portraitTemplate ? Instantiate<ZoboRacersDrGribbleCharacterPortrait>(
                                      portraitTemplate, containerTransform)
                                : Ref<ZoboRacersDrGribbleCharacterPortrait>();
    return portrait;
}

Ref<ZoboRacersDrGribbleCharacterPortrait>
ZoboRacersDrGribbleCharacterInfo::SetCharacterPortaitToDefault() {
    return ShowPortrait(DefaultCharacterPortraitTemplate);
}

Ref<ZoboRacersDrGribbleCharacterPortrait>
ZoboRacersDrGribbleCharacterInfo::SetCharacterPortraitToZoboPow(ZoboPowAffectType powType) {
    // For a power without an entry the old portrait is still removed and none takes its place,
    // until SetCharacterPortaitToDefault is called.
    const auto item = std::ranges::find(ZoboPowCharacterPortraitTemplates, powType,
                                        &ZoboPowCharacterPortraitTemplateItem::powType);
    return ShowPortrait(item != ZoboPowCharacterPortraitTemplates.end() ? item->Template
                                                                        : Ref<Template>());
}

void ZoboRacersDrGribbleCharacterInfo::PlayAnimateOut(float startDelay) {
    // The goal is reckoned from the stored origin and not from the present position, so repeated
    // calls end at the same place: an origin at x = -300 always leads to x = 100.
    m_Motions->Add(MakeMotion<PositionMotion>({AnimateOutTime, Quadratic::easeOut, startDelay},
                                              m_ContainerOrigin + Vector3(AnimateOutDistance, 0, 0),
                                              containerTransform, true));
}

void ZoboRacersDrGribbleCharacterInfo::PlayShake() {
    m_Motions->Add(MotionUtil::Shake(ShakeAngle, RobberShakeTime, ShakeCount, containerTransform));
}

void ZoboRacersDrGribbleCharacterInfo::PlayBounce() {
    // Starts at 0.8 of full size and settles back to 1, whatever scale an earlier bounce had
    // reached.
    containerTransform->SetLocalScale(InfoBounceScale);
    m_Motions->Add(MakeMotion<ScaleMotion>({InfoBounceTime, Bounce::easeOut}, Vector3::One,
                                           containerTransform));
}

void ZoboRacersDrGribbleCharacterInfo::PlayActivatedMessage(Action<> onComplete) {
    if (!ActivatedMessageTemplate) {
        // With no burst to wait for, the caller is told at once, so that whatever follows the
        // burst still happens.
        onComplete();
        return;
    }
    const auto message =
        Instantiate<ZoboRacersZoboPowActivatedMessage>(ActivatedMessageTemplate, GetObject());
    // From here on the message holds the callback, to be called when its animation has played.
    message->onPlayComplated = std::move(onComplete);
}

void ZoboRacersDrGribbleCharacterInfo::RemoveActivatedMessage() {
    for (const Ref<ZoboRacersZoboPowActivatedMessage>& message :
         GetObject()->GetComponentsInChildren<ZoboRacersZoboPowActivatedMessage>(
             Search::WithInactive))
        Destroy(message->GetObject());
}

void ZoboRacersDrGribbleCharacterInfo::Pause() {
    // Holds only the panel's own motions; the portrait and the bubble each have a Pause of their
    // own.
    m_Motions->Pause();
}

void ZoboRacersDrGribbleCharacterInfo::Resume() {
    m_Motions->Resume();
}

}
