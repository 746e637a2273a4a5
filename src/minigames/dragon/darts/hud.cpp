/*
 * Shows the run's score: a row of slots for the current target's shots, the total, the target
 * count and the words that float up at a strike. A slot receives its result and score, uncovers
 * them, and when told to contribute sends orbs along a curve to the total, which counts up as they
 * land. Its two events let the game state start the next slot and go on when scoring ends.
 * Movement goes through a motion manager on the animated object, and slots and floating labels
 * destroy themselves once their motions are done.
 */
#include "minigames/dragon/darts/hud.h"

#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/mask.h"
#include "engine/ui/text/text.h"
#include "hub/audio/sound_chance.h"
#include "minigames/dragon/darts/game_manager.h"
#include "minigames/dragon/darts/targets.h"
#include "minigames/framework/menus/title_screen.h"
#include "minigames/framework/messages/objectives_messages.h"
#include "minigames/framework/motion/bezier_path.h"
#include "minigames/framework/motion/motion_util.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/motion/stepped_motions.h"
#include "minigames/framework/util/if_present.h"

LUM_DESCRIBE(VenomTargets::VenomTargetsShot, Engine::Behaviour,
             Fields(onScoreAnimateInDone, onLastScoreOrbMoveStarted, onBackPanelAnimateInDone,
                    OrbTemplate, scoreColor, bestScoreColor, bonusScoreColor, failScoreColor,
                    dartContainer, dartCoverContainer, bullseye, success, fail, glowSuccess,
                    glowBorder, glowScoreBorder, bestScoreBanner, scoreContainer, orbContainer,
                    dartCoverBackground, mask, maskImage, resultText),
             Watched(isShotHighlighted, markedForDestroy, hasContributed, isBonusPoint, score,
                     hitTargetResultType))
LUM_DESCRIBE(VenomTargets::VenomTargetsHudScoreLabel, Engine::Behaviour,
             Fields(ParticleEffectTemplate, valueTextField, scoreTarget),
             Watched(currentValue, prevValue))
LUM_DESCRIBE(VenomTargets::VenomTargetsHudBestScoreLabel, Engine::Behaviour, Fields(valueTextField))
LUM_DESCRIBE(VenomTargets::VenomTargetsProgressInfo, Engine::Behaviour,
             Fields(progressTextField, totalTextField))
LUM_DESCRIBE(VenomTargets::VenomTargetsShotProgressInfo, Engine::Behaviour,
             Fields(ShotTemplate, dartContainerTransform, backgroundTransform))
LUM_DESCRIBE(VenomTargets::VenomTargetsGameMessage, Engine::Behaviour,
             Fields(showTime, contentTransform, canvasGroup, isInteractionEnabled))
LUM_DESCRIBE(VenomTargets::VenomTargetsLastChanceMessage, VenomTargets::VenomTargetsGameMessage)
LUM_DESCRIBE_ENUM(VenomTargets::VenomTargetsScoreMessage::MessageType, DEFAULT, PERFECT, MULTIPLIER)
LUM_DESCRIBE(VenomTargets::VenomTargetsScoreMessage, Engine::Behaviour,
             Fields(specialMultiplierColor, labelTextField, canvasGroup, containerTransform,
                    perfectDecalsContainerObject))
LUM_DESCRIBE(VenomTargets::VenomTargetsScoreValueLabel, Engine::Behaviour,
             Fields(specialScoreColor, labelTextField, canvasGroup, containerTransform))
LUM_DESCRIBE(VenomTargets::VenomTargetsClock, Skarnel::SkarnelClock)
LUM_DESCRIBE(VenomTargets::VenomTargetsHud, Engine::Behaviour,
             Fields(LastChanceMessageTemplate, TitleScreenTemplate, ObjectivesInfoMessageTemplate,
                    BezierPathTemplate, bestScoreLabel, scoreLabel, targetProgressInfo,
                    shotProgressInfo, messagesTransform, titlesTransform, middleContentsTransform,
                    rightContentsTransform, bottomLeftContentsTransform, canvasGroup),
             Methods(OnEventOptionsPress))

