/*
 * Plays the end of a ride: a failed screen that waits for another try, and a passed screen that
 * turns the manager's session data into rows of results and then a score. OnCreate writes the
 * texts and hides what comes later; AnimateInScoreValues queues one step per row plus a final one,
 * and PlayNextResultAction moves along that queue, whether a row finished by itself or the player
 * cut it short. The rows, labels, stars and messages run their own motions, and the screen chains
 * them through completion callbacks. resultTotalScore, lastSubScore and isAnimatingInScore tie the
 * steps together, so that an interrupted row can jump straight to its final numbers.
 */
#include "minigames/escape_ride/result_screens.h"

#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/escape_ride/game_manager.h"
#include "minigames/escape_ride/readouts.h"
#include "minigames/framework/audio/audio_manager.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/motion/container_motions.h"
#include "minigames/framework/motion/motion_manager.h"
#include "minigames/framework/motion/motion_util.h"
#include "minigames/framework/motion/property_motions.h"
#include "minigames/framework/util/game_util.h"
#include "minigames/framework/util/random_util.h"

// An entry names a type, its base and the fields which that type adds itself.
// EscapeQuelmontScoreTotalLabel therefore lists none: valueTextField and canvasGroup stand in the
// entry of its base.
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::ResultScreenPart, Dudu::RestoredAfterPause)
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontResultItem,
             Dudu::Gorvane::EscapeQuelmont::ResultScreenPart,
             Fields(valueTextField, highlightImage))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontResultCharacterContainer,
             Dudu::Gorvane::EscapeQuelmont::ResultScreenPart,
             Fields(mrTorvinCharacterObject, agentVelloCharacterObject, contentTransform))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontStarResultItem,
             Dudu::Gorvane::EscapeQuelmont::ResultScreenPart, Fields(isFilled, fillObject))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontStarResultContainer, Engine::Behaviour,
             Fields(starResultItems))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontNewRecordMessage,
             Dudu::Gorvane::EscapeQuelmont::ResultScreenPart, Fields(canvasGroup))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontScoreLabel,
             Dudu::Gorvane::EscapeQuelmont::ResultScreenPart, Fields(valueTextField, canvasGroup))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontScoreTotalLabel,
             Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontScoreLabel)
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontScoreValueLabel,
             Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontScoreLabel)
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontScoreSelectionHighlight,
             Dudu::Gorvane::EscapeQuelmont::ResultScreenPart)
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontResultScreen, Dudu::ResultMessage,
             Fields(difficultyTextField))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontResultPassedMessage,
             Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontResultScreen,
             Fields(titleTextField, playNextLevelTextField, characterContainer, timeBonusResultItem,
                    backFlipsResultItem, frontFlipsResultItem, wheelieDistanceResultItem,
                    airTimeResultItem, crashesResultItem, scoreTotalLabel, scoreValueLabel,
                    starsContainer, scoreResultInfo, newRecordMessage, scoreSelectionHighlight,
                    resultStatusMessage),
             Watched(resultActionIndex, lastSubScore, resultTotalScore, isAnimatingInScore))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontResultFailedMessage,
             Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontResultScreen)

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

constexpr float PulseAlpha = 0.4f;
constexpr float PulseTime = 0.3f;
constexpr float LabelPulseScale = 0.7f;
constexpr float LabelPulseAmount = 0.1f;
constexpr float LabelPulseTime = 0.25f;
constexpr float LabelRestTime = 0.4f;
constexpr float CharacterDrop = 500;
constexpr float CharacterRiseTime = 0.4f;
constexpr float StarBounceTime = 0.25f;
constexpr float StarGap = 0.2f;
constexpr float LastStarWait = 0.6f;
constexpr float RecordScale = 1.5f;
constexpr float RecordTiltMin = 5;
constexpr float RecordTiltMax = 10;

constexpr float ResultPanelInTime = 0.4f;
constexpr float ResultBackgroundInTime = 1;
constexpr float BackgroundDim = 0.6f;
constexpr float ResultPanelOutTime = 0.2f;
constexpr float ResultBackgroundOutTime = 0.3f;
// Runs from the same moment as the panel's 0.4 second slide, so the rider starts 0.1 seconds after
// the panel has landed and is fully up at 0.5 + 0.4 = 0.9 seconds.
constexpr float CharacterInDelay = 0.5f;
constexpr float PointsAddingVolume = 0.5f;
constexpr float HighlightMoveTime = 0.3f;
// With three stars the last one starts at 0.6 seconds and bounces for 0.25, which ends at 0.85; a
// delay of 1 brings the status message in after it.
constexpr float StatusBounceDelay = 1;
constexpr float RowEndDelay = 0.5f;
constexpr int ScoreStep = 5;

