/*
 * Runs an animated prompt and hands clicks on it to onPressed. A caller first picks the touch or
 * the keyboard text, which also fills the list of rotating messages, and then calls AnimateIn;
 * after a delay PlayIn brings in the panel and the figure, and its completion starts the pulse and
 * the message timer. AnimateOut stops both, shows the done message and, after its own delay, lets
 * PlayOut drop the pieces and destroy the object. Both directions share one delay id and a pair of
 * flags, and measure their movement from the rest positions stored in OnCreate.
 */
#include "minigames/escape_ride/vorpuff_prompt.h"

#include "engine/ui/canvas/canvas.h"
#include "minigames/framework/motion/motion_util.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/if_present.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontRemoveAttachedVorpuffsMessage,
             Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontMessage,
             Fields(isInteractionEnabled, touchInteractionMessageObject,
                    keyboardInteractionMessageObject, hurryUpMessageOject, doneMessageOject,
                    containerTransform, contentTransform, messageTransform, vorpuffTransform,
                    pointerTransform, canvasGroup, vorpuffGroup, contentHitOverlayCanvasGroup,
                    vorpuffHitOverlayCanvasGroup),
             Watched(isAnimatedIn, isAnimatedOut), Methods(AnimateIn, AnimateOut, PlayHitBounce))

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

constexpr char AnimateDelayId[] = "animateDelay";
constexpr char HitBounceId[] = "hit bounce";

// The drops are subtracted from the y of the rest position. With a rest y of 40, the panel enters
// from -110 and the figure from -360, and both leave towards -410.
constexpr float ContainerDrop = 150;
constexpr float FigureDrop = 400;
constexpr float FigureTiltMin = 5;
constexpr float FigureTiltMax = 10;
constexpr float ContainerInTime = 0.4f;
// The figure sets off before the panel has settled: the panel's entry ends at 0.4 seconds, while
// the figure starts at 0.3 and finishes its rise at 0.7.
constexpr float FigureInDelay = 0.3f;
constexpr float FigureInTime = 0.4f;
constexpr float FigureTurnTime = 0.2f;
constexpr float LeaveDrop = 450;
constexpr float ContainerOutTime = 0.6f;
constexpr float FigureOutTime = 0.7f;

constexpr float PulseScale = 0.1f;
// Doubled where it is used, so the pulse and the shake are each given 0.3 seconds.
constexpr float PulseHalf = 0.15f;
constexpr float Wobble = 2;
constexpr float MessageTime = 1;

constexpr float JoltTiltMin = 10;
constexpr float JoltTiltMax = 15;
constexpr float PanelJoltMin = 1.4f;
constexpr float PanelJoltMax = 1.6f;
// The squash goes to x and the stretch to y, so a hit makes the figure narrower and taller, for
// example 0.85 by 1.5.
constexpr float FigureSquashMin = 0.8f;
constexpr float FigureSquashMax = 0.9f;
constexpr float FigureStretchMin = 1.4f;
constexpr float FigureStretchMax = 1.7f;
constexpr float FlashAlpha = 0.8f;
// Holds the panel's jolted scale and the flashes for a moment before they ease back. The figure's
// scale and both turns start back at once.
constexpr float JoltDelay = 0.05f;
constexpr float PanelSettleTime = 1.2f;
constexpr float PromptPanelTurnTime = 0.5f;
constexpr float FlashTime = 0.2f;
constexpr float FigureSettleTime = 1;
constexpr float FigureTurnBackTime = 0.2f;

}

// The rest positions are read before PlayIn moves anything. Read later, they could be taken in the
// middle of an animation, and the entry would then end in the wrong place.
void EscapeQuelmontRemoveAttachedVorpuffsMessage::OnCreate() {
    if (containerTransform)
        containerOriginPosition = containerTransform->GetAnchoredPosition();
    if (vorpuffTransform)
        vorpuffOriginPosition = vorpuffTransform->GetAnchoredPosition();
}

void EscapeQuelmontRemoveAttachedVorpuffsMessage::ShowIn(const Ref<SceneObject>& shown) {
    IfPresent::SetActive(touchInteractionMessageObject, shown == touchInteractionMessageObject);
    IfPresent::SetActive(keyboardInteractionMessageObject,
                         shown == keyboardInteractionMessageObject);
    IfPresent::SetActive(hurryUpMessageOject, false);
    // The shown text is both the current message and entry 0 of the list, which matches the index
    // that StartRandomMessages resets to.
    messageInfoObject = shown;
    messageInfoObjects = {shown, hurryUpMessageOject};
}

void EscapeQuelmontRemoveAttachedVorpuffsMessage::SetShowTouchInteractionMessage() {
    ShowIn(touchInteractionMessageObject);
}

void EscapeQuelmontRemoveAttachedVorpuffsMessage::SetShowKeyboardMessage() {
    ShowIn(keyboardInteractionMessageObject);
}

