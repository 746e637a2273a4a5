/*
 * Drives the score counter, the verdict sign, result messages and the progress bar of a round,
 * through animator triggers and code-built motions. The counter turns a float into three digits
 * and swaps digit objects as a motion sweeps from 0 to the score, handing each step to the caller.
 * The progress bar builds its slots from a template, raises them one at a time and shrinks its row
 * to fit once layout has run. Animations report back through callbacks, so callers can chain the
 * next step on them. Pausing stops the animators and the motion managers of the objects concerned.
 */
#include "minigames/vornash/character_builder/score_screens.h"

#include "engine/animation/animator/animator.h"
#include "engine/render/renderer.h"
#include "engine/render/spline_shape.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/audio/sound_chance.h"
#include "minigames/framework/motion/container_motions.h"
#include "minigames/framework/motion/motion_manager.h"
#include "minigames/framework/util/if_present.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/vornash/character_builder/machine_pieces.h"
#include "minigames/vornash/character_builder/robot_arm.h"

LUM_DESCRIBE_RECORD(Vornash::How2Make::NumTemplateItem, Fields(num, Template))
LUM_DESCRIBE(Vornash::How2Make::How2MakeScoreResult, Engine::Behaviour,
             Fields(ScoreEffectTemplate, NumTemplates, canvasGroup, numContainerObject,
                    numTransforms, numDotObject, starBurstObject, resultStatusGoodRobotArm,
                    resultStatusBadRobotArm, calculatingResultRobotArm, computerPanel,
                    currentAnimator, scorePanelAnimator),
             Methods(OnAnimEventScoreLabelAnimatedIn))
LUM_DESCRIBE(Vornash::How2Make::How2MakeStatusResult, Engine::Behaviour,
             Fields(canvasGroup, statusBadObject, statusGoodObject, statusPerfectObject,
                    currentAnimator),
             Methods(OnAnimEventOnShowComplete, OnAnimEventOnHideComplete))
LUM_DESCRIBE(Vornash::How2Make::How2MakeResultStatusMessage, Engine::Behaviour,
             Fields(containerTransform, canvasGroup, labelTextField, isInteractionEnabled))
LUM_DESCRIBE(Vornash::How2Make::How2MakeProgressItem, Engine::Behaviour,
             Fields(filledObject, containerObject, contentObject, statusBadObject, statusGoodObject,
                    statusPerfectObject),
             Watched(isShown))
LUM_DESCRIBE(Vornash::How2Make::How2MakeProgressBar, Engine::Behaviour,
             Fields(ProgressItemTemplate, canvasGroup, containerTransform, maxWidth))