constexpr char NoneText[] = "None";
/// A ride that earns no star opens no level: the button rides this one again, and the status
/// says so kindly.
constexpr char RideAgainText[] = "Try again";
constexpr char NoStarText[] = "No star this time! Ride faster and do more tricks.";

std::string NumberText(float value) {
    return StringUtil::ToNumber(value);
}

// The four trick rows pass through this to get points in steps of ScoreStep. The time bonus and
// the no-crash bonus do not.
int RoundUp(float points) {
    return int(GameUtil::RoundTo(points, float(ScoreStep)));
}

}

// The manager is created on first use, so a part needs none set up beforehand. The result screen
// also reaches a row's manager through this, to put its own waits there.
Ref<MotionManager> ResultScreenPart::Motions() {
    return GetOrAddComponent<MotionManager>();
}

// Rows.

void EscapeQuelmontResultItem::SetValueText(std::string text) {
    if (valueTextField)
        valueTextField->SetText(std::move(text));
}

// The pulse is kept in highlightPulseMotion because StopHighlightPulse has to take out exactly
// this motion.
void EscapeQuelmontResultItem::PlayHighlightPulse() {
    if (!highlightImage)
        return;
    highlightPulseMotion = MotionUtil::FadePulse(PulseAlpha, PulseTime, -1, highlightImage);
    Motions()->Add(highlightPulseMotion);
}

// The pulse is removed before the fade to zero is added; left in, it would go on writing the same
// image's alpha against the fade.
void EscapeQuelmontResultItem::StopHighlightPulse(float duration) {
    if (!highlightImage)
        return;
    if (highlightPulseMotion)
        Motions()->Remove(highlightPulseMotion);
    highlightPulseMotion = {};
    Motions()->Add(MakeMotion<AlphaImageMotion>({duration}, 0.0f, highlightImage));
}

// The rider.

void EscapeQuelmontResultCharacterContainer::OnCreate() {
    // The resting place is read once, before AnimateIn moves the content, so that every later
    // AnimateIn starts from and returns to the same point.
    if (contentTransform)
        contentOriginPosition = contentTransform->GetAnchoredPosition();
}

// Any character type other than MR_TORVIN shows agentVelloCharacterObject, so a new type needs a
// branch of its own here.
void EscapeQuelmontResultCharacterContainer::SetCharacter(CharacterType characterType) {
    const bool isTorvin = characterType == CharacterType::MR_TORVIN;
    if (mrTorvinCharacterObject)
        mrTorvinCharacterObject->SetActive(isTorvin);
    if (agentVelloCharacterObject)
        agentVelloCharacterObject->SetActive(!isTorvin);
}

void EscapeQuelmontResultCharacterContainer::AnimateIn(float startDelay) {
    if (!contentTransform)
        return;
    // The drop is applied at once, not after startDelay, so the rider already waits 500 units
    // below its place while the delay runs.
    contentTransform->SetAnchoredPosition(contentOriginPosition + Vector2::Down * CharacterDrop);
    auto rise = MakeMotion<UIPositionMotion>({CharacterRiseTime, Back::easeOut, startDelay},
                                             contentOriginPosition, contentTransform);
    // Back easing runs a little past the target before it settles, and this parameter belongs to
    // that curve.
    rise->easeParamA = 1;
    Motions()->Add(rise);
}

// Stars.

void EscapeQuelmontStarResultItem::SetFilled(bool value) {
    isFilled = value;
    if (fillObject)
        fillObject->SetActive(value);
}

// Hides the fill until the bounce really starts, so that stars with different delays appear one
// after another. The duration has to be longer than the 0.1 seconds taken off it below.
void EscapeQuelmontStarResultItem::PlayScaleBounce(float duration, float startDelay) {
    if (!fillObject)
        return;
    fillObject->SetActive(false);
    const Ref<SceneObject> fill = fillObject;
    // The two times add up to the duration: 0.25 gives 0.15 and 0.1.
    auto bounce = MotionUtil::ScaleBounce(0.3f, duration - 0.1f, 0.1f, fill);
    bounce->startDelay = startDelay;
    // The sound is tied to the start of the motion and not to this call, so each star is heard as
    // it appears. The player is looked up among the parents, and without one the star stays
    // silent.
    bounce->onStart = {this, [this, fill] {
                           fill->SetActive(true);
                           if (const auto audio = GetComponentInParent<AudioPlayer>())
                               audio->PlayAudio("showResult");
                       }};
    Motions()->Add(bounce);
}