void EscapeQuelmontRemoveAttachedVorpuffsMessage::AnimateIn(float startDelay) {
    if (isAnimatedIn)
        return;
    // The flags change when the call is made, not when the motion starts, so a second call during
    // the delay is ignored.
    isAnimatedIn = true;
    isAnimatedOut = false;
    ComponentExtensions::StopDelayCallback(Ref(this), AnimateDelayId);
    ComponentExtensions::DelayCallback(
        Ref(this), AnimateDelayId, startDelay,
        {this, &EscapeQuelmontRemoveAttachedVorpuffsMessage::PlayIn});
}

void EscapeQuelmontRemoveAttachedVorpuffsMessage::PlayIn() {
    IfPresent::SetAlpha(canvasGroup, 0);
    IfPresent::SetAlpha(vorpuffGroup, 0);
    std::vector<MotionPtr> motions;
    if (containerTransform) {
        containerTransform->SetAnchoredPosition(containerOriginPosition -
                                                Vector2(0, ContainerDrop));
        motions.push_back(MakeMotion<AnchoredPositionMotion>(
            {ContainerInTime, Elastic::easeOut}, containerOriginPosition, containerTransform));
    }
    if (vorpuffTransform) {
        vorpuffTransform->SetAnchoredPosition(vorpuffOriginPosition - Vector2(0, FigureDrop));
        const Ref<SceneObject> figure = vorpuffTransform->GetObject();
        figure->SetLocalEulerAngles(
            {0, 0, RandomUtil::GetRangeDirection(FigureTiltMin, FigureTiltMax)});
        auto rise = MakeMotion<AnchoredPositionMotion>({FigureInTime, Back::easeOut},
                                                       vorpuffOriginPosition, vorpuffTransform);
        // The figure stays transparent through its delay, so it isn't seen waiting below the
        // panel.
        rise->onStart = {this, [this] { IfPresent::SetAlpha(vorpuffGroup, 1); }};
        auto figureIn = MakeGroup(
            {rise, MakeMotion<RotationMotion>({FigureTurnTime}, Vector3::Zero, figure, true)},
            figure);
        figureIn->startDelay = FigureInDelay;
        motions.push_back(figureIn);
    }
    auto in = MakeGroup(motions, GetObject());
    in->onStart = {this, [this] { IfPresent::SetAlpha(canvasGroup, 1); }};
    // The pulse and the message timer wait for the whole entry, the figure's rise included.
    in->onComplete = {this, [this] {
                          StartMessagePulse();
                          StartRandomMessages();
                      }};
    Motions()->Add(in);
}

void EscapeQuelmontRemoveAttachedVorpuffsMessage::AnimateOut(float startDelay) {
    if (isAnimatedOut)
        return;
    isAnimatedIn = false;
    isAnimatedOut = true;
    // Clicks are refused from here on, not just from the start of PlayOut, so a press during the
    // delay no longer reaches onPressed.
    if (canvasGroup)
        canvasGroup->SetInteractable(false);
    StopMessagePulse();
    // The timer has to stop before the texts are hidden, or its next repeat would bring one back
    // beside the done message.
    StopRandomMessages();
    IfPresent::SetActive(messageInfoObject, false);
    for (const Ref<SceneObject>& text : messageInfoObjects)
        IfPresent::SetActive(text, false);
    IfPresent::SetActive(doneMessageOject, true);
    // Entry and exit use the same id, so an entry still waiting out its delay is cancelled and
    // can't play after the exit was asked for.
    ComponentExtensions::StopDelayCallback(Ref(this), AnimateDelayId);
    ComponentExtensions::DelayCallback(
        Ref(this), AnimateDelayId, startDelay,
        {this, &EscapeQuelmontRemoveAttachedVorpuffsMessage::PlayOut});
}

void EscapeQuelmontRemoveAttachedVorpuffsMessage::PlayOut() {
    std::vector<MotionPtr> motions;
    if (containerTransform)
        motions.push_back(MakeMotion<AnchoredPositionMotion>(
            {ContainerOutTime, Back::easeIn}, containerOriginPosition - Vector2(0, LeaveDrop),
            containerTransform));
    if (vorpuffTransform) {
        auto drop = MakeMotion<AnchoredPositionMotion>(
            {FigureOutTime, Back::easeIn}, vorpuffOriginPosition - Vector2(0, LeaveDrop),
            vorpuffTransform);
        drop->onComplete = {this, [this] { IfPresent::SetAlpha(vorpuffGroup, 0); }};
        motions.push_back(drop);
    }
    auto out = MakeGroup(motions, GetObject());
    // The object must outlive the longer of the two drops, the figure's 0.7 seconds against the
    // panel's 0.6, so it is destroyed on completion of the group.
    out->onComplete = {this, [this] { Destroy(GetObject()); }};
    Motions()->Add(out);
}

void EscapeQuelmontRemoveAttachedVorpuffsMessage::StartMessagePulse() {
    // Stopping first keeps two pulses from running on the same transform and makes the new one
    // start from the rest pose.
    StopMessagePulse();
    if (!messageTransform)
        return;
    pulseMotion =
        MakeGroup({MotionUtil::ScalePulse(PulseScale, PulseHalf * 2, -1, messageTransform),
                   MotionUtil::Shake(Wobble, PulseHalf * 2, -1, messageTransform)},
                  messageTransform);
    Motions()->Add(pulseMotion, false);
}