namespace Vornash::How2Make {

using namespace Dudu;

namespace {

// Has to match the length of `currentValues`, which `SetValue` indexes up to this count without a
// check of its own.
constexpr int DigitSlots = 3;
/// Seconds of the count-up of a full score, and the least.
constexpr float FullCountSeconds = 4;
constexpr float LeastCountSeconds = 0.1f;
/// How far below its place a slot's face and badges wait, in canvas units.
constexpr float RiseDistance = 200;
// Shared by a slot's face and its badges, so both rise at the same pace.
constexpr float RiseSeconds = 0.4f;
/// A score burst is gone after this long.
constexpr float ScoreEffectSeconds = 1;

/// The digits of a score as the counter shows them, and whether the point shows.
std::pair<std::array<int, DigitSlots>, bool> DigitsOf(float value) {
    // In single precision, as scores are: 99.95 is then exactly half way, and rounds up.
    const float tenths = std::round(std::clamp(value, 0.0f, 100.0f) * 10.0f);
    // The clamp above means 120 shows as 100 and -5 as 00.0. Only a full 100 needs all three slots
    // for whole digits, so it alone drops the point.
    if (tenths >= 1000)
        return {{1, 0, 0}, false};
    const int whole = int(tenths);
    // 7.3 becomes 73 tenths and gives 0, 7, 3, shown as 07.3; 56 becomes 560 and gives 5, 6, 0,
    // shown as 56.0.
    return {{whole / 100, whole / 10 % 10, whole % 10}, true};
}

}

// The digit table has to be filled before the first `SetValue`, which throws for a digit it can't
// find. Because the slots start at -1, that first call replaces whatever the scene placed in them.
void How2MakeScoreResult::OnCreate() {
    for (const NumTemplateItem& item : NumTemplates)
        if (!m_Digits.emplace(item.num, item.Template).second)
            throw std::runtime_error(
                fmt::format("The score screen lists the digit {} twice", item.num));
    SetValue(0);
}

// Creates the manager on first use and returns the same one afterwards, so `Pause` and `Resume`
// reach the count that `AnimateToValue` added.
Ref<MotionManager> How2MakeScoreResult::Motions() {
    return GetOrAddComponent<MotionManager>();
}

// Hides the screen and everything that can appear on it, and sets the counter to 00.0. It doesn't
// stop a count already running, which would go on writing to the digits.
void How2MakeScoreResult::ResetToStart() {
    SetVisible(false);
    SetValue(0);
    for (const auto& arm : {resultStatusGoodRobotArm, resultStatusBadRobotArm})
        if (arm)
            arm->SetVisible(false);
    if (calculatingResultRobotArm)
        calculatingResultRobotArm->SetVisible(false);
    SetStarBurstVisible(false);
    if (computerPanel)
        computerPanel->ResetToStart();
    // Forgets the last verdict, so `HideCurrentResultArm` does nothing until a good or bad arm is
    // shown again.
    currentResultStatusRobotArm = {};
}

// The canvas group's alpha is set along with the renderers and the spline outline beneath this
// object, as the screen mixes all three. Objects stay active; only their drawing changes.
void How2MakeScoreResult::SetVisible(bool value) {
    if (canvasGroup)
        canvasGroup->SetAlpha(value ? 1 : 0);
    for (const Ref<Renderer>& renderer : GetObject()->GetComponentsInChildren<Renderer>())
        renderer->SetEnabled(value);
    // The search includes inactive objects, so the outline gets its state even while its object is
    // switched off.
    if (const Ref<SplineShape> outline =
            GetObject()->GetComponentInChildren<SplineShape>(Search::WithInactive))
        outline->SetEnabled(value);
}

void How2MakeScoreResult::SetValueVisible(bool value) {
    if (numContainerObject)
        numContainerObject->SetActive(value);
}

void How2MakeScoreResult::PlayShow() {
    IfPresent::SetTrigger(currentAnimator, "Show");
}

void How2MakeScoreResult::PlayHide() {
    IfPresent::SetTrigger(currentAnimator, "Hide");
}

void How2MakeScoreResult::ShowCalculatingResultArm() {
    if (calculatingResultRobotArm)
        calculatingResultRobotArm->PlayShow();
}

void How2MakeScoreResult::HideCalculatingResultArm() {
    if (calculatingResultRobotArm)
        calculatingResultRobotArm->PlayHide();
}

// Remembers which arm came out, so that `HideCurrentResultArm` can send it back without the caller
// knowing the verdict. `ShowBadResultArm` does the same.
void How2MakeScoreResult::ShowGoodResultArm() {
    currentResultStatusRobotArm = resultStatusGoodRobotArm;
    if (currentResultStatusRobotArm)
        currentResultStatusRobotArm->PlayShow();
}

void How2MakeScoreResult::ShowBadResultArm() {
    currentResultStatusRobotArm = resultStatusBadRobotArm;
    if (currentResultStatusRobotArm)
        currentResultStatusRobotArm->PlayShow();
}

void How2MakeScoreResult::HideCurrentResultArm() {
    if (currentResultStatusRobotArm)
        currentResultStatusRobotArm->PlayHide();
}

// Each call makes its own burst, which destroys itself after its time, so pulses in quick
// succession can overlap.
void How2MakeScoreResult::PlayScorePulse() {
    IfPresent::SetTrigger(scorePanelAnimator, "Pulse");
    if (ScoreEffectTemplate)
        Destroy(Instantiate(ScoreEffectTemplate, GetObject()), ScoreEffectSeconds);
}

void How2MakeScoreResult::SetStarBurstVisible(bool value) {
    if (starBurstObject)
        starBurstObject->SetActive(value);
}

std::shared_ptr<NumberMotion> How2MakeScoreResult::AnimateToValue(float value, float startDelay,
                                                                  Action<float> onUpdate,
                                                                  Action<> onComplete) {
    // Done at once rather than after `startDelay`, so the counter already reads 00.0 while it
    // waits.
    SetValue(0);
    // Duration grows with the score, keeping the counting speed even: 56 takes 56 / 100 * 4 = 2.24
    // seconds. Below 2.5 the minimum takes over, so a score of 0 still gets a motion 0.1 seconds
    // long.
    const float seconds = std::max(value / 100 * FullCountSeconds, LeastCountSeconds);
    auto count = MakeMotion<NumberMotion>({seconds, Linear::easeNone, startDelay});
    count->SetParameters(0, value);
    // The digits change before the caller hears of the value, so `onUpdate` finds the counter
    // already showing it.
    count->onApply.Add(this, [this, onUpdate](float current) {
        SetValue(current);
        onUpdate(current);
    });
    count->onComplete = std::move(onComplete);
    Motions()->Add(count);
    return count;
}

void How2MakeScoreResult::SetValue(float value) {
    const auto [digits, hasPoint] = DigitsOf(value);
    if (numDotObject)
        numDotObject->SetActive(hasPoint);
    // Bounded by both counts, so a screen set up with fewer slots shows just the leading digits.
    for (int slot = 0; slot < DigitSlots && slot < int(numTransforms.size()); ++slot) {
        // Runs on every step of a count, so slots whose digit hasn't changed keep their object:
        // going from 07.3 to 07.4 replaces only the last.
        if (currentValues[slot] == digits[slot])
            continue;
        // Looked up before anything in the slot is touched, so a missing picture leaves that
        // slot's object and recorded digit in agreement.
        const auto found = m_Digits.find(digits[slot]);
        if (found == m_Digits.end())
            throw std::runtime_error(
                fmt::format("The score screen has no picture of the digit {}", digits[slot]));
        const Ref<SceneObject> old = numTransforms[slot];
        const Ref<SceneObject> digit = Instantiate(found->second, numContainerObject);
        // The new digit takes over the old one's position, scale and place among its siblings,
        // which have to be read before the old object is destroyed.
        digit->SetLocalPosition(old->GetLocalPosition());
        digit->SetLocalScale(old->GetLocalScale());
        digit->SetSiblingIndex(old->GetSiblingIndex());
        numTransforms[slot] = digit;
        Destroy(old);
        currentValues[slot] = digits[slot];
    }
}

// The arm starts calculating before listeners are told, so a listener that starts the count finds
// it already on its way in.
void How2MakeScoreResult::OnAnimEventScoreLabelAnimatedIn() {
    ShowCalculatingResultArm();
    onScoreLabelAnimatedIn();
}

void How2MakeScoreResult::Pause() {
    IfPresent::SetSpeed(currentAnimator, 0);
    IfPresent::SetSpeed(scorePanelAnimator, 0);
    Motions()->Pause();
}

// Sets both animators to speed 1, whatever speed they ran at before the pause.
void How2MakeScoreResult::Resume() {
    IfPresent::SetSpeed(currentAnimator, 1);
    IfPresent::SetSpeed(scorePanelAnimator, 1);
    Motions()->Resume();
}

void How2MakeStatusResult::ResetToStart() {
    if (canvasGroup)
        canvasGroup->SetAlpha(0);
}

void How2MakeStatusResult::SetVisible(bool value) {
    if (canvasGroup)
        canvasGroup->SetAlpha(value ? 1 : 0);
}

// Turns on the matching badge and turns off the others, so a sign can be reused for the next part.
// A type that matches none of the three leaves them all off.
void How2MakeStatusResult::SetStatus(How2MakePartStatusType type) {
    const std::array<std::pair<Ref<SceneObject>, How2MakePartStatusType>, 3> badges = {{
        {statusBadObject, How2MakePartStatusType::BAD},
        {statusGoodObject, How2MakePartStatusType::GOOD},
        {statusPerfectObject, How2MakePartStatusType::PERFECT},
    }};
    for (const auto& [badge, status] : badges)
        if (badge)
            badge->SetActive(status == type);
}

void How2MakeStatusResult::PlayShow() {
    IfPresent::SetTrigger(currentAnimator, "Show");
    IfPresent::PlayAudio(*this, "slideIn");
}

// Only starts the slide out. `onAnimateOutComplete` follows later, from the animation event that
// calls `OnAnimEventOnHideComplete`.
void How2MakeStatusResult::PlayHide() {
    IfPresent::SetTrigger(currentAnimator, "Hide");
    IfPresent::PlayAudio(*this, "slideOut");
}

void How2MakeStatusResult::Pause() {
    IfPresent::SetSpeed(currentAnimator, 0);
}

void How2MakeStatusResult::Resume() {
    IfPresent::SetSpeed(currentAnimator, 1);
}

Ref<MotionManager> How2MakeResultStatusMessage::Motions() {
    return GetOrAddComponent<MotionManager>();
}

// The message drops into place from double size and a slight tilt. That pose is set at once but
// stays hidden at alpha 0 until `startDelay` has passed.
void How2MakeResultStatusMessage::AnimateIn(float startDelay) {
    const Ref<SceneObject> container = containerTransform ? containerTransform : GetObject();
    if (canvasGroup)
        canvasGroup->SetAlpha(0);
    container->SetLocalScale({2, 2, 1});
    container->SetLocalEulerAngles({0, 0, RandomUtil::GetRangeDirection(5, 10)});
    // The tilt straightens in 0.2 seconds while the scale springs from 2 down to 1 over 0.7, so
    // the message is level before it stops wobbling.
    auto turn = MakeMotion<RotationMotion>({0.2f}, Vector3::Zero, container, true);
    auto grow = MakeMotion<ScaleMotion>({0.7f, Elastic::easeOut}, 1.0f, container);
    const auto group = MakeGroup({turn, grow}, MotionTarget(container));
    group->startDelay = startDelay;
    // Revealed when the group starts, not when it is added; otherwise the enlarged, tilted pose
    // would sit on screen during the delay.
    group->onStart = {this, [this] {
                          if (canvasGroup)
                              canvasGroup->SetAlpha(1);
                      }};
    Motions()->Add(group);
}

void How2MakeResultStatusMessage::AnimateOut() {
    // Cleared first, so a second tap during the fade can't start another one and report completion
    // twice.
    isInteractionEnabled = false;
    if (canvasGroup) {
        canvasGroup->SetTakesPointer(false);
        auto fade = MakeMotion<AlphaCanvasGroupMotion>({0.3f}, 0.0f, canvasGroup);
        fade->onComplete = {this, [this] {
                                onAnimateOutComplete();
                                Destroy(GetObject());
                            }};
        Motions()->Add(fade);
        return;
    }
    // Without a canvas group there is nothing to fade, so completion and destruction follow at
    // once. As in the faded case, listeners are told before the object is destroyed.
    onAnimateOutComplete();
    Destroy(GetObject());
}

void How2MakeResultStatusMessage::SetLabelText(std::string text) {
    if (labelTextField)
        labelTextField->SetText(std::move(text));
}

void How2MakeResultStatusMessage::OnPointerClick(const PointerEvent&) {
    if (isInteractionEnabled)
        AnimateOut();
}

void How2MakeResultStatusMessage::Pause() {
    Motions()->Pause();
}

void How2MakeResultStatusMessage::Resume() {
    Motions()->Resume();
}

// Records the face's resting place, then lowers it out of view. `PlayAnimateIn` relies on this
// recorded origin, not on where the face happens to be.
void How2MakeProgressItem::OnCreate() {
    if (const Ref<RectTransform> face =
            contentObject ? contentObject->GetComponent<RectTransform>() : Ref<RectTransform>()) {
        m_ContentOrigin = face->GetAnchoredPosition();
        face->SetAnchoredPosition(m_ContentOrigin - Vector2(0, RiseDistance));
    }
}

Ref<MotionManager> How2MakeProgressItem::Motions() {
    return GetOrAddComponent<MotionManager>();
}

void How2MakeProgressItem::PlayAnimateIn(float startDelay, Action<> onComplete) {
    // Set before the delay and the rise, so another `PlayAnimateInNextSlot` call straight
    // afterwards moves on to the next slot instead of picking this one again.
    isShown = true;
    const Ref<RectTransform> face =
        contentObject ? contentObject->GetComponent<RectTransform>() : Ref<RectTransform>();
    // A slot without a face still reports completion, so a sequence waiting on it carries on.
    if (!face) {
        onComplete();
        return;
    }
    // Lowered again from the recorded origin, so the rise covers the full distance even if the
    // slot has been shown before.
    face->SetAnchoredPosition(m_ContentOrigin - Vector2(0, RiseDistance));
    auto rise = MakeMotion<AnchoredPositionMotion>({RiseSeconds, Elastic::easeOut, startDelay},
                                                   m_ContentOrigin, face);
    // The sound waits for the rise to start, so it respects `startDelay`. One of two clips is
    // picked, with two further random values for variety.
    rise->onStart = {this, [this] {
                         IfPresent::PlayAudio(
                             *this, fmt::format("added {}", SoundChance::GetRange(1, 2)),
                             SoundChance::GetRange(0.7f, 1.0f), SoundChance::GetRange(0.9f, 1.1f));
                     }};
    rise->onComplete = std::move(onComplete);
    Motions()->Add(rise);
}

void How2MakeProgressItem::AnimateInStatusResult(How2MakePartStatusType type, float startDelay,
                                                 Action<> onComplete) {
    const std::map<How2MakePartStatusType, Ref<SceneObject>> badges = {
        {How2MakePartStatusType::BAD, statusBadObject},
        {How2MakePartStatusType::GOOD, statusGoodObject},
        {How2MakePartStatusType::PERFECT, statusPerfectObject},
    };
    // A type without a badge, or a badge object not set, ends in the immediate completion below.
    const auto found = badges.find(type);
    const Ref<RectTransform> badge = found != badges.end() && found->second
                                         ? found->second->GetComponent<RectTransform>()
                                         : Ref<RectTransform>();
    if (!badge) {
        onComplete();
        return;
    }
    badge->GetObject()->SetActive(true);
    // The badge's current position is taken as its destination, so it should be at rest when this
    // is called; no origin is stored for badges as it is for the face.
    const Vector2 place = badge->GetAnchoredPosition();
    badge->SetAnchoredPosition(place - Vector2(0, RiseDistance));
    auto rise = MakeMotion<AnchoredPositionMotion>({RiseSeconds, Elastic::easeOut, startDelay},
                                                   place, badge);
    rise->onComplete = std::move(onComplete);
    Motions()->Add(rise, false);
}

// Stretches the slot to one and a half times its height at once, then lets it spring back to
// normal.
void How2MakeProgressItem::PlayBounce() {
    const Ref<SceneObject> container = containerObject ? containerObject : GetObject();
    container->SetLocalScale({1, 1.5f, 1});
    Motions()->Add(MakeMotion<ScaleMotion>({0.4f, Elastic::easeOut}, 1.0f, container));
}

void How2MakeProgressItem::SetIsUsed() {
    if (filledObject)
        filledObject->SetActive(true);
}

void How2MakeProgressItem::Pause() {
    Motions()->Pause();
}

void How2MakeProgressItem::Resume() {
    Motions()->Resume();
}

// Replaces the old slots with `length` new ones and leaves the bar hidden; the caller shows it
// with `SetVisible`. The `progressItems` order is the order in which slots fill.
void How2MakeProgressBar::SetItems(int length) {
    ResetToStart();
    SetVisible(false);
    for (int index = 0; index < length; ++index)
        progressItems.push_back(Instantiate(ProgressItemTemplate, containerTransform)
                                    ->GetComponent<How2MakeProgressItem>());
    // If the bar isn't running yet, the fit is left to `OnEnable`, which calls `Invalidate` too.
    if (IsRunning())
        Invalidate();
}

void How2MakeProgressBar::SetVisible(bool value) {
    if (canvasGroup)
        canvasGroup->SetAlpha(value ? 1 : 0);
}

// Old slots are destroyed immediately, so they don't take up room beside the ones `SetItems` adds
// next. The list is cleared with them, leaving no references to destroyed slots.
void How2MakeProgressBar::ResetToStart() {
    SetVisible(false);
    if (containerTransform)
        for (const Ref<SceneObject>& child : containerTransform->GetChildren())
            DestroyNow(child);
    progressItems.clear();
}

void How2MakeProgressBar::Invalidate() {
    if (containerTransform)
        StartRoutine(FitAfterLayout());
}

Routine How2MakeProgressBar::FitAfterLayout() {
    // New slots only count towards the container's width once layout has run, so measuring waits
    // for the end of the frame.
    co_await EndOfFrame();
    const Ref<RectTransform> rect = containerTransform->GetComponent<RectTransform>();
    // A width of zero or less can't be divided by, so the current scale is kept.
    if (!rect || rect->GetWidth() <= 0)
        co_return;
    // Only ever shrinks: with `maxWidth` at 600, a row 800 wide is scaled to 0.75, while one 400
    // wide stays at 1.
    const float scale = std::min(maxWidth / rect->GetWidth(), 1.0f);
    containerTransform->SetLocalScale({scale, scale, containerTransform->GetLocalScale().z});
}

// Raises the first slot not yet shown, in list order. Once all are shown, it does nothing.
void How2MakeProgressBar::PlayAnimateInNextSlot(float startDelay) {
    for (const Ref<How2MakeProgressItem>& item : progressItems)
        if (item && !item->isShown) {
            item->PlayAnimateIn(startDelay);
            return;
        }
}

}