// A star is filled when the value reaches its place counted from one: a value of 2 fills indexes 0
// and 1, while index 2 would need 3.
void EscapeQuelmontStarResultContainer::SetStarValue(int value) {
    for (size_t index = 0; index < starResultItems.size(); ++index)
        if (starResultItems[index])
            starResultItems[index]->SetFilled(value >= int(index) + 1);
}

// Needs SetStarValue first, since the stars that are not filled are skipped. In a row of three,
// the delays are 0, 0.2 and 0.6 seconds.
void EscapeQuelmontStarResultContainer::PlayScaleBounce() {
    for (size_t index = 0; index < starResultItems.size(); ++index) {
        const Ref<EscapeQuelmontStarResultItem> star = starResultItems[index];
        if (!star || !star->isFilled)
            continue;
        // Last means last in the row, not last among the filled: with two stars out of three the
        // second still starts at 0.2 seconds, and the longer wait is kept for a full row.
        const bool isLast = index + 1 == starResultItems.size();
        star->PlayScaleBounce(StarBounceTime, isLast ? LastStarWait : StarGap * float(index));
    }
}

// The new best.

void EscapeQuelmontNewRecordMessage::AnimateIn() {
    const Ref<SceneObject> object = GetObject();
    // Transparent, enlarged and tilted is the starting pose; it is set before the motions are
    // added because they run from there to full alpha, scale 1 and no rotation.
    if (canvasGroup)
        canvasGroup->SetAlpha(0);
    object->SetLocalScale(Vector3::One * RecordScale);
    object->SetLocalRotation(
        Quaternion::Euler(0, 0, RandomUtil::GetRangeDirection(RecordTiltMin, RecordTiltMax)));
    std::vector<MotionPtr> motions{
        MakeMotion<ScaleMotion>({0.3f, Elastic::easeOut}, 1.0f, object),
        MakeMotion<RotationMotion>({0.2f}, Quaternion::Identity, object, true)};
    // The group is optional: without it the message still shrinks and straightens, just with no
    // fade.
    if (canvasGroup)
        motions.push_back(MakeMotion<AlphaCanvasGroupMotion>({0.15f}, 1.0f, canvasGroup));
    Motions()->Add(MakeGroup(motions, object));
}

// Counts.

void EscapeQuelmontScoreLabel::SetCurrentValue(int value) {
    // Format comes from the derived label, so the total and the added points share this method and
    // the counting below and differ only in their wording.
    if (valueTextField)
        valueTextField->SetText(Format(value));
}

// Counts the label's text from one value to another. It works downwards too, which is how the
// added points drain to 0 while the total rises.
void EscapeQuelmontScoreLabel::AnimateScoreFromTo(int startValue, int endValue, float startDelay,
                                                  float endDelay, float duration, Action<> onStart,
                                                  Action<> onComplete) {
    auto count = MakeMotion<NumberMotion>({duration, Linear::easeNone, startDelay, endDelay},
                                          float(startValue), float(endValue));
    // A number motion has no object of its own to act on; this target is what StopScoreAnimation
    // finds it by.
    count->targetObject = GetObject();
    // Values between two whole points are rounded, so 124.6 shows as 125. The sign is dropped
    // first, and the label's own wording supplies any plus.
    count->onApply.Add(this,
                       [this](float value) { SetCurrentValue(Math::RoundToInt(std::abs(value))); });
    count->onStart = std::move(onStart);
    count->onComplete = std::move(onComplete);
    Motions()->Add(count, false);
}

// Removes by target and not by a stored motion. The count's completion callback must not run after
// this, because in the reveal it would start the next stage of a row that has been cut short.
void EscapeQuelmontScoreLabel::StopScoreAnimation() {
    Motions()->Remove(MotionTarget(GetObject()));
}

// The label pulses around a reduced size of 0.7, and StopScalePulse brings it back to 1.
void EscapeQuelmontScoreLabel::StartScalePulse() {
    const Ref<SceneObject> object = GetObject();
    object->SetLocalScale(Vector3::One * LabelPulseScale);
    scalePulseMotion = MotionUtil::ScalePulse(LabelPulseAmount, LabelPulseTime, -1, object);
    Motions()->Add(scalePulseMotion, false);
}

