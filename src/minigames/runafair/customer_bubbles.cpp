/*
 * Shows what customers say in two ways: a bubble in the shop that keeps over a customer, and a
 * single line of text on the customer's card. A bubble is driven by its clips: the show clip's
 * event lets the waiting time run, `PlayHide` starts the hide clip, and that clip's event destroys
 * the object. A card's line is made by its container, picks its text when created, comes in
 * through motions and destroys itself once faded. Pausing has to hold both clips and motions,
 * since the steps that follow hang on their ends.
 */
#include "minigames/runafair/customer_bubbles.h"

#include "engine/animation/animator/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/if_present.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/runafair/customer_cards.h"
#include "minigames/runafair/customer_character.h"
#include "minigames/runafair/ui_motions.h"

LUM_DESCRIBE_ENUM(RunAFair::RunAFairCustomerDialogueMessageType, NONE, ARRIVING, ENTERED_STORE,
                  EXITING_STORE_COMPLETED_ORDER, EXITING_STORE_INCOMPLETE_ORDER, COMPLETED_ORDER,
                  FRUSTRATED, ANGRY, KNOCKED)
LUM_DESCRIBE(RunAFair::CustomerCharacterReactionMessage, Engine::Behaviour,
             Fields(targetPositionOffset, anglesOffset, currentAnimator),
             Watched(character, isHiding, isShown, isWaiting, passedTime, waitTime),
             Methods(OnAnimEventShowComplete, OnAnimEventHideComplete, Pause, Resume))
LUM_DESCRIBE(RunAFair::CustomerCharacterWaitingReactionMessage,
             RunAFair::CustomerCharacterReactionMessage,
             Fields(SlotTemplate, booksContainerTransform))
LUM_DESCRIBE(RunAFair::RunAFairCustomerDialogueMessage, Engine::Behaviour,
             Fields(messageType, messageOptions, labelTextField, canvasGroup),
             Watched(isAnimatingOut), Methods(Pause, Resume))
LUM_DESCRIBE_RECORD(RunAFair::DialogueMessageTemplateItem, Fields(messageType, Template))
LUM_DESCRIBE(RunAFair::RunAFairCustomerDialogueMessageContainer, Engine::Behaviour,
             Fields(messageTemplates, containerTransform), Watched(currentMessage))

