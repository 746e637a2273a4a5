/*
 * Each component here shows one piece of a job card by setting a canvas group, a text or a
 * transform, either at once or through motions added to the component's own manager. Where a fade,
 * a colour change or a delayed entry may still be under way, the setter first removes the motion
 * filed under its id, so an older one can't write over a newer value. Numbers and colours are
 * stored as they are painted, so an interrupted change goes on from what is on show. Resting
 * positions and alphas are read in OnCreate, and later motions aim at those stored values. The
 * tick at the end moves itself in OnFrame without a motion and destroys itself when it arrives.
 */
#include "minigames/job_board/job_item_parts.h"

#include "engine/animation/animator/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/if_present.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/job_board/board_motions.h"
#include "minigames/job_board/resources.h"

LUM_DESCRIBE(Tullova::JobItemCashInfo, Engine::Behaviour, Fields(canvasGroup, valueTextField),
             Watched(currentValue))
LUM_DESCRIBE(Tullova::JobItemFamilyPortrait, Engine::Behaviour,
             Fields(containerTransform, iconObject, currentCanvasGroup))
LUM_DESCRIBE(Tullova::JobItemAppearanceDecoration, Engine::Behaviour, Fields(state, canvasGroup),
             Watched(isVisible))
LUM_DESCRIBE(Tullova::JobitemLikesMessage, Engine::Behaviour, Fields(canvasGroup, currentColor))
LUM_DESCRIBE(Tullova::JobItemHeaderMessage, Engine::Behaviour, Fields(canvasGroup))
LUM_DESCRIBE(Tullova::JobItemHeaderCompleteMessage, Tullova::JobItemHeaderMessage)
LUM_DESCRIBE(Tullova::JobItemHeaderExpiredMessage, Tullova::JobItemHeaderMessage,
             Fields(currentAnimator, messageTextField))
LUM_DESCRIBE(Tullova::JobItemHeaderFamilyNameMessage, Engine::Behaviour, Fields(canvasGroup),
             Watched(isVisible))
LUM_DESCRIBE(Tullova::JobInProgressMessage, Engine::Behaviour, Fields(canvasGroup))
LUM_DESCRIBE(Tullova::JobItemResourceGroupArea, Engine::Behaviour,
             Fields(filledAudioClip, resourceType, shadowCanvasGroup, contentsTransform),
             Watched(isFilled))
LUM_DESCRIBE(Tullova::JobCompleteRewardMessage, Engine::Behaviour,
             Fields(showAudioClip, canvasGroup, cashTextField, contentsTransform),
             Watched(currentValue))
LUM_DESCRIBE(Tullova::JobCompeleteIcon, Tullova::TrailedIcon,
             Fields(positionSmoothTime, positionMaxSpeed, canvasGroup, trailRenderer),
             Watched(targetPosition, startDelay, passedTime, hasStarted, isMoving))