// Can be called with no pulse running: the removal is then skipped and the label just eases to
// scale 1.
void EscapeQuelmontScoreLabel::StopScalePulse() {
    if (scalePulseMotion)
        Motions()->Remove(scalePulseMotion);
    scalePulseMotion = {};
    Motions()->Add(MakeMotion<ScaleMotion>({LabelRestTime}, 1.0f, GetObject()), false);
}

void EscapeQuelmontScoreLabel::SetVisible(bool value) {
    if (canvasGroup)
        canvasGroup->SetAlpha(value ? 1 : 0);
}

std::string EscapeQuelmontScoreTotalLabel::Format(int value) const {
    return NumberText(float(value)) + " pts";
}

void EscapeQuelmontScoreTotalLabel::PlayScaleBounce() {
    Motions()->Add(MotionUtil::ScaleBounce(0.2f, 0.15f, 0.1f, GetObject()), false);
}

std::string EscapeQuelmontScoreValueLabel::Format(int value) const {
    return "+ " + NumberText(float(value)) + " pts";
}

void EscapeQuelmontScoreValueLabel::PlayScaleBounce(float startDelay, float duration) {
    auto bounce = MotionUtil::ScaleBounce(0.3f, duration, 0.1f, GetObject());
    bounce->startDelay = startDelay;
    Motions()->Add(bounce, false);
}

void EscapeQuelmontScoreValueLabel::StopScaleBounce() {
    GetObject()->SetLocalScale(Vector3::One);
    Motions()->Remove(MotionTarget(GetObject()));
}

// Removal is limited to alpha motions, so whatever else moves the canvas group is left alone.
void EscapeQuelmontScoreValueLabel::SetFadedIn() {
    if (!canvasGroup)
        return;
    canvasGroup->SetAlpha(1);
    Motions()->Remove(MotionTarget(canvasGroup), typeid(AlphaCanvasGroupMotion));
}

// Starts from alpha 0 whatever the label showed before. Without a canvas group the completion runs
// at once, with none of the delays, so that a chain of steps waiting on it still goes on.
void EscapeQuelmontScoreValueLabel::PlayFadeIn(float duration, float startDelay, float endDelay,
                                               Action<> onComplete) {
    if (!canvasGroup) {
        onComplete();
        return;
    }
    canvasGroup->SetAlpha(0);
    auto fade = MakeMotion<AlphaCanvasGroupMotion>(
        {duration, Quadratic::easeOut, startDelay, endDelay}, 1.0f, canvasGroup);
    fade->onComplete = std::move(onComplete);
    Motions()->Add(fade);
}

// Fades from the present alpha, so it can also follow a fade-in that was cut short. Without a
// canvas group it completes at once, as PlayFadeIn does.
void EscapeQuelmontScoreValueLabel::PlayFadeOut(float duration, Action<> onComplete) {
    if (!canvasGroup) {
        onComplete();
        return;
    }
    auto fade = MakeMotion<AlphaCanvasGroupMotion>({duration}, 0.0f, canvasGroup);
    fade->onComplete = std::move(onComplete);
    Motions()->Add(fade);
}

void EscapeQuelmontScoreSelectionHighlight::MoveTo(Vector3 position, float duration) {
    Motions()->Add(MakeMotion<PositionMotion>({duration}, position, GetObject()));
}

// Both screens.

void EscapeQuelmontResultScreen::OnCreate() {
    ResultMessage::OnCreate();
    backgroundAlpha = BackgroundDim;
}

// The manager is checked before its instance is used, so without one the text field keeps the text
// it has.
void EscapeQuelmontResultScreen::ShowDifficulty() {
    if (!difficultyTextField || !EscapeQuelmontGameManager::IsAvailable())
        return;
    difficultyTextField->SetText("Difficulty: " +
                                 Strings::ToUpper(StringUtil::GetDifficultyName(
                                     EscapeQuelmontGameManager::Instance()->currentDifficulty)));
}

void EscapeQuelmontResultScreen::AnimateIn() {
    auto group = Play(0, {SlidePanelIn(PanelDrop, {ResultPanelInTime}),
                          FadeBackgroundIn(ResultBackgroundInTime)});
    // The group covers both the slide and the background fade, and OnPanelArrived hangs on the
    // group and not on the slide alone.
    group->onComplete = {this, &EscapeQuelmontResultScreen::OnPanelArrived};
    PlaySound("whooshIn");
}