namespace RunAFair {

using namespace Dudu;
using namespace UiMotions;

namespace {

constexpr float LineScale = 1.3f;
constexpr float LineTiltMin = 5;
constexpr float LineTiltMax = 10;

}

void CustomerCharacterReactionMessage::OnCreate() {
    // Replaces whatever scale the template had; the zero depth flattens the bubble into its own
    // plane.
    GetObject()->SetLocalScale({Scale, Scale, 0});
}

void CustomerCharacterReactionMessage::PlayShow() {
    IfPresent::SetTrigger(currentAnimator, "Show");
}

void CustomerCharacterReactionMessage::PlayHide() {
    // `isHiding` is not reset here, so a hide asked for both by the timer and by a caller triggers
    // the clip once.
    if (isHiding)
        return;
    isHiding = true;
    IfPresent::SetTrigger(currentAnimator, "Hide");
}

// Called before the show clip has ended, the time counts from that end, as `OnFrame` waits for
// `isShown`; called later, it counts from the call.
void CustomerCharacterReactionMessage::HideAfter(float seconds) {
    isWaiting = true;
    waitTime = seconds;
}

void CustomerCharacterReactionMessage::OnAnimEventHideComplete() {
    Destroy(GetObject());
}

void CustomerCharacterReactionMessage::OnFrame() {
    if (m_IsPaused || !isShown || !isWaiting)
        return;
    passedTime += Time::Delta();
    if (passedTime < waitTime)
        return;
    isWaiting = false;
    PlayHide();
}

// Works late in the frame so that the bubble takes the customer's place after this frame's
// movement. Without a character it stays where it is but still turns.
void CustomerCharacterReactionMessage::OnLateFrame() {
    if (m_IsPaused)
        return;
    if (character)
        GetObject()->SetPosition(character->Position() + targetPositionOffset);
    if (const Ref<Camera> camera = Camera::Main()) {
        const SceneObject& eye = *camera->GetObject();
        // Takes the camera's own direction, not the line from bubble to camera, so bubbles at the
        // screen's edge stay parallel to the screen. The offset is multiplied on the right and so
        // turns about the bubble's own axes.
        GetObject()->SetRotation(Quaternion::LookRotation(eye.GetForward(), eye.GetUp()) *
                                 Quaternion::Euler(anglesOffset));
    }
}

void CustomerCharacterReactionMessage::Pause() {
    m_IsPaused = true;
    // At speed 0 the clip stands still, so its show or hide event waits as well.
    IfPresent::SetSpeed(currentAnimator, 0);
}

void CustomerCharacterReactionMessage::Resume() {
    m_IsPaused = false;
    IfPresent::SetSpeed(currentAnimator, 1);
}

// Spreads the slots evenly around 90 degrees, straight up. Three books give 90 - 25 * 2 = 40, then
// 90 and 140; one book gives 90, and none gives an empty list.
std::vector<float> CustomerCharacterWaitingReactionMessage::SlotAngles(int count) {
    std::vector<float> angles;
    const float first = 90 - SlotSpacing / 2 * float(count - 1);
    for (int index = 0; index < count; ++index)
        angles.push_back(first + SlotSpacing * float(index));
    return angles;
}

// Adds slots without removing earlier ones, so it is meant for one call per bubble; a second would
// lay new books over the first.
void CustomerCharacterWaitingReactionMessage::SetRequiredBooks(
    const std::vector<BookType>& bookTypes) {
    if (!SlotTemplate)
        throw std::runtime_error("The waiting bubble has no template for its books");
    const std::vector<float> angles = SlotAngles(int(bookTypes.size()));
    for (size_t index = 0; index < bookTypes.size(); ++index) {
        const Ref<SceneObject> slot = Instantiate(
            SlotTemplate, booksContainerTransform ? booksContainerTransform : GetObject());
        const float radians = angles[index] * Math::DegToRad;
        // With the radius of 0.65, an angle of 40 degrees lands at about (0.50, 0.42) and 90
        // degrees at (0, 0.65).
        slot->SetLocalPosition({SlotRadius * std::cos(radians), SlotRadius * std::sin(radians), 0});
        if (const Ref<MissingBookMessageSlot> book = slot->GetComponent<MissingBookMessageSlot>())
            book->SetContent(bookTypes[index]);
    }
}

void RunAFairCustomerDialogueMessage::OnCreate() {
    // With no options the label keeps the text of its template.
    if (labelTextField && !messageOptions.empty())
        labelTextField->SetText(RandomUtil::GetValue(messageOptions));
}

Ref<MotionManager> RunAFairCustomerDialogueMessage::Motions() {
    return GetOrAddComponent<MotionManager>();
}

void RunAFairCustomerDialogueMessage::AnimateIn(float startDelay, Action<> onComplete) {
    // The line stays invisible through `startDelay`; the group's `onStart` reveals it just as it
    // begins to move.
    IfPresent::SetAlpha(canvasGroup, 0);
    GetObject()->SetLocalScale(Vector3::One * LineScale);
    // The size and the side are drawn apart, so the tilt lies in 5 to 10 or -10 to -5 degrees and
    // never near upright.
    const float tilt = Random::Range(LineTiltMin, LineTiltMax) * (Random::Value() < 0.5f ? -1 : 1);
    GetObject()->SetLocalEulerAngles({0, 0, tilt});
    const auto group = MakeGroup({
        MakeMotion<ScaleMotion>({0.3f, Bounce::easeOut}, 1.f, GetObject()),
        MakeMotion<RotationMotion>({0.2f, Quadratic::easeOut}, Vector3(), GetObject(), true),
    });
    group->startDelay = startDelay;
    group->onStart = {this, [this] { IfPresent::SetAlpha(canvasGroup, 1); }};
    group->onComplete = std::move(onComplete);
    Motions()->Clear();
    Motions()->Add(group);
}

bool RunAFairCustomerDialogueMessage::AnimateOut(float startDelay, Action<> onComplete) {
    // The flag is set before the delay runs, so it also covers a line holding for `HoldTime`: a
    // further request then neither shortens the hold nor calls its own `onComplete`.
    if (isAnimatingOut)
        return false;
    isAnimatingOut = true;
    const auto group = MakeGroup({FadeTo(canvasGroup, 0, {0.2f})});
    group->startDelay = startDelay;
    // The caller hears of the end first, while the line still exists.
    group->onComplete = {this, [this, onComplete] {
                             if (onComplete)
                                 onComplete();
                             Destroy(GetObject());
                         }};
    // A fade asked for while it still comes in takes the place of its entrance.
    Motions()->Clear();
    Motions()->Add(group);
    return true;
}

void RunAFairCustomerDialogueMessage::Pause() {
    Motions()->Pause();
}

void RunAFairCustomerDialogueMessage::Resume() {
    Motions()->Resume();
}

Ref<RunAFairCustomerDialogueMessage>
RunAFairCustomerDialogueMessageContainer::ShowMessage(RunAFairCustomerDialogueMessageType type,
                                                      float startDelay, float,
                                                      bool canAnimateOutAfterShow) {
    // Comes before the lookup, so a type without a template throws with the card already emptied.
    ClearMessages();
    const auto item =
        std::ranges::find(messageTemplates, type, &DialogueMessageTemplateItem::messageType);
    if (item == messageTemplates.end() || !item->Template)
        throw std::runtime_error(
            fmt::format("The customer's card has no line for {}", EnumName(type)));
    const Ref<RunAFairCustomerDialogueMessage> line = Instantiate<RunAFairCustomerDialogueMessage>(
        item->Template, containerTransform ? containerTransform : GetObject());
    currentMessage = line;
    Action<> leave;
    // Starts the fade's delay when the entrance ends: 0.3 seconds in, 5 held and 0.2 fading.
    // Otherwise the line stays until it is replaced or `AnimateOutCurrent` is called.
    if (canAnimateOutAfterShow)
        leave = {line, [line] { line->AnimateOut(HoldTime, {}); }};
    line->AnimateIn(startDelay, std::move(leave));
    return line;
}

void RunAFairCustomerDialogueMessageContainer::AnimateOutCurrent(float startDelay) {
    if (currentMessage)
        currentMessage->AnimateOut(startDelay, {});
}

// Removes everything beneath the holder without a fade, so the holder must contain nothing but
// lines.
void RunAFairCustomerDialogueMessageContainer::ClearMessages() {
    const Ref<SceneObject> holder = containerTransform ? containerTransform : GetObject();
    holder->DestroyChildren();
    currentMessage = {};
}

RunAFairCustomerDialogueMessageType
RunAFairCustomerDialogueMessageContainer::CurrentMessageType() const {
    return currentMessage ? currentMessage->messageType : RunAFairCustomerDialogueMessageType::NONE;
}

}
