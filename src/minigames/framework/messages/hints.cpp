/*
 * Holds two independent hint components. ControlsInfoLabel fades and slides one label in or out
 * and switches a set of components along with it. InfoMessageList shows one message at a time and
 * moves to the next when its wait is over or on a click. In the list, each change goes through
 * ShowMessage, and Reveal marks the moment from which the wait counts.
 */
#include "minigames/framework/messages/hints.h"

#include "engine/ui/canvas/canvas.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE(Dudu::ControlsInfoLabel, Engine::Behaviour,
             Fields(canvasGroup, labelTransform, activateBehaviours, isAnimatedIn),
             Methods(ResetToStart, AnimateIn, AnimateOut))
LUM_DESCRIBE_RECORD(Dudu::InfoMessageList::MessageItem, Fields(sceneObject, showDelay, waitTime))
LUM_DESCRIBE(Dudu::InfoMessageList, Dudu::DisabledWhilePaused,
             Fields(index, passedTime, waitTime, randomiseOnStart, startScale, messageObject,
                    isShown, messageItems, isInteractionEnabled),
             Methods(ShowNextMessage))

namespace Dudu {

namespace {

constexpr Vector2 LabelDrop{0, -20};
constexpr float PopInTime = 0.3f;

}

// Running motions are removed first, as they would otherwise go on changing the alpha and position
// set here.
void ControlsInfoLabel::ResetToStart() {
    ComponentExtensions::RemoveMotionBehaviours(this);
    EnableBehaviours(false);
    isAnimatedIn = false;
    canvasGroup->SetAlpha(0);
    labelTransform->SetAnchoredPosition(m_LabelOrigin);
}

void ControlsInfoLabel::AnimateIn(float startDelay) {
    // The exchange sets the flag and returns its old value, so a repeated call leaves the running
    // motion alone.
    if (std::exchange(isAnimatedIn, true))
        return;
    canvasGroup->SetAlpha(0);
    labelTransform->SetAnchoredPosition(m_LabelOrigin + LabelDrop);
    Play(startDelay,
         {MakeMotion<AlphaCanvasGroupMotion>({0.5f}, 1, canvasGroup),
          MakeMotion<UIPositionMotion>({0.5f, Back::easeOut}, m_LabelOrigin, labelTransform)});
}

void ControlsInfoLabel::AnimateOut(float startDelay) {
    if (!std::exchange(isAnimatedIn, false))
        return;
    Play(startDelay, {MakeMotion<AlphaCanvasGroupMotion>({0.3f}, 0, canvasGroup),
                      MakeMotion<UIPositionMotion>({0.5f, Back::easeIn}, m_LabelOrigin + LabelDrop,
                                                   labelTransform)});
}

void ControlsInfoLabel::Play(float startDelay, const std::vector<MotionPtr>& motions) {
    const MotionPtr group = MakeGroup(motions, this);
    group->startDelay = startDelay;
    // The components switch when the motion starts, after the delay, and follow the flag: on for
    // AnimateIn, off for AnimateOut.
    group->onStart = {this, [this] { EnableBehaviours(isAnimatedIn); }};
    // The old motions must go before the new group is added, or the group would be removed with
    // them.
    ComponentExtensions::RemoveMotionBehaviours(this);
    group->AddBehaviour(this);
}

void ControlsInfoLabel::EnableBehaviours(bool enabled) {
    for (const Ref<Component>& component : activateBehaviours)
        component->SetEnabled(enabled);
}

void InfoMessageList::OnStart() {
    if (messageItems.empty())
        return;
    // Without the random choice, only the wait of the current item is loaded; which message is
    // visible is left as it was set up.
    if (randomiseOnStart)
        ShowMessage(RandomUtil::GetRange(0, int(messageItems.size()) - 1), false);
    else
        waitTime = messageItems.at(index).waitTime;
}

// Time stands still while a message waits for its show delay. With a delay of 0.5 s and a wait of
// 4 s, the next change comes 4.5 s after the last.
void InfoMessageList::OnFrame() {
    if (!isShown)
        return;
    passedTime = std::min(passedTime + Time::Delta(), waitTime);
    if (passedTime >= waitTime)
        ShowNextMessage();
}

void InfoMessageList::OnPointerClick(const PointerEvent& pointer) {
    if (isInteractionEnabled)
        ShowNextMessage();
}

void InfoMessageList::ShowNextMessage() {
    // Wraps round: of three items, index 2 leads to 0. A single item is shown again.
    if (!messageItems.empty())
        ShowMessage((index + 1) % int(messageItems.size()), true);
}

void InfoMessageList::HideCurrentMessage() {
    if (!messageObject)
        return;
    messageObject->SetActive(false);
    // A pop-in that is still waiting must not survive, because Reveal acts on whatever
    // messageObject holds by then and would show the next message too early.
    ComponentExtensions::RemoveMotionBehaviours(this, messageObject, true);
    messageObject = nullptr;
}

void InfoMessageList::ShowMessage(int itemIndex, bool isAnimated) {
    // An index out of range throws here, before the current message has been hidden.
    const MessageItem& item = messageItems.at(itemIndex);
    HideCurrentMessage();
    index = itemIndex;
    messageObject = item.sceneObject;
    passedTime = 0;
    waitTime = item.waitTime;
    messageObject->SetLocalScale(isAnimated ? startScale : Vector3::One);
    if (!isAnimated) {
        Reveal();
        return;
    }
    isShown = false;
    const MotionPtr popIn =
        MakeMotion<ScaleMotion>({PopInTime, Elastic::easeOut, item.showDelay}, 1, messageObject);
    popIn->onStart = {this, &InfoMessageList::Reveal};
    // The list drives it: the message's own object is inactive until the motion starts.
    ComponentExtensions::AddMotionBehaviour(this, popIn);
}

void InfoMessageList::Reveal() {
    isShown = true;
    messageObject->SetActive(true);
}

}