void EscapeQuelmontResultScreen::AnimateOut(Action<> onComplete) {
    std::vector<MotionPtr> motions{SlidePanelOut(PanelDrop, {ResultPanelOutTime}),
                                   FadeBackgroundOut(ResultBackgroundOutTime)};
    if (panelCanvasGroup)
        motions.push_back(FadeOut(panelCanvasGroup, {ResultPanelOutTime}));
    auto group = Play(0, motions);
    // onComplete is captured by value because the motions outlive this call. The screen asks for
    // its own destruction first and then tells the caller.
    group->onComplete = {this, [this, onComplete] {
                             Destroy(GetObject());
                             onComplete();
                         }};
    PlaySound("whooshOut");
}

void EscapeQuelmontResultScreen::SetPanelOriginPosition(Vector3 position) {
    ResultMessage::SetPanelOriginPosition(position);
}

// The guard keeps a second Pause from storing the already disabled state: m_WasEnabled would
// become false, and Resume would leave the screen disabled.
void EscapeQuelmontResultScreen::Pause() {
    if (m_IsPaused)
        return;
    m_IsPaused = true;
    m_WasEnabled = IsEnabled();
    SetEnabled(false);
}

// Restores the stored state instead of simply enabling, so a screen that was disabled before the
// pause stays disabled. A Resume without a Pause does nothing.
void EscapeQuelmontResultScreen::Resume() {
    if (!m_IsPaused)
        return;
    m_IsPaused = false;
    SetEnabled(m_WasEnabled);
}

// The failed screen.

void EscapeQuelmontResultFailedMessage::OnCreate() {
    EscapeQuelmontResultScreen::OnCreate();
    ShowDifficulty();
}

void EscapeQuelmontResultFailedMessage::OnFrame() {
    if (WasConfirmPressed())
        OnEventPlayAgainPress();
}

// The passed screen.

void EscapeQuelmontResultPassedMessage::OnCreate() {
    // The base has to run first, as it does in the failed screen; the rest fills in texts and
    // hides the parts that the score reveal brings in later.
    EscapeQuelmontResultScreen::OnCreate();
    ShowDifficulty();
    if (!EscapeQuelmontGameManager::IsAvailable())
        return;
    const EscapeQuelmontGameManager& manager = *EscapeQuelmontGameManager::Instance();
    const EscapeQuelmontGameSessionData& session = manager.sessionData;
    const EscapeQuelmontTricksSessionData& tricks = session.tricks;
    // Looked up by the id stored in the session, because the manager may already have moved on to
    // the next level after a first pass.
    const EscapeQuelmontLevelData* level =
        manager.gameData ? manager.gameData->FindLevel(session.passedLevelId) : nullptr;
    if (titleTextField && manager.gameData)
        titleTextField->SetText("You Passed Level " + std::to_string(level ? level->num : 0));
    // Needs a level that gives rewards: on a level without them zero stars is normal, and the
    // button and the status keep their usual texts.
    const bool earnedNoStar = session.stars == 0 && level && level->hasResultRewards;
    if (playNextLevelTextField && earnedNoStar)
        playNextLevelTextField->SetText(RideAgainText);
    const auto countText = [](int count) {
        return count == 0 ? std::string(NoneText) : NumberText(float(count));
    };
    // Time left is rounded up to whole seconds: 60 in total and 41.3 used leaves 18.7, shown as
    // 19s.
    if (timeBonusResultItem)
        timeBonusResultItem->SetValueText(
            std::to_string(int(std::ceil(session.totalTime - session.passedTime))) + "s");
    if (backFlipsResultItem)
        backFlipsResultItem->SetValueText(countText(tricks.backFlips));
    if (frontFlipsResultItem)
        frontFlipsResultItem->SetValueText(countText(tricks.frontFlips));
    // Only an exact zero reads as None. Any longer wheelie is rounded up to whole feet, so 0.2
    // shows as 1 ft and 12.4 as 13 ft.
    if (wheelieDistanceResultItem)
        wheelieDistanceResultItem->SetValueText(
            tricks.wheelieDistance == 0 ? std::string(NoneText)
                                        : NumberText(std::ceil(tricks.wheelieDistance)) + " ft");
    // Shown to one decimal, so 1.52 becomes 1.5 s. The test is on the unrounded time.
    if (airTimeResultItem)
        airTimeResultItem->SetValueText(
            tricks.airTime == 0 ? std::string(NoneText) : fmt::format("{:.1f} s", tricks.airTime));
    if (crashesResultItem)
        crashesResultItem->SetValueText(std::to_string(session.crashTotal));
    if (resultStatusMessage) {
        if (session.stars == 3)
            resultStatusMessage->ShowTargetReachedInfoMessage();
        else
            resultStatusMessage->ShowScoreTargetInfoMessage();
        // Has to follow the branch above: with no star that branch has just put up the usual score
        // target message, and this replaces its text.
        if (earnedNoStar)
            resultStatusMessage->SetScoreResultText(NoStarText);
        resultStatusMessage->SetVisible(false);
    }
    // The labels start at zero because the reveal counts them up; the stars get their value now
    // but stay hidden until PlayFinalStep.
    if (scoreTotalLabel)
        scoreTotalLabel->SetCurrentValue(0);
    if (scoreValueLabel) {
        scoreValueLabel->SetCurrentValue(0);
        scoreValueLabel->SetVisible(false);
    }
    if (starsContainer) {
        starsContainer->SetStarValue(session.stars);
        starsContainer->SetVisible(false);
    }
    if (characterContainer)
        characterContainer->SetCharacter(session.characterType);
    if (newRecordMessage)
        newRecordMessage->SetVisible(false);
    if (scoreSelectionHighlight)
        scoreSelectionHighlight->SetVisible(false);
}