namespace VenomTargets {
namespace {

using namespace Dudu;
using Result = BlowDartArrow::HitTargetResultType;

constexpr float SlotWidth = 140;
constexpr float SlotPadding = 230;
constexpr float RowMinWidth = 500;
constexpr float RowMaxWidth = 1200;
constexpr float RowHeight = 100;
// Used both for the old row leaving and the new one arriving, so the two change over at the same
// time.
constexpr float SlotDelay = 0.6f;
constexpr float SlotStagger = 0.1f;
constexpr float SlotBounceSeconds = 0.7f;
// Scale a bounce starts from: twice as wide and 1.3 times as high, from which the elastic motion
// settles back to normal size.
constexpr Vector3 BounceStretch{2, 1.3f, 1};
constexpr float BounceSeconds = 1.5f;
constexpr float ColorSeconds = 0.3f;
constexpr float BackPanelSeconds = 0.5f;
constexpr float CountDelay = 0.3f;
constexpr float CountSecondsPerSlot = 0.4f;
constexpr float ScoreContainerSeconds = 0.5f;
constexpr float BannerSeconds = 0.5f;
constexpr float OrbScoreBounce = 0.3f;
constexpr float OrbBounceSeconds = 0.1f;
constexpr float ParticleSpread = 50;
constexpr float CountStepSeconds = 0.1f;
// SetAnimatedOut parks the HUD's groups this far from their places; AnimateIn starts them from the
// shorter distances below.
constexpr float GroupOffset = 300;
constexpr float GroupInOffset = 150;
constexpr float MiddleInOffset = 90;
constexpr float GroupInDelay = 0.2f;
constexpr float LastChanceOffset = 100;
constexpr float LastChanceInSeconds = 0.2f;
constexpr float LastChanceHold = 1;
constexpr float LastChanceOutSeconds = 1;
// The sinking starts 0.7 s into the fade and lasts 0.3 s, so it ends together with the fade's 1 s.
constexpr float LastChanceSinkDelay = 0.7f;
constexpr float LastChanceSinkSeconds = 0.3f;
constexpr float LastChanceSink = 200;
// Shared by the floating words and the floating value, so both leave the strike point together.
constexpr float FloatDelay = 2;
constexpr float FloatSeconds = 0.5f;
constexpr float FloatDrop = 3;

// Adds the motion manager on first use, so an object needs no preparation before it is animated.
Ref<MotionManager> Driver(Ref<SceneObject> object) {
    return object->GetOrAddComponent<MotionManager>();
}

Ref<RectTransform> Rect(Ref<SceneObject> object) {
    return object->GetRect();
}

/// A count on `text` from `from` to `to`, each frame's value shown by `show`.
MotionPtr Count(Ref<Text> text, float from, float to, const MotionTiming& timing,
                std::function<std::string(float)> show) {
    // `show` decides the rounding: the slots round to the nearest number, while the total and the
    // floating value round down and so reach their last number only when the count arrives.
    const auto count = MakeMotion<NumberMotion>(timing, from, to);
    count->onApply.Add(text, [text, show](float value) { text->SetText(show(value)); });
    return count;
}

}

// Rounds up, so any positive score sends at least one orb. If an orb stood for 10 points, 25
// points would send 3. Zero or less sends none.
int VenomTargetsShot::OrbCount(int score) {
    return score <= 0 ? 0
                      : (score + WorldConstants::orbScoreValue - 1) / WorldConstants::orbScoreValue;
}

// Remembers the designed scales and position before anything is animated. BounceIn and
// AnimateScoreIn shrink these parts to zero and need the values to grow back to. Parts that aren't
// assigned are skipped.
void VenomTargetsShot::OnCreate() {
    if (dartContainer)
        m_DartContainerScale = dartContainer->GetLocalScale();
    if (scoreContainer)
        m_ScoreContainerScale = scoreContainer->GetLocalScale();
    if (dartCoverBackground)
        m_BackPanelPosition = dartCoverBackground->GetLocalPosition();
}

void VenomTargetsShot::SetScoreColor(Color color) {
    Driver(GetObject())->Add(MakeMotion<ColorGraphicMotion>({ColorSeconds}, resultText, color));
}

// Uncovers the slot's result. Result and score must be set beforehand, since the colours, the
// icons and the count are chosen from them here. A bull's-eye changes neither icon; its own image
// appears in UnfoldBanner.
void VenomTargetsShot::SetShotComplete() {
    IfPresent::SetActive(dartCoverContainer, true);
    if (dartCoverBackground) {
        // Tells PlayScoreAnimateIn that the cover is still moving, so that the banner waits for
        // it.
        isBackPanelAnimatingIn = true;
        const float height = Rect(dartCoverBackground) ? Rect(dartCoverBackground)->GetSize().y : 0;
        Vector3 start = m_BackPanelPosition;
        // The cover starts at its own height and drops to its resting place; a panel 100 high
        // starts at y 100. Without a rect the start height is 0.
        start.y = height;
        dartCoverBackground->SetLocalPosition(start);
        const auto slide = MakeMotion<PositionMotion>(
            {BackPanelSeconds, Bounce::easeOut}, m_BackPanelPosition, dartCoverBackground, true);
        // The flag is cleared before the event is raised, so a listener already finds the cover at
        // rest.
        slide->onComplete = {this, [this] {
                                 isBackPanelAnimatingIn = false;
                                 onBackPanelAnimateInDone();
                             }};
        Driver(GetObject())->Add(slide);
    }
    AnimateScoreIn();
    if (hitTargetResultType == Result::NONE) {
        resultText->SetColor(failScoreColor);
        IfPresent::SetActive(success, false);
        IfPresent::SetActive(fail, true);
    } else if (hitTargetResultType == Result::NORMAL) {
        IfPresent::SetActive(success, true);
        IfPresent::SetActive(fail, false);
    }
}

// Pops the score container up from nothing and counts the number in. With a score of 0 there is no
// count, and the text stays as it was.
void VenomTargetsShot::AnimateScoreIn() {
    IfPresent::SetActive(scoreContainer, true);
    const Ref<MotionManager> motions = Driver(GetObject());
    if (score > 0) {
        motions->Add(Count(resultText, 0, float(score),
                           {CountSecondsPerSlot, Linear::easeNone, CountDelay},
                           [](float value) { return fmt::format("{}", Math::RoundToInt(value)); }));
        // Has the count's delay and length, so the text moves only while the number runs, from 0.3
        // s to 0.7 s.
        const auto wobble = std::make_shared<BounceScaleMotion>();
        wobble->duration = CountSecondsPerSlot;
        wobble->startDelay = CountDelay;
        wobble->SetParameters({0.1f, 0.1f, 0}, 5, 0, resultText->GetObject(), true);
        motions->Add(wobble);
    }
    if (scoreContainer) {
        scoreContainer->SetLocalScale({});
        motions->Add(MakeMotion<ScaleMotion>({ScoreContainerSeconds, Bounce::easeOut},
                                             m_ScoreContainerScale, scoreContainer));
    }
}

// Turns a slot whose shot wasn't needed into bonus points. It takes the bull's-eye result so that
// UnfoldBanner shows that image; the streak isn't affected, as it looks only at the slot of a
// fired shot. Everything is set before SetShotComplete, which reads it.
void VenomTargetsShot::SetBonusPoint() {
    isBonusPoint = true;
    score = WorldConstants::bonusShotScoreValue;
    hitTargetResultType = Result::BULLS_EYE;
    resultText->SetColor(bonusScoreColor);
    resultText->SetText(fmt::format("+{}", WorldConstants::bonusShotScoreValue));
    IfPresent::SetActive(glowScoreBorder, true);
    SetShotComplete();
}

// Bonus slots and misses refuse the highlight, both on and off, and keep their look and colours.
void VenomTargetsShot::SetShotHighlight(bool on) {
    if (isBonusPoint || hitTargetResultType == Result::NONE)
        return;
    IfPresent::SetActive(glowSuccess, on);
    IfPresent::SetActive(glowBorder, on);
    IfPresent::SetActive(glowScoreBorder, on);
    // A mask clips what lies beneath it, so it is switched off for as long as the glow is on.
    if (mask)
        mask->SetEnabled(!on);
    if (maskImage)
        maskImage->SetEnabled(!on);
    // BounceOut reads this to decide whether the slot still has to wait for its score animation.
    isShotHighlighted = on;
    resultText->GetObject()->SetLocalPosition(on ? Vector3{0, 1, 0} : Vector3{});
    SetScoreColor(on ? bestScoreColor : scoreColor);
}

// Starts the slot's contribution to the total. The banner waits for the cover if that is still
// sliding, but the orbs don't wait for either.
void VenomTargetsShot::PlayScoreAnimateIn() {
    // A slot contributes once. A repeated call raises no events, so a caller waiting for one of
    // them would get none.
    if (hasContributed)
        return;
    hasContributed = true;
    if (isBonusPoint) {
        if (const Ref<VenomTargetsGameManager> manager = VenomTargetsGameManager::Instance())
            manager->PlayAudio("scoreBonus");
    }
    IfPresent::SetActive(glowSuccess, false);
    IfPresent::SetActive(success, false);
    if (isBackPanelAnimatingIn)
        onBackPanelAnimateInDone.Add(this, [this] {
            onBackPanelAnimateInDone.RemoveAll();
            UnfoldBanner();
        });
    else
        UnfoldBanner();
    // Kept last: without orbs this finishes the animation at once and may already destroy the
    // slot.
    SendOrbs();
}

// Opens the banner under the score and then shows the mark for the result: the glow for an
// ordinary hit, the bull's-eye image for a bull's-eye, neither for a miss.
void VenomTargetsShot::UnfoldBanner() {
    if (mask)
        mask->SetEnabled(false);
    if (maskImage)
        maskImage->SetEnabled(false);
    if (!bestScoreBanner)
        return;
    const auto finish = [this] {
        if (hitTargetResultType == Result::NORMAL)
            IfPresent::SetActive(glowSuccess, true);
        else if (hitTargetResultType == Result::BULLS_EYE)
            IfPresent::SetActive(bullseye, true);
    };
    const Vector3 scale = bestScoreBanner->GetLocalScale();
    if (bestScoreBanner->IsActiveSelf()) {
        bestScoreBanner->SetLocalScale({scale.x, 0, scale.z});
        finish();
        return;
    }
    bestScoreBanner->SetActive(true);
    bestScoreBanner->SetLocalScale({scale.x, 0, scale.z});
    // The height has just been set to 0, so the width's scale serves as the target for both: (1,
    // 0, 1) unfolds to (1, 1, 1).
    const auto unfold = MakeMotion<ScaleMotion>({BannerSeconds}, Vector3{scale.x, scale.x, scale.z},
                                                bestScoreBanner);
    unfold->onComplete = {this, finish};
    Driver(GetObject())->Add(unfold);
}

// Sends the score to the total as a string of orbs and raises the two events the slot chain relies
// on: one when the last orb departs, one when all have landed.
void VenomTargetsShot::SendOrbs() {
    const int orbs = OrbCount(score);
    const Ref<VenomTargetsGameManager> manager = VenomTargetsGameManager::Instance();
    const Ref<VenomTargetsHud> hud = manager ? manager->hud : Ref<VenomTargetsHud>();
    // A missing HUD or template is treated like a score of 0, so the game goes on even where
    // nothing can be animated.
    if (orbs == 0 || !hud || !hud->BezierPathTemplate || !OrbTemplate) {
        // Nothing to carry: the chain goes on at once.
        onLastScoreOrbMoveStarted();
        FinishScoreAnimation();
        return;
    }
    // One curve serves all the orbs of this slot. It lies in the HUD's message layer, outside the
    // slot, so FinishScoreAnimation has to destroy it separately.
    m_Path = Instantiate(hud->BezierPathTemplate, hud->messagesTransform);
    const Ref<BezierPath> path = m_Path->GetComponent<BezierPath>();
    path->startPosition = (orbContainer ? orbContainer : GetObject())->GetPosition();
    path->endPosition = hud->scoreLabel->scoreTarget->GetPosition();
    // Set before any flight is added, because each landing counts it down.
    m_OrbsInFlight = orbs;
    const Ref<MotionManager> motions = Driver(GetObject());
    for (int i = 0; i < orbs; ++i) {
        const Ref<SceneObject> orb =
            Instantiate(OrbTemplate, orbContainer ? orbContainer : GetObject());
        // Stays hidden until its flight starts. The first orb waits one interval, the third three;
        // without this the waiting orbs would all show at the start point.
        orb->SetActive(false);
        const auto flight =
            MakeMotion<BezierPathMotion>({WorldConstants::orbDuration, Cubic::easeIn,
                                          float(i + 1) * WorldConstants::orbInterval},
                                         orb, path, 0.f, 1.f);
        const bool isLast = i == orbs - 1;
        flight->onStart = {this, [this, orb, isLast] {
                               orb->SetActive(true);
                               // The next slot in the chain starts on this departure rather than
                               // on the landing. With a single orb, the first is also the last.
                               if (isLast)
                                   onLastScoreOrbMoveStarted();
                           }};
        flight->onComplete = {this, [this, orb] {
                                  Destroy(orb);
                                  OnOrbArrived();
                              }};
        motions->Add(flight, false);
    }
}

// Each landing plays a sound and nudges the total. The last landing is found by the count of orbs
// in flight, not by which orb it was.
void VenomTargetsShot::OnOrbArrived() {
    if (const Ref<VenomTargetsGameManager> manager = VenomTargetsGameManager::Instance()) {
        // The first figure comes to between 0.12 and 0.16 and the second to between 0.95 and 1.05,
        // so a run of orbs doesn't repeat the very same sound.
        manager->PlayAudio("scoreAdd", 0.4f * Hub::SoundChance::Range(0.3f, 0.4f),
                           Hub::SoundChance::Range(0.95f, 1.05f));
        if (manager->hud && manager->hud->scoreLabel) {
            manager->hud->scoreLabel->PlayAnimateInScore();
            manager->hud->scoreLabel->PlayScoreBounce();
        }
    }
    if (--m_OrbsInFlight == 0)
        FinishScoreAnimation();
}

// Listeners are told first. They may enable the next target at once, which sends this slot into
// BounceOut; that shrink takes time, so the slot is still there for the lines below.
void VenomTargetsShot::FinishScoreAnimation() {
    onScoreAnimateInDone();
    // There is no path if no orbs were sent.
    if (m_Path)
        Destroy(m_Path);
    m_Path = {};
    MarkOrDestroy();
}

// A highlighted slot has two endings, its score animation and its shrinking, in either order. The
// first to finish only sets the mark and the second destroys the slot, so the orbs inside it
// aren't lost when the row is cleared early.
void VenomTargetsShot::MarkOrDestroy() {
    if (markedForDestroy)
        Destroy(GetObject());
    else
        markedForDestroy = true;
}

// The dart is at zero scale from this call on, so the slot looks empty during the delay and then
// springs to its designed size.
void VenomTargetsShot::BounceIn(float delay) {
    if (!dartContainer)
        return;
    dartContainer->SetLocalScale({});
    Driver(GetObject())
        ->Add(MakeMotion<ScaleMotion>({SlotBounceSeconds, Elastic::easeOut, delay},
                                      m_DartContainerScale, dartContainer));
}

// Takes the slot out of play: the whole object shrinks, where BounceIn scales only the dart.
void VenomTargetsShot::BounceOut(float startDelay) {
    const Ref<VenomTargetsGameManager> manager = VenomTargetsGameManager::Instance();
    // Moved out of the row's container, so the leaving slot doesn't share it with the new target's
    // slots.
    if (manager && manager->hud)
        GetObject()->SetParent(manager->hud->GetObject(), true);
    const auto shrink = MakeMotion<ScaleMotion>({SlotBounceSeconds, Quadratic::easeOut, startDelay},
                                                Vector3{}, GetObject());
    shrink->onComplete = {this, [this] {
                              // Still highlighted and not yet marked means its score animation
                              // hasn't finished; MarkOrDestroy does the rest then. Any other slot
                              // can go now.
                              if (isShotHighlighted && !markedForDestroy)
                                  markedForDestroy = true;
                              else
                                  Destroy(GetObject());
                          }};
    Driver(GetObject())->Add(shrink);
}

void VenomTargetsShot::PlayBounce() {
    GetObject()->SetLocalScale(BounceStretch);
    Driver(GetObject())
        ->Add(
            MakeMotion<ScaleMotion>({BounceSeconds, Elastic::easeOut}, Vector3::One, GetObject()));
}

void VenomTargetsShot::SetScoreTest(const std::string& text) {
    resultText->SetText(text);
}

// A tenth of a second for each full ten points. The division is between integers: 45 points take
// 0.4 s, and fewer than 10 take none.
float VenomTargetsHudScoreLabel::CountSeconds(int difference) {
    return float(difference / 10) * CountStepSeconds;
}

void VenomTargetsHudScoreLabel::OnCreate() {
    SetCurrentValue(0);
}

void VenomTargetsHudScoreLabel::SetCurrentValue(int value) {
    // A count still under way from an earlier score must not write over the new value.
    Driver(GetObject())->Remove<NumberMotion>();
    // Both values are set alike, which leaves no difference for a later PlayAnimateInScore to
    // count.
    prevValue = value;
    currentValue = value;
    valueTextField->SetText(fmt::format("{}", value));
}

// Changes only the numbers; the text keeps the old total until an orb lands and starts the count.
// From 100, adding 50 gives 100 as the start and 150 as the end, counted in 0.5 s.
void VenomTargetsHudScoreLabel::AddScore(int value) {
    prevValue = currentValue;
    currentValue += value;
}

// Counts the text from the previous total to the current one. It is called at each orb's landing,
// so a count already running is removed first and a new one begins from the previous total.
void VenomTargetsHudScoreLabel::PlayAnimateInScore() {
    const float seconds = CountSeconds(currentValue - prevValue);
    const Ref<MotionManager> motions = Driver(GetObject());
    motions->Remove<NumberMotion>();
    // Differences under ten points have no counting time and are shown directly.
    if (seconds <= 0) {
        valueTextField->SetText(fmt::format("{}", currentValue));
        return;
    }
    auto count =
        Count(valueTextField, float(prevValue), float(currentValue), {seconds, Linear::easeNone},
              [](float value) { return fmt::format("{}", int(std::floor(value))); });
    motions->Add(count);
}

void VenomTargetsHudScoreLabel::PlayScoreBounce() {
    const Ref<SceneObject> text = valueTextField->GetObject();
    // Orbs can land while an earlier bounce is still running, so the text goes back to normal size
    // before the next one starts.
    text->SetLocalScale(Vector3::One);
    Driver(GetObject())->Add(MotionUtil::ScaleBounce(OrbScoreBounce, OrbBounceSeconds, 0, text));
    if (ParticleEffectTemplate && scoreTarget) {
        // Each landing gets its own effect, scattered up to 50 units either way on both axes so
        // they don't pile up on one spot.
        const Ref<SceneObject> effect = Instantiate(ParticleEffectTemplate, scoreTarget);
        effect->SetLocalPosition({Random::Range(-ParticleSpread, ParticleSpread),
                                  Random::Range(-ParticleSpread, ParticleSpread), 0});
    }
}

void VenomTargetsHudBestScoreLabel::SetCurrentValue(int value) {
    valueTextField->SetText(fmt::format("{}", value));
}

void VenomTargetsProgressInfo::SetProgressValue(int value) {
    progressTextField->SetText(fmt::format("{}", value));
}

void VenomTargetsProgressInfo::SetTotalValue(int value) {
    totalTextField->SetText(fmt::format("{}", value));
}

// Shows 0 of 0 until CollectTargets fills in the scene's count.
void VenomTargetsProgressInfo::ResetToStart() {
    SetProgressValue(0);
    SetTotalValue(0);
}

void VenomTargetsProgressInfo::PlayBounce() {
    GetObject()->SetLocalScale(BounceStretch);
    Driver(GetObject())
        ->Add(
            MakeMotion<ScaleMotion>({BounceSeconds, Elastic::easeOut}, Vector3::One, GetObject()));
}

// Grows with the row but stays between the two limits: 1 slot gives 370 and is raised to 500, 3
// slots give 650, and 7 give 1210 and are cut to 1200.
float VenomTargetsShotProgressInfo::BackgroundWidth(int slots) {
    return std::clamp(SlotWidth * float(slots) + SlotPadding, RowMinWidth, RowMaxWidth);
}

// Replaces the row with one slot for each shot of the current target, in firing order, so a slot's
// index is its shot's number less one. Without a manager or target the row is empty and the
// background takes its smallest width.
void VenomTargetsShotProgressInfo::UpdateCurrentShots() {
    ClearCurrentShots();
    const Ref<VenomTargetsGameManager> manager = VenomTargetsGameManager::Instance();
    const int shots = manager && manager->currentTarget ? manager->currentTarget->numShots : 0;
    for (int i = 0; i < shots; ++i)
        shotSlots.push_back(Instantiate<VenomTargetsShot>(ShotTemplate, dartContainerTransform));
    if (const Ref<RectTransform> background = Rect(backgroundTransform))
        background->SetSizeDelta({BackgroundWidth(shots), RowHeight});
}

void VenomTargetsShotProgressInfo::AnimateInShots() {
    // Slots appear one after another: the first after 0.6 s, the fourth after 0.9 s.
    for (int i = 0; i < int(shotSlots.size()); ++i)
        shotSlots[i]->BounceIn(SlotDelay + SlotStagger * float(i));
}

// Starts the old slots shrinking and forgets them at once. They destroy themselves later, while
// the indexes already belong to the next row.
void VenomTargetsShotProgressInfo::ClearCurrentShots() {
    for (int i = 0; i < int(shotSlots.size()); ++i) {
        if (shotSlots[i])
            shotSlots[i]->BounceOut(SlotDelay + SlotStagger * float(i));
    }
    shotSlots.clear();
}

// An index outside the row throws, here and in GetScore, so OnTargetHit tests the range before it
// calls.
void VenomTargetsShotProgressInfo::SetScore(int index, int value) {
    shotSlots.at(index)->SetScore(value);
}

int VenomTargetsShotProgressInfo::GetScore(int index) const {
    return shotSlots.at(index)->score;
}

// Keeps the designed position, from which the last-chance message works out where it rises from
// and sinks to.
void VenomTargetsGameMessage::OnCreate() {
    if (contentTransform)
        contentOriginPosition = contentTransform->GetLocalPosition();
}

// A press skips the remaining hold and starts the fade at once, as long as the message still takes
// input.
void VenomTargetsGameMessage::OnPointerDown(const PointerEvent&) {
    if (isInteractionEnabled)
        AnimateOut(0);
}

// Rises 100 units into place while fading in, then hands over to AnimateOut. With no start delay
// it is in place at 0.2 s, begins to fade at 1.2 s, sinks from 1.9 s and is gone at 2.2 s.
void VenomTargetsLastChanceMessage::AnimateIn(float startDelay) {
    canvasGroup->SetAlpha(0);
    contentTransform->SetLocalPosition(contentOriginPosition - Vector3{0, LastChanceOffset, 0});
    const auto in =
        MakeGroup({MakeMotion<AlphaCanvasGroupMotion>(
                       {LastChanceInSeconds, Quadratic::easeOut, startDelay}, 1.f, canvasGroup),
                   MakeMotion<PositionMotion>({LastChanceInSeconds, Quadratic::easeOut, startDelay},
                                              contentOriginPosition, contentTransform, true)},
                  GetObject());
    in->onComplete = {this, [this] { AnimateOut(LastChanceHold); }};
    Driver(GetObject())->Add(in, false);
}

// Fades the message and lets it sink near the end. The object isn't destroyed afterwards; it stays
// invisible in the message layer until ClearMessages empties that.
void VenomTargetsLastChanceMessage::AnimateOut(float startDelay) {
    const auto out = MakeGroup(
        {MakeMotion<AlphaCanvasGroupMotion>({LastChanceOutSeconds, Quadratic::easeOut, startDelay},
                                            0.f, canvasGroup),
         MakeMotion<PositionMotion>(
             {LastChanceSinkSeconds, Quadratic::easeOut, startDelay + LastChanceSinkDelay},
             contentOriginPosition - Vector3{0, LastChanceSink, 0}, contentTransform, true)},
        GetObject());
    // From here on a press can't start a second fade, and the disappearing message no longer
    // catches input meant for what lies behind it.
    out->onStart = {this, [this] {
                        isInteractionEnabled = false;
                        canvasGroup->SetTakesPointer(false);
                    }};
    Driver(GetObject())->Add(out, false);
}

// The message is created during play, so its canvas is given the current main camera here.
void VenomTargetsScoreMessage::OnCreate() {
    if (const Ref<Canvas> canvas = GetObject()->GetComponentInChildren<Canvas>())
        canvas->SetCamera(Camera::Main());
}

// Must be called before AnimateOut, which reads the type to decide on the shake. The default type
// changes nothing in the look.
void VenomTargetsScoreMessage::SetMessageType(MessageType type) {
    messageType = type;
    if (type == MessageType::PERFECT)
        IfPresent::SetActive(perfectDecalsContainerObject, true);
    else if (type == MessageType::MULTIPLIER)
        labelTextField->SetColor(specialMultiplierColor);
}

void VenomTargetsScoreMessage::SetText(std::string text) {
    labelTextField->SetText(std::move(text));
}

// Plays the message's whole life, not just its end: it pops up stretched and tilted, settles
// within 0.3 s, stands until 2 s, then fades and drops for 0.5 s and is destroyed.
void VenomTargetsScoreMessage::AnimateOut() {
    containerTransform->SetLocalScale({1.6f, 1.2f, 1});
    // The side is drawn separately from the angle, so the tilt is always 10 to 20 degrees one way
    // or the other and never close to level.
    const float tilt = Random::Range(10.f, 20.f) * (Random::Value() < 0.5f ? -1.f : 1.f);
    containerTransform->SetLocalEulerAngles({0, 0, tilt});
    const Vector3 at = containerTransform->GetLocalPosition();
    std::vector<MotionPtr> motions = {
        MakeMotion<RotationMotion>({0.2f}, Vector3{}, containerTransform, true),
        MakeMotion<ScaleMotion>({0.3f, Elastic::easeOut}, Vector3::One, containerTransform),
        MakeMotion<AlphaCanvasGroupMotion>({FloatSeconds, Quadratic::easeOut, FloatDelay}, 0.f,
                                           canvasGroup),
        MakeMotion<PositionMotion>({FloatSeconds, Quadratic::easeOut, FloatDelay},
                                   at - Vector3{0, FloatDrop, 0}, containerTransform, true),
    };
    // Only the perfect and multiplier words shake; an ordinary word just settles.
    if (messageType != MessageType::DEFAULT) {
        const auto shake = std::make_shared<ShakeRotationMotion>();
        shake->duration = 0.5f;
        shake->SetParameters({0, 0, 20}, 0.3f, 0, containerTransform, true);
        motions.push_back(shake);
    }
    const auto group = MakeGroup(motions, GetObject());
    // The group ends with its longest motion, the fade, so the object isn't destroyed while it can
    // still be seen.
    group->onComplete = {this, [this] { Destroy(GetObject()); }};
    Driver(GetObject())->Add(group, false);
}

void VenomTargetsScoreValueLabel::OnCreate() {
    labelTextField->SetText("0");
    if (const Ref<Canvas> canvas = GetObject()->GetComponentInChildren<Canvas>())
        canvas->SetCamera(Camera::Main());
}

// Enlarges the label's own object, while AnimateOut scales the container. The factor multiplies
// the present scale, so a second call would enlarge it again, to 1.69 times.
void VenomTargetsScoreValueLabel::SetSpecial() {
    labelTextField->SetColor(specialScoreColor);
    GetObject()->SetLocalScale(GetObject()->GetLocalScale() * 1.3f);
}

// Grows from 30% to the designed size while counting from 0 to the value in 0.5 s, then leaves
// like the score words. The value has to be set before the call, as the count takes its end from
// it.
void VenomTargetsScoreValueLabel::AnimateOut() {
    const Vector3 scale = containerTransform->GetLocalScale();
    containerTransform->SetLocalScale(scale * 0.3f);
    const Vector3 at = containerTransform->GetLocalPosition();
    const auto group = MakeGroup(
        {MakeMotion<ScaleMotion>({0.3f, Back::easeOut}, scale, containerTransform),
         Count(labelTextField, 0, float(value), {0.5f, Linear::easeNone},
               [](float count) { return fmt::format("{}", int(std::floor(count))); }),
         MakeMotion<AlphaCanvasGroupMotion>({FloatSeconds, Quadratic::easeOut, FloatDelay}, 0.f,
                                            canvasGroup),
         MakeMotion<PositionMotion>({FloatSeconds, Quadratic::easeOut, FloatDelay},
                                    at - Vector3{0, FloatDrop, 0}, containerTransform, true)},
        GetObject());
    group->onComplete = {this, [this] { Destroy(GetObject()); }};
    Driver(GetObject())->Add(group, false);
}

// Remembers where the three groups belong. Later slides start from these origins and not from the
// present positions, so repeated runs don't make the groups drift.
void VenomTargetsHud::OnCreate() {
    m_MiddleOrigin = Rect(middleContentsTransform)->GetAnchoredPosition();
    m_RightOrigin = Rect(rightContentsTransform)->GetAnchoredPosition();
    m_BottomLeftOrigin = Rect(bottomLeftContentsTransform)->GetAnchoredPosition();
}

// Changes only the opacity; the HUD's objects stay active, so labels can be filled in and slots
// built while it is hidden.
void VenomTargetsHud::SetVisible(bool value) {
    canvasGroup->SetAlpha(value ? 1 : 0);
}

void VenomTargetsHud::SetAnimatedOut() {
    const Ref<MotionManager> motions = Driver(GetObject());
    // A slide still under way would pull the groups back into place, so the motions are cleared
    // before the positions are set.
    motions->Clear();
    Rect(rightContentsTransform)->SetAnchoredPosition(m_RightOrigin + Vector2{0, GroupOffset});
    Rect(middleContentsTransform)->SetAnchoredPosition(m_MiddleOrigin + Vector2{0, GroupOffset});
    Rect(bottomLeftContentsTransform)
        ->SetAnchoredPosition(m_BottomLeftOrigin - Vector2{0, GroupOffset});
}

// Slides the three groups to their origins. The middle one starts at once; the other two follow
// 0.2 s later and are inactive until then, so they aren't seen waiting at their starting points.
void VenomTargetsHud::AnimateIn() {
    const Ref<RectTransform> right = Rect(rightContentsTransform);
    const Ref<RectTransform> middle = Rect(middleContentsTransform);
    const Ref<RectTransform> bottomLeft = Rect(bottomLeftContentsTransform);
    rightContentsTransform->SetActive(false);
    bottomLeftContentsTransform->SetActive(false);
    right->SetAnchoredPosition(m_RightOrigin + Vector2{0, GroupInOffset});
    bottomLeft->SetAnchoredPosition(m_BottomLeftOrigin - Vector2{0, GroupInOffset});
    middle->SetAnchoredPosition(m_MiddleOrigin + Vector2{0, MiddleInOffset});
    const auto rightIn = MakeMotion<AnchoredPositionMotion>({0.5f, Back::easeOut, GroupInDelay},
                                                            m_RightOrigin, right);
    rightIn->onStart = {this, [this] { rightContentsTransform->SetActive(true); }};
    const auto bottomIn = MakeMotion<AnchoredPositionMotion>({0.5f, Back::easeOut, GroupInDelay},
                                                             m_BottomLeftOrigin, bottomLeft);
    bottomIn->onStart = {this, [this] { bottomLeftContentsTransform->SetActive(true); }};
    Driver(GetObject())
        ->Add(MakeGroup({rightIn, bottomIn,
                         MakeMotion<AnchoredPositionMotion>({0.5f, Back::easeOut}, m_MiddleOrigin,
                                                            middle)},
                        GetObject()),
              false);
}

void VenomTargetsHud::ResetToStart() {
    bestScoreLabel->ResetToStart();
    scoreLabel->ResetToStart();
    ResetProgressToStart();
}

// Separate from the full reset because a change of scene clears only the progress and the slots,
// while the total score stays on show.
void VenomTargetsHud::ResetProgressToStart() {
    targetProgressInfo->ResetToStart();
    shotProgressInfo->ResetToStart();
}

// Empties the message and title layers. The message layer also holds the orbs' curves, so this
// belongs to a full restart rather than to scoring.
void VenomTargetsHud::ClearMessages() {
    for (const Ref<SceneObject>& layer : {messagesTransform, titlesTransform}) {
        for (const Ref<SceneObject>& child : layer->GetChildren())
            Destroy(child);
    }
}

void VenomTargetsHud::ShowLastChanceMessage(float startDelay) {
    Instantiate<VenomTargetsLastChanceMessage>(LastChanceMessageTemplate, messagesTransform)
        ->AnimateIn(startDelay);
}

Ref<ObjectivesRangeInfoMessage> VenomTargetsHud::MakeObjectivesInfoMessage() {
    const Ref<VenomTargetsGameManager> manager = VenomTargetsGameManager::Instance();
    const auto message =
        Instantiate<ObjectivesRangeInfoMessage>(ObjectivesInfoMessageTemplate, messagesTransform);
    message->SetInfoText(SharedStrings::OBJECTIVES_INFO);
    // Without a manager the value labels keep what the template gives them.
    if (manager)
        message->SetValueLabels(ObjectiveLabels(manager->levelData));
    // Cleared last, so that nothing the setup above did to the flag remains.
    message->hasChanged = false;
    return message;
}

Ref<TitleScreen> VenomTargetsHud::MakeTitleScreen() {
    return Instantiate<TitleScreen>(TitleScreenTemplate, titlesTransform);
}

// Listed by name in the class's description at the top, so a rename has to be made in both places.
// A press does nothing when there is no manager.
void VenomTargetsHud::OnEventOptionsPress() {
    const Ref<VenomTargetsGameManager> manager = VenomTargetsGameManager::Instance();
    if (manager)
        manager->ShowOptionsMenu();
}

}