namespace Tullova {

using namespace Dudu;

namespace {

// The setters look up a running motion by these names, so a motion must be added under the same id
// that the setter removes.
constexpr char FadeOutId[] = "fadeOut";
constexpr char ValueUpdateId[] = "valueUpdate";
constexpr char BounceId[] = "bounce";
constexpr char AnimateOutId[] = "animateOut";
constexpr char LabelColorId[] = "labelColor";
constexpr char AnimateInId[] = "animateIn";
constexpr char ColorId[] = "color";

// Goes with a canvas group's alpha in the SetVisible methods, so renderers below the component are
// switched together with it. Children that are inactive at the time are reached too.
void SetRenderersEnabled(const Component& component, bool value) {
    for (const Ref<Renderer>& renderer :
         component.GetComponentsInChildren<Renderer>(Search::WithInactive))
        renderer->SetEnabled(value);
}

// Stays silent when no clip is set or when no AudioPlayer sits above the component.
void PlayClip(const Component& component, const Ref<AudioClip>& clip) {
    if (!clip)
        return;
    if (const Ref<AudioPlayer> player = component.GetComponentInParent<AudioPlayer>())
        player->PlayAudio(clip);
}

/// Counts a number up or down, rounded down, writing it in each frame.
std::shared_ptr<NumberMotion> CountMotion(int from, int to, float duration, float startDelay,
                                          Action<int> write) {
    // The count runs in floats at an even pace. From 0 to 10 in one second it stands at 5.5 after
    // 0.55 s and writes 5; from 10 down to 0 it stands at 9.5 after 0.05 s and already writes 9.
    const auto count = MakeMotion<NumberMotion>(
        {.duration = duration, .ease = Linear::easeNone, .startDelay = startDelay}, float(from),
        float(to));
    // A raw pointer, because the callback belongs to the motion: holding the shared pointer there
    // would make the motion own itself and never be freed.
    NumberMotion* counting = count.get();
    // Bound to Forever since it touches only the motion itself; the component that is written to
    // is bound inside write by the caller.
    count->onUpdate = {Forever,
                       [write, counting] { write(int(std::floor(counting->currentValue))); }};
    return count;
}

}

// Runs for each step of a count as well, so currentValue is the number on show and not the target
// of the count.
void JobItemCashInfo::SetCurrentValue(int value) {
    currentValue = value;
    valueTextField->SetText(fmt::format("${}", value));
}

// Switches the whole object and leaves the alpha alone, so pay that was faded to 0 stays unseen
// after SetVisible(true) until SetAlpha raises it.
void JobItemCashInfo::SetVisible(bool value) {
    GetObject()->SetActive(value);
}

void JobItemCashInfo::SetAlpha(float value, bool isAnimated, float startDelay, float duration) {
    // Removed on both paths: a fade still waiting out its delay would otherwise start later and
    // undo the alpha set here.
    MotionsOf(*this)->RemoveById(FadeOutId);
    if (!isAnimated) {
        IfPresent::SetAlpha(canvasGroup, value);
        return;
    }
    AddMotionById(*this,
                  MakeMotion<AlphaCanvasGroupMotion>(
                      {.duration = duration, .startDelay = startDelay}, value, canvasGroup),
                  FadeOutId);
}

// Begins at the number on show. If a count from 100 to 60 is cut short at 80 by a new target of
// 50, the new one runs from 80 to 50 without a jump.
void JobItemCashInfo::AnimateValueTo(int target, float duration, Action<> onComplete) {
    const auto count = CountMotion(currentValue, target, duration, 0,
                                   {this, [this](int value) { SetCurrentValue(value); }});
    count->onComplete = std::move(onComplete);
    AddMotionById(*this, count, ValueUpdateId);
}

// The squash and the tilt are set at the call and startDelay is passed only to the settling
// motion, so the bent pose is on show during the delay. Both are absolute values, so repeated
// bounces don't add up.
void JobItemCashInfo::PlayBounce(float startDelay) {
    const Ref<SceneObject> object = GetObject();
    object->SetLocalScale({1.2f, 0.8f, 1});
    object->SetLocalEulerAngles({0, 0, RandomUtil::GetRangeDirection(3, 5)});
    AddMotionById(*this, SettleBounce(object, startDelay), BounceId);
}

// Flattens the height to 0 in 0.6 s while the fade takes the second half of that time, so both end
// together. With a startDelay of 0.2 the height shrinks from 0.2 to 0.8 s and the alpha falls from
// 0.5 to 0.8 s. Without a canvas group only the height changes.
void JobItemCashInfo::AnimateOut(float startDelay) {
    const Ref<SceneObject> object = GetObject();
    std::vector<MotionPtr> motions = {
        MakeMotion<ScaleMotion>({0.6f, Back::easeOut}, Vector3(1, 0, 1), object)};
    if (canvasGroup)
        motions.push_back(MakeMotion<AlphaCanvasGroupMotion>({.duration = 0.3f, .startDelay = 0.3f},
                                                             0.0f, canvasGroup));
    const auto group = MakeGroup(motions, MotionTarget(object));
    group->startDelay = startDelay;
    AddMotionById(*this, group, AnimateOutId);
}

void JobItemCashInfo::SetLabelColor(Color color, bool isAnimated, float startDelay,
                                    float duration) {
    // A colour change under way has to go first even when the new colour is set at once, or its
    // next update would paint over it.
    MotionsOf(*this)->RemoveById(LabelColorId);
    if (!isAnimated) {
        valueTextField->SetColor(color);
        return;
    }
    AddMotionById(*this,
                  MakeMotion<ColorGraphicMotion>({.duration = duration, .startDelay = startDelay},
                                                 valueTextField, color),
                  LabelColorId);
}

// Read before AnimateIn can move the container. Taken in the middle of a slide, the position would
// be off and each later entry would end in the wrong place.
void JobItemFamilyPortrait::OnCreate() {
    if (containerTransform)
        m_ContainerOriginPosition = containerTransform->GetRect()->GetAnchoredPosition();
}

void JobItemFamilyPortrait::CreateIcon(Ref<Template> iconTemplate) {
    // DestroyNow takes the old icon away before the new one is made, so the container doesn't hold
    // two of them even for one frame.
    if (iconObject)
        DestroyNow(iconObject);
    iconObject = Instantiate(iconTemplate, containerTransform);
}

// Stretches the width ten times as much as the height, then springs back to full size. An amount
// of 1 gives 1.5 by 1.05, 0.2 gives 1.1 by 1.01, and 0 leaves the size as it is.
void JobItemFamilyPortrait::PlayBounce(float amount) {
    containerTransform->SetLocalScale({1 + 0.5f * amount, 1 + 0.05f * amount, 1});
    const auto spring = MakeMotion<SpringScaleMotion>({.duration = 1.5f, .startDelay = 0.05f},
                                                      Vector3::One, containerTransform, 0.9f, 0.6f);
    MotionsOf(*this)->Add(spring);
}

// Puts the portrait 200 units off its resting place at once but keeps it unseen; the alpha rises
// only when the move starts, so nothing shows at the offset during startDelay.
void JobItemFamilyPortrait::AnimateIn(float startDelay) {
    const Ref<RectTransform> rect = containerTransform->GetRect();
    IfPresent::SetAlpha(currentCanvasGroup, 0);
    rect->SetAnchoredPosition(m_ContainerOriginPosition - Vector2(0, 200));
    const auto move = MakeMotion<AnchoredPositionMotion>(
        {.duration = 0.2f, .startDelay = startDelay}, m_ContainerOriginPosition, rect);
    move->onStart = {this, [this] { IfPresent::SetAlpha(currentCanvasGroup, 1); }};
    MotionsOf(*this)->Add(move);
}

void JobItemAppearanceDecoration::SetVisible(bool value) {
    isVisible = value;
    GetObject()->SetActive(value);
}

void JobItemAppearanceDecoration::SetAlpha(float target, bool isAnimated, float startDelay,
                                           float duration) {
    // Clears the managers of the decoration and of all its children, not just an earlier fade,
    // which is why the fade below needs no id. Other motions running on these objects stop too.
    for (const Ref<MotionManager>& motions :
         GetComponentsInChildren<MotionManager>(Search::WithInactive))
        motions->Clear();
    if (!isAnimated) {
        IfPresent::SetAlpha(canvasGroup, target);
        return;
    }
    MotionsOf(*this)->Add(MakeMotion<AlphaCanvasGroupMotion>(
        {.duration = duration, .startDelay = startDelay}, target, canvasGroup));
}

void JobitemLikesMessage::SetColor(Color color, bool isAnimated, float startDelay, float duration) {
    MotionsOf(*this)->RemoveById(ColorId);
    // Stores the colour with each paint, so a change that interrupts another starts from the shade
    // on show. The images are looked up on each call, so a picture added later is coloured by the
    // next paint. The motion keeps a copy of this lambda, as it outlives the call.
    const auto paint = [this](Color value) {
        currentColor = value;
        for (const Ref<Image>& image : GetComponentsInChildren<Image>(Search::WithInactive))
            image->SetColor(value);
    };
    if (!isAnimated) {
        paint(color);
        return;
    }
    const auto change = MakeMotion<ColorMotion>({.duration = duration, .startDelay = startDelay},
                                                currentColor, color);
    ColorMotion* changing = change.get();
    change->onUpdate = {this, [paint, changing] { paint(changing->currentValue); }};
    AddMotionById(*this, change, ColorId);
}

void JobitemLikesMessage::SetVisible(bool value) {
    IfPresent::SetAlpha(canvasGroup, value ? 1 : 0);
}

// Not virtual, so it serves the derived headers as it stands; it can cancel their entry only
// because they file it under the same AnimateInId.
void JobItemHeaderMessage::SetVisible(bool value) {
    MotionsOf(*this)->RemoveById(AnimateInId);
    IfPresent::SetAlpha(canvasGroup, value ? 1 : 0);
    SetRenderersEnabled(*this, value);
}

// Shows the message in one step after the delay, with no fade; the duration plays no part.
void JobItemHeaderMessage::AnimateIn(float startDelay, float) {
    IfPresent::SetAlpha(canvasGroup, 0);
    const auto wait = MakeMotion<DelayMotion>({startDelay});
    wait->onComplete = {this, [this] { IfPresent::SetAlpha(canvasGroup, 1); }};
    AddMotionById(*this, wait, AnimateInId);
}

void JobItemHeaderExpiredMessage::AnimateIn(float startDelay, float) {
    IfPresent::SetAlpha(canvasGroup, 0);
    const auto wait = MakeMotion<DelayMotion>({.startDelay = startDelay});
    wait->onComplete = {this, [this] { IfPresent::SetAlpha(canvasGroup, 1); }};
    // Filed under the id that the base class removes in SetVisible, so hiding the header during
    // the delay keeps it hidden.
    AddMotionById(*this, wait, AnimateInId);
}

void JobItemHeaderExpiredMessage::SetMessageText(std::string text) {
    if (messageTextField)
        messageTextField->SetText(std::move(text));
}

// The trigger's name must match one set up in the animator, here and in PlayExpired.
void JobItemHeaderExpiredMessage::PlayHurryUp() {
    if (currentAnimator)
        currentAnimator->SetTrigger("Hurry Up");
}

void JobItemHeaderExpiredMessage::PlayExpired() {
    if (currentAnimator)
        currentAnimator->SetTrigger("Expired");
}

// A speed of 0 holds the animation at its present frame, and Resume goes on from there. Resume
// sets the speed to 1 and doesn't restore an earlier one.
void JobItemHeaderExpiredMessage::Pause() {
    if (currentAnimator)
        currentAnimator->SetSpeed(0);
}

void JobItemHeaderExpiredMessage::Resume() {
    if (currentAnimator)
        currentAnimator->SetSpeed(1);
}

// isVisible keeps the last value asked for here. AnimateIn changes the alpha without touching it,
// so the two can differ while a name is coming in.
void JobItemHeaderFamilyNameMessage::SetVisible(bool value) {
    isVisible = value;
    IfPresent::SetAlpha(canvasGroup, value ? 1 : 0);
}

void JobItemHeaderFamilyNameMessage::AnimateIn(float startDelay, float) {
    IfPresent::SetAlpha(canvasGroup, 0);
    const auto wait = MakeMotion<DelayMotion>({startDelay});
    wait->onComplete = {this, [this] { IfPresent::SetAlpha(canvasGroup, 1); }};
    MotionsOf(*this)->Add(wait);
}

void JobInProgressMessage::SetVisible(bool value) {
    IfPresent::SetAlpha(canvasGroup, value ? 1 : 0);
}

// The resting place and the shadow's alpha are stored before the first lift, since
// OnContentsChanged needs fixed values to go back to.
void JobItemResourceGroupArea::OnCreate() {
    if (contentsTransform)
        m_ContentsOriginPosition = contentsTransform->GetRect()->GetAnchoredPosition();
    if (shadowCanvasGroup)
        m_ShadowOriginAlpha = shadowCanvasGroup->GetAlpha();
    MotionsOf(*this);
}

void JobItemResourceGroupArea::OnStart() {
    // Collected once, inactive slots included. A slot added under the area after this is neither
    // counted nor listened to.
    m_Slots = GetComponentsInChildren<ResourceSlot>(Search::WithInactive);
    for (const Ref<ResourceSlot>& slot : m_Slots)
        slot->onContentsChanged.Add(this, &JobItemResourceGroupArea::OnContentsChanged);
}

// Acts only when the area turns from not full to full or back, as isFilled remembers the last
// side. With two places, filling the first does nothing, filling the second lifts the contents and
// fades the shadow out, and emptying either one brings both back.
void JobItemResourceGroupArea::OnContentsChanged() {
    constexpr float RiseHeight = 10;
    // A slot reference that has gone empty counts as not filled, so the area can't become full
    // while one is missing.
    const bool allAllocated = std::ranges::all_of(
        m_Slots, [](const Ref<ResourceSlot>& slot) { return slot && slot->isAllocated; });
    const Ref<RectTransform> contents =
        contentsTransform ? contentsTransform->GetRect() : Ref<RectTransform>();
    if (allAllocated && !isFilled) {
        isFilled = true;
        std::vector<MotionPtr> motions;
        if (shadowCanvasGroup)
            motions.push_back(MakeMotion<AlphaCanvasGroupMotion>({0.4f}, 0.0f, shadowCanvasGroup));
        // Aims at the stored origin plus the rise and not at the present position, so a lift that
        // begins halfway through a drop still ends 10 units up.
        if (contents)
            motions.push_back(MakeMotion<AnchoredPositionMotion>(
                {0.2f}, m_ContentsOriginPosition + Vector2(0, RiseHeight), contents));
        const auto group = MakeGroup(motions, MotionTarget(Ref<Behaviour>(this)));
        group->onStart = {this, [this] { PlayClip(*this, filledAudioClip); }};
        MotionsOf(*this)->Add(group);
    } else if (!allAllocated && isFilled) {
        isFilled = false;
        std::vector<MotionPtr> motions;
        if (shadowCanvasGroup)
            motions.push_back(
                MakeMotion<AlphaCanvasGroupMotion>({0.2f}, m_ShadowOriginAlpha, shadowCanvasGroup));
        if (contents)
            motions.push_back(
                MakeMotion<AnchoredPositionMotion>({0.2f}, m_ContentsOriginPosition, contents));
        MotionsOf(*this)->Add(MakeGroup(motions, MotionTarget(Ref<Behaviour>(this))));
    }
}

void JobItemResourceGroupArea::Pause() {
    MotionsOf(*this)->Pause();
}

void JobItemResourceGroupArea::Resume() {
    MotionsOf(*this)->Resume();
}

// The stretched scale is set at once and stays hidden. Alpha and sound wait for the motion's
// start, so they come together after startDelay.
void JobCompleteRewardMessage::AnimateIn(float startDelay) {
    IfPresent::SetAlpha(canvasGroup, 0);
    contentsTransform->SetLocalScale({1.6f, 1.1f, 1});
    const auto scale = MakeMotion<ScaleMotion>(
        {.duration = 0.3f, .ease = Elastic::easeOut, .startDelay = startDelay}, Vector3::One,
        contentsTransform);
    scale->onStart = {this, [this] {
                          IfPresent::SetAlpha(canvasGroup, 1);
                          PlayClip(*this, showAudioClip);
                      }};
    MotionsOf(*this)->Add(scale);
}

void JobCompleteRewardMessage::AnimateCashValueTo(int target, float startDelay, float duration,
                                                  Action<> onComplete) {
    // The starting number is read at the call and not when the delay ends, so SetCashValue must
    // come before this if the count is to begin elsewhere.
    const auto count = CountMotion(currentValue, target, duration, startDelay,
                                   {this, [this](int value) { SetCashValue(value); }});
    count->onComplete = std::move(onComplete);
    AddMotionById(*this, count, ValueUpdateId);
}

void JobCompleteRewardMessage::SetCashValue(int value) {
    currentValue = value;
    cashTextField->SetText(fmt::format("${}", value));
}

// The particles don't run on the motion manager, so they are held one by one. Resume calls Play on
// each system it finds, whether or not it was running at the pause.
void JobCompleteRewardMessage::Pause() {
    MotionsOf(*this)->Pause();
    for (const Ref<Particles>& particles : GetComponentsInChildren<Particles>(Search::WithInactive))
        particles->Pause();
}

void JobCompleteRewardMessage::Resume() {
    MotionsOf(*this)->Resume();
    for (const Ref<Particles>& particles : GetComponentsInChildren<Particles>(Search::WithInactive))
        particles->Play();
}

// Hidden from the start, since the tick sits in the card long before the job is done; Play or
// OnFrame shows it.
void JobCompeleteIcon::OnCreate() {
    TrailedIcon::OnCreate();
    SetVisible(false);
}

void JobCompeleteIcon::SetVisible(bool value) {
    IfPresent::SetAlpha(canvasGroup, value ? 1 : 0);
    SetRenderersEnabled(*this, value);
}

void JobCompeleteIcon::SetParent(Ref<SceneObject> parent) {
    GetObject()->SetParent(parent, true);
    // Set after the change of parent, because keeping the place in the world can alter the local
    // scale.
    GetObject()->SetLocalScale(Vector3::One);
}

// With no delay the tick shows at the call, a frame sooner than OnFrame would do it. The target,
// the delay and onComplete should be set before this.
void JobCompeleteIcon::Play() {
    isMoving = true;
    if (startDelay == 0) {
        hasStarted = true;
        SetVisible(true);
    }
}

void JobCompeleteIcon::OnFrame() {
    if (m_IsPaused || !isMoving)
        return;
    // Time adds up only while the tick is moving and not paused, so a pause also holds the delay.
    passedTime += Time::Delta();
    if (passedTime < startDelay)
        return;
    // True only on the first frame past the delay. With a delay of 0.1 and frames of 0.04 s the
    // sums are 0.04, 0.08 and 0.12, so the third frame shows the tick and moves it too.
    if (!std::exchange(hasStarted, true))
        SetVisible(true);
    const Ref<SceneObject> object = GetObject();
    // positionVelocity is carried from frame to frame by SmoothDamp; resetting it between frames
    // would take away the smooth start and stop.
    const Vector3 position =
        Vector3::SmoothDamp(object->GetPosition(), targetPosition, positionVelocity,
                            positionSmoothTime, positionMaxSpeed, Time::Delta());
    object->SetPosition(position);
    // SmoothDamp closes in ever more slowly, so arrival is judged by a small distance and not by
    // equality. isMoving is cleared before the callback, so onComplete is called once per flight.
    if (Vector3::Distance(position, targetPosition) < ArriveDistance) {
        isMoving = false;
        onComplete();
        Destroy(object);
        object->SetPosition(targetPosition);
    }
}

}