void EscapeQuelmontRemoveAttachedVorpuffsMessage::StopMessagePulse() {
    if (pulseMotion)
        Motions()->Remove(pulseMotion);
    pulseMotion = {};
    // Removing the motion can leave the message partway through a pulse, so its scale and angle
    // are put back by hand.
    if (messageTransform) {
        messageTransform->SetLocalScale(Vector3::One);
        messageTransform->SetLocalEulerAngles(Vector3::Zero);
    }
}

void EscapeQuelmontRemoveAttachedVorpuffsMessage::StartRandomMessages() {
    StopRandomMessages();
    m_MessageIndex = 0;
    auto timer = MakeDelay(MessageTime);
    timer->repeatTotal = -1;
    timer->onRepeat = {this, &EscapeQuelmontRemoveAttachedVorpuffsMessage::ShowNextMessage};
    randomMessagesMotion = timer;
    Motions()->Add(timer, false);
}

// Leaves whichever message is current on screen; AnimateOut does the hiding itself.
void EscapeQuelmontRemoveAttachedVorpuffsMessage::StopRandomMessages() {
    if (randomMessagesMotion)
        Motions()->Remove(randomMessagesMotion);
    randomMessagesMotion = {};
}

void EscapeQuelmontRemoveAttachedVorpuffsMessage::ShowNextMessage() {
    // The list is empty until one of the SetShow methods has run, and the modulo below would then
    // divide by zero.
    if (messageInfoObjects.empty())
        return;
    // With the two entries that ShowIn stores, the index goes 0, 1, 0, so the instruction and the
    // hurry-up text take turns, one second each.
    m_MessageIndex = (m_MessageIndex + 1) % int(messageInfoObjects.size());
    IfPresent::SetActive(messageInfoObject, false);
    messageInfoObject = messageInfoObjects[m_MessageIndex];
    IfPresent::SetActive(messageInfoObject, true);
}

void EscapeQuelmontRemoveAttachedVorpuffsMessage::PlayHitBounce() {
    // A new hit replaces the bounce still playing. The pose below is set outright and not added to
    // the current one, so quick hits don't build up ever larger scales or tilts.
    ComponentExtensions::RemoveMotionBehavioursById(Ref(this), HitBounceId);
    std::vector<MotionPtr> motions;
    if (contentTransform) {
        contentTransform->SetLocalEulerAngles(
            {0, 0, RandomUtil::GetRangeDirection(JoltTiltMin, JoltTiltMax)});
        contentTransform->SetLocalScale({RandomUtil::GetRange(PanelJoltMin, PanelJoltMax),
                                         RandomUtil::GetRange(PanelJoltMin, PanelJoltMax), 1});
        motions.push_back(MakeMotion<ScaleMotion>({PanelSettleTime, Elastic::easeOut, JoltDelay},
                                                  1.0f, contentTransform));
        motions.push_back(MakeMotion<RotationMotion>({PromptPanelTurnTime}, Vector3::Zero,
                                                     contentTransform, true));
    }
    if (vorpuffTransform) {
        const Ref<SceneObject> figure = vorpuffTransform->GetObject();
        figure->SetLocalScale({RandomUtil::GetRange(FigureSquashMin, FigureSquashMax),
                               RandomUtil::GetRange(FigureStretchMin, FigureStretchMax), 1});
        figure->SetLocalEulerAngles(
            {0, 0, RandomUtil::GetRangeDirection(JoltTiltMin, JoltTiltMax)});
        motions.push_back(
            MakeMotion<ScaleMotion>({FigureSettleTime, Elastic::easeOut}, 1.0f, figure));
        motions.push_back(
            MakeMotion<RotationMotion>({FigureTurnBackTime}, Vector3::Zero, figure, true));
    }
    // Each overlay jumps to 0.8 alpha and fades to nothing; either one may be absent.
    for (const Ref<CanvasGroup>& flash :
         {contentHitOverlayCanvasGroup, vorpuffHitOverlayCanvasGroup})
        if (flash) {
            flash->SetAlpha(FlashAlpha);
            motions.push_back(MakeMotion<AlphaCanvasGroupMotion>(
                {FlashTime, Quadratic::easeOut, JoltDelay}, 0.0f, flash));
        }
    ComponentExtensions::AddMotionBehaviour(Ref(this), MakeGroup(motions, GetObject()),
                                            HitBounceId);
}

// A click changes nothing in the prompt itself. It is passed on when interaction is enabled, a
// handler is set and the canvas groups allow it, and is otherwise dropped.
void EscapeQuelmontRemoveAttachedVorpuffsMessage::OnPointerClick(const PointerEvent&) {
    // A prompt on its way out is no longer interactable, and the group says so.
    if (isInteractionEnabled && onPressed && CanvasGroup::GetEffectOn(GetObject()).isInteractable)
        onPressed();
}

}