void EscapeQuelmontResultPassedMessage::AnimateIn() {
    EscapeQuelmontResultScreen::AnimateIn();
    if (characterContainer)
        characterContainer->AnimateIn(CharacterInDelay);
    PlaySound("show");
}

// Input counts only once the reveal has started, since before that there are no steps to move
// along. Steps advance when a key is released, while another ride takes a press, so the release
// that opens the final step cannot also start a ride.
void EscapeQuelmontResultPassedMessage::OnFrame() {
    if (!isInteractionEnabled || !m_HasRevealStarted)
        return;
    if (HasFinalStepStarted()) {
        if (Input::WasConfirmPressed())
            OnEventPlayAgainPress();
    } else if (Input::WasReleased(Key::Space) || Input::WasReleased(Key::Return) ||
               Input::WasReleased(Key::KeypadEnter)) {
        PlayNextResultAction();
    }
}

// A click only advances the reveal and never starts a ride. After the last step it ends in the
// bounds check of PlayNextResultAction.
void EscapeQuelmontResultPassedMessage::OnPointerClick(const PointerEvent&) {
    if (isInteractionEnabled && m_HasRevealStarted)
        PlayNextResultAction();
}

// Works out the points of all rows up front and queues the steps, so the steps carry finished
// numbers and do not read the session again.
void EscapeQuelmontResultPassedMessage::AnimateInScoreValues() {
    if (!EscapeQuelmontGameManager::IsAvailable())
        return;
    const EscapeQuelmontGameSessionData& session =
        EscapeQuelmontGameManager::Instance()->sessionData;
    const EscapeQuelmontGameScoreValueData& values = session.scoreValues;
    const EscapeQuelmontTricksSessionData& tricks = session.tricks;
    const int timeBonus = session.BonusTimeScore();
    const int backFlips = RoundUp(values.backflipUnitScore * float(tricks.backFlips));
    const int frontFlips = RoundUp(values.frontflipUnitScore * float(tricks.frontFlips));
    const int wheelie = RoundUp(tricks.wheelieDistance * values.wheelieDistanceUnitScore);
    const int airTime = RoundUp(tricks.airTime * values.airTimeUnitScore);
    // All or nothing: a single crash makes this 0, and the row then plays the short version for
    // zero points.
    const int noCrash = session.crashTotal == 0 ? int(values.noCrashScore) : 0;

    // The highlight is placed straight on the first row; the later steps slide it on from there.
    if (scoreSelectionHighlight && timeBonusResultItem) {
        scoreSelectionHighlight->SetPosition(timeBonusResultItem->GetObject()->GetPosition());
        scoreSelectionHighlight->SetVisible(true);
    }
    scoreResultActions.clear();
    // Playing the sound is how its channel is obtained, so it is stopped again at once and kept
    // for PlayPointsAdding and StopPointsAdding. Without an AudioPlayer the channel stays empty
    // and both skip it.
    if (const Ref<AudioPlayer> audio = GetComponent<AudioPlayer>()) {
        pointsAddingAudioChannel = audio->PlayAudio("pointsAdding", PointsAddingVolume,
                                                    AudioLayerType::SFX, 1, 0, true, false);
        StopPointsAdding();
    }
    // The first step has no earlier row to clean up and no highlight to move, so it does not go
    // through AddRowStep.
    scoreResultActions.push_back(
        {this, [this, timeBonus] {
             currentResultItem = timeBonusResultItem;
             AnimateInScoreItem(currentResultItem, timeBonus, 0, RowEndDelay,
                                {this, &EscapeQuelmontResultPassedMessage::PlayNextResultAction});
         }});
    AddRowStep(backFlipsResultItem, backFlips);
    AddRowStep(frontFlipsResultItem, frontFlips);
    AddRowStep(wheelieDistanceResultItem, wheelie);
    AddRowStep(airTimeResultItem, airTime);
    AddRowStep(crashesResultItem, noCrash);
    // The queue holds seven steps: the time bonus, five rows and this one. PlayNextResultAction
    // stops at StepCount, so a row added or removed here has to change StepCount too, or the final
    // step is cut off.
    scoreResultActions.push_back({this, &EscapeQuelmontResultPassedMessage::PlayFinalStep});
    // The first step is called directly below, so the index stands on it already and
    // PlayNextResultAction increases it before calling.
    resultActionIndex = 0;
    m_HasRevealStarted = true;
    scoreResultActions.front()();
}

void EscapeQuelmontResultPassedMessage::AddRowStep(const Ref<EscapeQuelmontResultItem>& row,
                                                   int points) {
    scoreResultActions.push_back(
        {this, [this, row, points] {
             // Comes before currentResultItem changes, because it cleans up the row that variable
             // still names. If that row ran to its end, the flag is already false and this does
             // nothing.
             ResetResultItemAnimation();
             currentResultItem = row;
             PlaySound("nextScore");
             if (scoreSelectionHighlight && row)
                 scoreSelectionHighlight->MoveTo(row->GetObject()->GetPosition(),
                                                 HighlightMoveTime);
             AnimateInScoreItem(row, points, 0, RowEndDelay,
                                {this, &EscapeQuelmontResultPassedMessage::PlayNextResultAction});
         }});
}

// Reached both after the last row and by skipping it, so it first settles the numbers. Without a
// manager the stars still appear, but the status and the record message are left out.
void EscapeQuelmontResultPassedMessage::PlayFinalStep() {
    ResetResultItemAnimation();
    if (scoreSelectionHighlight)
        scoreSelectionHighlight->SetVisible(false);
    if (scoreTotalLabel)
        scoreTotalLabel->PlayScaleBounce();
    if (starsContainer) {
        starsContainer->SetVisible(true);
        starsContainer->PlayScaleBounce();
    }
    const EscapeQuelmontGameSessionData* session =
        EscapeQuelmontGameManager::IsAvailable()
            ? &EscapeQuelmontGameManager::Instance()->sessionData
            : nullptr;
    if (resultStatusMessage && session) {
        // Three stars get the delayed bounce, timed to follow the last star; fewer get a plain
        // fade.
        if (session->stars == 3)
            resultStatusMessage->PlayBounceAnimateIn(StatusBounceDelay);
        else
            resultStatusMessage->PlayFadeAnimateIn();
    }
    StopPointsAdding();
    if (session && session->isBestScore && newRecordMessage) {
        newRecordMessage->SetVisible(true);
        newRecordMessage->AnimateIn();
        PlaySound("newRecord");
    }
}

// The shared way forward for a finished row, a key and a click. The index never passes StepCount -
// 1: calls made there only settle a row still being animated.
void EscapeQuelmontResultPassedMessage::PlayNextResultAction() {
    if (resultActionIndex >= StepCount - 1) {
        ResetResultItemAnimation();
        return;
    }
    ++resultActionIndex;
    if (size_t(resultActionIndex) < scoreResultActions.size())
        scoreResultActions[size_t(resultActionIndex)]();
}

// Plays one row: the points count up on their label, then drain to 0 while the total rises by the
// same amount. With 500 so far and 250 for the row, the label goes 0 to 250 and back as the total
// goes 500 to 750.
void EscapeQuelmontResultPassedMessage::AnimateInScoreItem(const Ref<EscapeQuelmontResultItem>& row,
                                                           int points, float startDelay,
                                                           float endDelay, Action<> onComplete) {
    isAnimatingInScore = true;
    lastSubScore = points;
    const int totalBefore = resultTotalScore;
    // The total is raised before anything moves, so that ResetResultItemAnimation can show the
    // right sum at whatever moment the row is cut short.
    resultTotalScore += points;
    const int totalAfter = resultTotalScore;
    // A row that is not set still adds its points, then hands over at once, so the final total
    // does not depend on which rows the screen has.
    if (!row) {
        isAnimatingInScore = false;
        onComplete();
        return;
    }
    // The wait targets the row's object so that ResetResultItemAnimation can remove it there,
    // together with the one from FinishScoreItem.
    auto wait = MakeDelay(startDelay);
    wait->targetObject = row->GetObject();
    wait->onComplete = {
        this, [this, row, points, endDelay, totalBefore, totalAfter, onComplete] {
            row->PlayHighlightPulse();
            scoreValueLabel->SetCurrentValue(0);
            scoreValueLabel->SetVisible(true);
            // Nothing to count, so the label just fades in with + 0 pts, holds for a quarter of a
            // second and the row ends; the total is not touched.
            if (points == 0) {
                scoreValueLabel->PlayFadeIn(0.25f, 0, 0.25f,
                                            {this, [this, row, endDelay, onComplete] {
                                                 FinishScoreItem(row, endDelay, onComplete);
                                             }});
                return;
            }
            scoreValueLabel->PlayFadeIn(0.25f);
            scoreValueLabel->PlayScaleBounce(0.1f, 0.15f);
            // The second stage starts when the points have been counted up. The sound stops in
            // between and comes back when the total starts to move, after its delay of 0.3
            // seconds.
            const Action<> whenCounted{
                this, [=, this] {
                    StopPointsAdding();
                    scoreTotalLabel->AnimateScoreFromTo(
                        totalBefore, totalAfter, 0.3f, 0.25f, 1,
                        {this, &EscapeQuelmontResultPassedMessage::PlayPointsAdding},
                        {this, [this, row, endDelay, onComplete] {
                             scoreTotalLabel->StopScalePulse();
                             scoreValueLabel->StopScalePulse();
                             StopPointsAdding();
                             FinishScoreItem(row, endDelay, onComplete);
                         }});
                    // Same delay and duration as the total's count, so both run in step. This one
                    // has no callbacks: the total's completion ends the row for both.
                    scoreValueLabel->AnimateScoreFromTo(points, 0, 0.3f, 0, 1);
                    scoreTotalLabel->StartScalePulse();
                    scoreValueLabel->StartScalePulse();
                }};
            scoreValueLabel->AnimateScoreFromTo(
                0, points, 0.2f, 0, 1, {this, &EscapeQuelmontResultPassedMessage::PlayPointsAdding},
                whenCounted);
        }};
    row->Motions()->Add(wait, false);
}

void EscapeQuelmontResultPassedMessage::FinishScoreItem(const Ref<EscapeQuelmontResultItem>& row,
                                                        float endDelay, Action<> onComplete) {
    row->StopHighlightPulse(0.2f);
    scoreValueLabel->PlayFadeOut(0.5f);
    auto wait = MakeDelay(endDelay);
    wait->targetObject = row->GetObject();
    // The flag is cleared before onComplete, which starts the next step. Still set, that step
    // would treat this finished row as interrupted and reset it. Until then the row counts as
    // animating, so skipping works during this wait too.
    wait->onComplete = {this, [this, onComplete] {
                            isAnimatingInScore = false;
                            onComplete();
                        }};
    row->Motions()->Add(wait, false);
}

// Ends a row early by stopping its motions and writing the numbers it was heading for. It returns
// at once when no row is being animated, so the steps can call it without checking.
void EscapeQuelmontResultPassedMessage::ResetResultItemAnimation() {
    if (!isAnimatingInScore)
        return;
    isAnimatingInScore = false;
    StopPointsAdding();
    if (currentResultItem)
        currentResultItem->StopHighlightPulse(0.2f);
    scoreTotalLabel->StopScalePulse();
    // The counts are stopped before the final values are written below; a count still running
    // would overwrite them on its next update.
    scoreTotalLabel->StopScoreAnimation();
    scoreValueLabel->StopScalePulse();
    scoreValueLabel->StopScoreAnimation();
    scoreValueLabel->PlayFadeOut(0.2f);
    // For a row of 250 points on top of 500 this leaves + 250 pts on the fading label and 750 pts
    // on the total.
    scoreValueLabel->SetCurrentValue(lastSubScore);
    scoreTotalLabel->SetCurrentValue(resultTotalScore);
    // Takes out the row's pending wait. Its completion would call PlayNextResultAction a second
    // time and jump over a row.
    if (currentResultItem)
        currentResultItem->Motions()->Remove(MotionTarget(currentResultItem->GetObject()));
}

void EscapeQuelmontResultPassedMessage::PlayPointsAdding() {
    if (pointsAddingAudioChannel)
        pointsAddingAudioChannel->Play();
}

void EscapeQuelmontResultPassedMessage::StopPointsAdding() {
    if (pointsAddingAudioChannel)
        pointsAddingAudioChannel->Stop();
}

}
