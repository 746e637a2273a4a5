/*
 * Animates the ride's banners and its score and progress screens. A message puts its parts in a
 * start pose, then hands a list of motions to PlayGroup, which runs them as one group after a
 * delay and reports its start and end. Slides are measured from resting positions read in
 * OnCreate, so OnCreate has to run before a message is animated. The base game message fixes the
 * order of its entrance and exit, and derived messages add motions through AddToAnimateIn and
 * AddToAnimateOut. The room complete screen chains its steps through callbacks: entrance, time
 * bonus count, total count, exit.
 */
#include "minigames/carpet_ride/messages.h"

#include "engine/animation/animator/animator.h"
#include "engine/render/particles.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/carpet_ride/trail_effects.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/paths/bezier_spline.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/game_util.h"
#include "minigames/framework/util/random_util.h"

namespace Messages = Tellmoor::MagicCarpetRide;

LUM_DESCRIBE(Messages::MagicCarpetRideGameMessage, Engine::Behaviour,
             Fields(canvasGroup, contentCanvasGroup, contentTransform))
LUM_DESCRIBE(Messages::MagicCarpetRideHurryTimeMessage, Messages::MagicCarpetRideGameMessage,
             Fields(timeTextField), Watched(currentTime))
LUM_DESCRIBE(Messages::MagicCarpetRideLevelAlmostDoneMessage, Messages::MagicCarpetRideGameMessage,
             Fields(valueTextField))
LUM_DESCRIBE(Messages::MagicCarpetRideOutOfTimeMessage, Messages::MagicCarpetRideGameMessage,
             Fields(backgroundImage, titleObject, clockAnimator))
LUM_DESCRIBE(Messages::MagicCarpetRideGemStreakMessage, Engine::Behaviour,
             Fields(canvasGroup, scoreBonusCanvasGroup, valueTextField, scoreBonusTextField,
                    containerTransform, gemContentsTransform, gemOverlayShape),
             Watched(isAnimatedOut))
LUM_DESCRIBE(Messages::MagicCarpetRideRoomScoreMessage, Engine::Behaviour,
             Fields(canvasGroup, valueTextField, scorePrefix), Watched(currentValue))
LUM_DESCRIBE(Messages::MagicCarpetRideNoCrashBonusMessage,
             Messages::MagicCarpetRideRoomScoreMessage, Fields(overlayCanvasGroup))
LUM_DESCRIBE(Messages::MagicCarpetRideRoomCompleteMessage, Engine::Behaviour,
             Fields(messageTransform, messageCanvasGroup, canvasGroup, backgroundImage,
                    scoreContainerTransform, scoreContainerCanvasGroup, timeBonusScoreMessage,
                    totalScoreMessage, perfectRunBonusScoreMessage, isInteractionEnabled))
LUM_DESCRIBE_RECORD(Messages::MagicCarpetRideRoomProgressInfoMessage::CharacterPortraitTemplateItem,
                    Fields(type, Template))
LUM_DESCRIBE(Messages::MagicCarpetRideRoomProgressInfoMessage, Engine::Behaviour,
             Fields(CharacterPortraitTemplates, pathSplines, characterPortraitTransform,
                    messageTransform, messsageCanvasGroup, backgroundImage, infoTextField,
                    isInteractionEnabled),
             Methods(SetInfoText))

namespace Tellmoor::MagicCarpetRide {

namespace {

using namespace Dudu;

// The default id of PlayGroup. Exits that remove motions by this id stop a running entrance, so a
// group started under another id is not stopped by them.
constexpr char Transition[] = "transition";
// Wide and flat: the scale from which the content of a game message enters and to which it returns
// on leaving.
constexpr Vector3 Squashed{1.8f, 0.3f, 1};
constexpr float DimmedBackground = 0.8f;

// Takes the motions by value and groups them at once, so anything added to the caller's list after
// this call has no effect. The delay belongs to the whole group and comes before the delays of the
// single motions, and onStart runs when it has passed.
void PlayGroup(Ref<Component> owner, std::vector<MotionPtr> motions, float startDelay,
               Action<> onStart, Action<> onComplete, std::string id = Transition) {
    const auto group = MakeGroup(motions, owner);
    group->startDelay = startDelay;
    group->onStart = std::move(onStart);
    group->onComplete = std::move(onComplete);
    ComponentExtensions::AddMotionBehaviour(owner, group, std::move(id));
}

void SetEmittingUnder(Ref<SceneObject> root, bool emitting, bool clear) {
    // Inactive objects are searched too, so particles under a hidden part do not start in the
    // wrong state when it is shown.
    for (const Ref<Particles>& particles :
         root->GetComponentsInChildren<Particles>(Search::WithInactive)) {
        particles->SetEmissionEnabled(emitting);
        // Turning emission off lets particles already in the air live out their time; clearing
        // removes them at once.
        if (clear)
            particles->Clear();
    }
}

}

void MagicCarpetRideGameMessage::OnCreate() {
    // Read before any motion has moved the content. A derived class that overrides OnCreate must
    // call this one, or both slides would be measured from an unset origin.
    m_ContentOrigin = contentTransform->GetAnchoredPosition();
}

void MagicCarpetRideGameMessage::SetParticlesEmitting(bool emitting, bool clear) {
    SetEmittingUnder(GetObject(), emitting, clear);
}

void MagicCarpetRideGameMessage::AnimateIn(float startDelay, Action<> onComplete) {
    // The whole message stays invisible through the start delay, until the group's onStart raises
    // this alpha. The content has a group of its own, which fades in separately.
    canvasGroup->SetAlpha(0);
    contentCanvasGroup->SetAlpha(0);
    contentTransform->SetAnchoredPosition(m_ContentOrigin + Vector2(-200, 0));
    const Ref<SceneObject> content = contentTransform->GetObject();
    content->SetLocalScale(Squashed);
    // The slide takes 0.3 s; the scale waits 0.2 s and then takes 0.1 s, so the content is
    // stretched for most of the slide and regains its shape as it arrives.
    std::vector<MotionPtr> motions{
        MakeMotion<UIPositionMotion>({0.3f, Back::easeOut}, m_ContentOrigin, contentTransform),
        MakeMotion<ScaleMotion>({0.1f, Back::easeOut, 0.2f}, Vector3::One, content),
        MakeMotion<AlphaCanvasGroupMotion>({0.2f}, 1, contentCanvasGroup)};
    // The derived class adds its motions here, before the group is built, so onComplete waits for
    // them as well.
    AddToAnimateIn(motions);
    PlayGroup(this, motions, startDelay,
              {this,
               [this] {
                   canvasGroup->SetAlpha(1);
                   OnAnimateInStarted();
               }},
              std::move(onComplete));
}

void MagicCarpetRideGameMessage::AnimateOut(float startDelay, Action<> onComplete) {
    // An entrance still under way would pull the same content back toward its origin while this
    // exit pushes it out.
    ComponentExtensions::RemoveMotionBehavioursById(this, Transition);
    const Ref<SceneObject> content = contentTransform->GetObject();
    // The content leaves on the side opposite to its entry: it came from 200 to the left and goes
    // 200 to the right. The fade waits 0.2 s and takes 0.1 s, ending with the slide at 0.3 s.
    std::vector<MotionPtr> motions{
        MakeMotion<UIPositionMotion>({0.3f, Back::easeIn}, m_ContentOrigin + Vector2(200, 0),
                                     contentTransform),
        MakeMotion<ScaleMotion>({0.1f, Back::easeIn}, Squashed, content),
        MakeMotion<AlphaCanvasGroupMotion>({0.1f, Quadratic::easeOut, 0.2f}, 0,
                                           contentCanvasGroup)};
    AddToAnimateOut(motions);
    PlayGroup(this, motions, startDelay, {}, {this, [this, onComplete] {
                                                  // The destroy call comes before both callbacks, so
                                                  // listeners should not count on keeping the message
                                                  // after they return.
                                                  Destroy(GetObject());
                                                  onAnimateOutCompleted();
                                                  onComplete();
                                              }});
}

void MagicCarpetRideHurryTimeMessage::OnCreate() {
    MagicCarpetRideGameMessage::OnCreate();
    // Emission is off from the moment of creation, so nothing sprays while the message waits to
    // come in.
    SetParticlesEmitting(false, false);
}

void MagicCarpetRideHurryTimeMessage::OnFrame() {
    if (!sessionData)
        return;
    // Rounds to the nearest second, so 9.5 up to just under 10.5 reads as 10s. The text is rebuilt
    // when that whole number changes, not in every frame.
    const int seconds = int(std::round(sessionData->RemainTime()));
    if (seconds == currentTime)
        return;
    currentTime = seconds;
    timeTextField->SetText(fmt::format("{}s", seconds));
}

void MagicCarpetRideHurryTimeMessage::AnimateOut(float startDelay, Action<> onComplete) {
    // Emission stops as soon as this is called, even if the exit itself has a start delay.
    SetParticlesEmitting(false, false);
    MagicCarpetRideGameMessage::AnimateOut(startDelay, std::move(onComplete));
}

void MagicCarpetRideLevelAlmostDoneMessage::OnGemCollected() {
    // Without session data the text keeps what it showed before.
    if (sessionData)
        valueTextField->SetText(std::to_string(sessionData->GemRemainCount()));
}

void MagicCarpetRideLevelAlmostDoneMessage::AnimateIn(float startDelay, Action<> onComplete) {
    // Particles left over are cleared as well, so the entrance starts with none on the screen.
    SetParticlesEmitting(false, true);
    MagicCarpetRideGameMessage::AnimateIn(startDelay, std::move(onComplete));
}

void MagicCarpetRideLevelAlmostDoneMessage::AddToAnimateOut(std::vector<MotionPtr>& motions) {
    // An empty motion of no length serves as a hook: its onStart runs inside the exit group, so
    // the particles go on through the start delay and stop when the exit really begins. Stopping
    // them here directly would cut them off at the call.
    const auto stop = MakeDelay(0);
    stop->onStart = {this, [this] { SetParticlesEmitting(false, false); }};
    motions.push_back(stop);
}

void MagicCarpetRideOutOfTimeMessage::AnimateIn(float startDelay, Action<> onComplete) {
    // The start pose must be set before the base call, which builds the group and, through
    // AddToAnimateIn, the title's motion.
    titleObject->SetActive(false);
    titleObject->SetLocalScale({0.2f, 0.2f, 1});
    backgroundImage->SetAlpha(0);
    MagicCarpetRideGameMessage::AnimateIn(startDelay, std::move(onComplete));
}

void MagicCarpetRideOutOfTimeMessage::AddToAnimateIn(std::vector<MotionPtr>& motions) {
    // The 0.3 s wait equals the length of the base class's slide, so the title springs up once the
    // content has arrived. It ends at 0.3 + 0.4 = 0.7 s.
    const auto title =
        MakeMotion<ScaleMotion>({0.4f, Elastic::easeOut, 0.3f}, Vector3::One, titleObject);
    title->onStart = {this, [this] {
                          // The title stays inactive until its own motion starts; otherwise it
                          // would be seen at a fifth of its size during the wait.
                          titleObject->SetActive(true);
                          if (clockAnimator)
                              clockAnimator->SetTrigger("Ring");
                      }};
    motions.push_back(title);
    // At 1 s this is the longest motion of the entrance, so it decides when onComplete runs.
    motions.push_back(MakeMotion<AlphaImageMotion>({1}, DimmedBackground, backgroundImage));
}

void MagicCarpetRideOutOfTimeMessage::AddToAnimateOut(std::vector<MotionPtr>& motions) {
    motions.push_back(MakeMotion<AlphaImageMotion>({0.2f}, 0, backgroundImage));
}

// Speed 0 holds the clock in its present pose, and Resume goes on from there at speed 1. The
// motions of the entrance and exit are not touched by either method.
void MagicCarpetRideOutOfTimeMessage::Pause() {
    if (clockAnimator)
        clockAnimator->SetSpeed(0);
}

void MagicCarpetRideOutOfTimeMessage::Resume() {
    if (clockAnimator)
        clockAnimator->SetSpeed(1);
}

void MagicCarpetRideGemStreakMessage::OnCreate() {
    m_ContainerOrigin = containerTransform->GetAnchoredPosition();
}

void MagicCarpetRideGemStreakMessage::OnStart() {
    // Shows the streak once without waiting for a gem; later gems update it through
    // OnGemCollected.
    ShowStreak();
}

void MagicCarpetRideGemStreakMessage::ShowStreak() {
    if (sessionData)
        valueTextField->SetText(std::to_string(sessionData->gemStreakCount));
}

void MagicCarpetRideGemStreakMessage::SetScoreBonusValue(int value) {
    scoreBonusTextField->SetText(fmt::format("+{}", value));
}

void MagicCarpetRideGemStreakMessage::SetParticlesEmitting(bool emitting, bool clear) {
    SetEmittingUnder(GetObject(), emitting, clear);
}

void MagicCarpetRideGemStreakMessage::OnGemCollected() {
    // The number is updated even when there are no gem contents to bounce.
    ShowStreak();
    if (!gemContentsTransform)
        return;
    // Gems can come faster than a bounce ends. Dropping the old one keeps two groups from driving
    // the same scale, and the id of its own leaves the entrance and exit alone.
    ComponentExtensions::RemoveMotionBehavioursById(this, "scoreBounce");
    // Each gem restarts from double size and a small random tilt, whatever the last bounce had
    // reached.
    gemContentsTransform->SetLocalScale({2, 2, 1});
    gemContentsTransform->SetLocalRotation(
        Quaternion::Euler(0, 0, RandomUtil::GetRangeDirection(5, 8)));
    std::vector<MotionPtr> motions{
        MakeMotion<ScaleMotion>({0.25f, Bounce::easeOut}, Vector3::One, gemContentsTransform),
        MakeMotion<RotationMotion>({0.15f}, Vector3(), gemContentsTransform, true)};
    if (gemOverlayShape) {
        gemOverlayShape->SetColor(Color::White);
        // The target is white with alpha 0, so the flash fades without changing its colour. It
        // holds for 0.05 s and is gone at 0.15 s, before the 0.25 s bounce ends.
        motions.push_back(MakeMotion<ColorGraphicMotion>(
            {0.1f, Quadratic::easeOut, 0.05f}, gemOverlayShape, Color::White.WithAlpha(0)));
    }
    PlayGroup(this, motions, 0, {}, {}, "scoreBounce");
}

void MagicCarpetRideGemStreakMessage::AnimateIn(float startDelay, Action<> onComplete) {
    // Old particles are cleared here, and emission begins when the group starts, after the delay.
    SetParticlesEmitting(false, true);
    canvasGroup->SetAlpha(0);
    scoreBonusCanvasGroup->SetAlpha(0);
    containerTransform->SetAnchoredPosition(m_ContainerOrigin + Vector2(100, 0));
    const Ref<SceneObject> container = containerTransform->GetObject();
    container->SetLocalScale({1.5f, 0.8f, 1});
    const Ref<SceneObject> bonus = scoreBonusTextField->GetObject();
    bonus->SetLocalScale({2, 2, 1});
    const auto bonusIn =
        MakeMotion<ScaleMotion>({0.5f, Elastic::easeOut, 0.2f}, Vector3::One, bonus);
    // The bonus has no fade: it appears at once when its 0.2 s wait is over. Shown earlier, it
    // would stand still at double size until its motion began.
    bonusIn->onStart = {this, [this] { scoreBonusCanvasGroup->SetAlpha(1); }};
    PlayGroup(
        this,
        {MakeMotion<UIPositionMotion>({0.4f, Back::easeOut}, m_ContainerOrigin, containerTransform),
         MakeMotion<ScaleMotion>({0.3f, Quadratic::easeOut, 0.1f}, Vector3::One, container),
         bonusIn, MakeMotion<AlphaCanvasGroupMotion>({0.2f}, 1, canvasGroup)},
        startDelay, {this, [this] { SetParticlesEmitting(true, false); }}, std::move(onComplete));
}

void MagicCarpetRideGemStreakMessage::AnimateOut(float startDelay, Action<> onComplete) {
    // A message leaves once. A later call returns here, and the onComplete passed with it is not
    // run.
    if (std::exchange(isAnimatedOut, true))
        return;
    const Ref<SceneObject> container = containerTransform->GetObject();
    PlayGroup(
        this,
        {MakeMotion<UIPositionMotion>({0.4f, Back::easeIn}, m_ContainerOrigin + Vector2(200, 0),
                                      containerTransform),
         MakeMotion<ScaleMotion>({0.15f, Quadratic::easeOut, 0.1f}, Vector3(1.5f, 0.8f, 1),
                                 container),
         MakeMotion<AlphaCanvasGroupMotion>({0.2f, Quadratic::easeOut, 0.2f}, 0, canvasGroup)},
        startDelay, {this, [this] { SetParticlesEmitting(false, false); }},
        {this, [this, onComplete] {
             // Here listeners are told before the object is destroyed, the reverse of the order in
             // the base game message.
             onAnimateOutCompleted();
             Destroy(GetObject());
             onComplete();
         }});
}

// Turns a value into the row's text for both a set value and a running count, so an override
// changes the look of both.
std::string MagicCarpetRideRoomScoreMessage::Format(float value) const {
    return scorePrefix + StringUtil::ToNumber(value);
}

void MagicCarpetRideRoomScoreMessage::SetVisible(bool value) {
    canvasGroup->SetAlpha(value ? 1 : 0);
}

void MagicCarpetRideRoomScoreMessage::SetCurrentValue(int value) {
    currentValue = value;
    valueTextField->SetText(Format(float(value)));
}

void MagicCarpetRideRoomScoreMessage::AnimateValueTo(int from, int to, float startDelay,
                                                     float duration, Action<> onComplete) {
    // The count writes to the text field alone; currentValue keeps what SetCurrentValue last
    // stored. Rounding hides the fractions between the two whole numbers.
    const auto count = MakeMotion<NumberMotion>({duration, Quadratic::easeOut, startDelay},
                                                float(from), float(to));
    count->onApply.Add(this,
                       [this](float value) { valueTextField->SetText(Format(std::round(value))); });
    count->onComplete = std::move(onComplete);
    // Kept so that ValueToSetCompleted can reach the running count. A new count takes the place of
    // the old one here.
    m_ValueMotion = count;
    ComponentExtensions::AddMotionBehaviour(this, count, {}, false);
}

void MagicCarpetRideRoomScoreMessage::ValueToSetCompleted() {
    // With no count yet, or one that has ended, there is nothing to finish.
    if (!m_ValueMotion || m_ValueMotion->IsComplete())
        return;
    // The clock is moved to the end and a step of zero length follows, so the motion handles its
    // ending itself instead of this method writing the final text.
    m_ValueMotion->time = m_ValueMotion->GetTotalDuration();
    m_ValueMotion->Update(0);
}

void MagicCarpetRideNoCrashBonusMessage::OnCreate() {
    SetRowVisible(false);
}

std::string MagicCarpetRideNoCrashBonusMessage::Format(float value) const {
    // Replaces the base class's text: the row has a fixed plus sign and does not use scorePrefix.
    return "+" + StringUtil::ToNumber(value);
}

void MagicCarpetRideNoCrashBonusMessage::SetRowVisible(bool value) {
    // The alpha covers the canvas parts; renderers under the row are switched one by one,
    // including those on inactive objects.
    SetVisible(value);
    for (const Ref<Renderer>& renderer :
         GetObject()->GetComponentsInChildren<Renderer>(Search::WithInactive))
        renderer->SetEnabled(value);
}

// The callback runs when the row appears, after the delay, and not when its animation ends. Play
// uses it to move the score container and start the row's count at that moment.
void MagicCarpetRideNoCrashBonusMessage::AnimateIn(float startDelay, Action<> onStarted) {
    SetEmittingUnder(GetObject(), false, false);
    canvasGroup->SetAlpha(0);
    if (overlayCanvasGroup)
        overlayCanvasGroup->SetAlpha(1);
    const Ref<SceneObject> self = GetObject();
    self->SetLocalScale({1.5f, 1.3f, 1});
    self->SetLocalRotation(Quaternion::Euler(0, 0, RandomUtil::GetRangeDirection(7, 10)));
    // The overlay starts opaque over the row and clears in 0.2 s, which makes the row flash as it
    // springs to size.
    const auto flash = MakeMotion<NumberMotion>({0.2f}, 1, 0);
    flash->onApply.Add(this, [this](float alpha) {
        if (overlayCanvasGroup)
            overlayCanvasGroup->SetAlpha(alpha);
    });
    PlayGroup(this,
              {MakeMotion<ScaleMotion>({0.5f, Elastic::easeOut}, Vector3::One, self),
               MakeMotion<RotationMotion>({0.2f}, Vector3(), self, true), flash},
              startDelay,
              {this,
               [this, onStarted] {
                   // The row is made visible before onStarted is called, so what the caller starts
                   // there can be seen at once.
                   canvasGroup->SetAlpha(1);
                   SetEmittingUnder(GetObject(), true, false);
                   onStarted();
               }},
              {}, {});
}

void MagicCarpetRideRoomCompleteMessage::OnCreate() {
    m_ScoreContainerOrigin = scoreContainerTransform->GetAnchoredPosition();
    m_MessageOrigin = messageTransform->GetAnchoredPosition();
}

float MagicCarpetRideRoomCompleteMessage::CountDuration(int points) {
    // Counts at 1000 points a second for at most 2 s: 500 points take 0.5 s, 5000 take 2 s and 0
    // takes none. The cast matters, as whole number division would turn 500 / 1000 into 0.
    return std::min(float(points) / 1000, 2.0f);
}

void MagicCarpetRideRoomCompleteMessage::SetScoreContainerVisible(bool value) {
    scoreContainerCanvasGroup->SetAlpha(value ? 1 : 0);
}

void MagicCarpetRideRoomCompleteMessage::OffsetScoreContainerPosition(Vector2 offset,
                                                                      float startDelay,
                                                                      float duration) {
    ComponentExtensions::AddMotionBehaviour(
        this,
        MakeMotion<UIPositionMotion>({duration, Back::easeOut, startDelay},
                                     m_ScoreContainerOrigin + offset, scoreContainerTransform),
        "scoreContainerMove");
}

void MagicCarpetRideRoomCompleteMessage::AnimateIn(float startDelay, Action<> onStarted,
                                                   Action<> onComplete) {
    ComponentExtensions::RemoveMotionBehavioursById(this, Transition);
    messageCanvasGroup->SetAlpha(0);
    messageTransform->SetAnchoredPosition(m_MessageOrigin + Vector2(0, -300));
    backgroundImage->SetAlpha(0);
    // onStarted runs once the start delay is over, and Play begins its counts there, while the
    // message is still sliding in.
    PlayGroup(
        this,
        {MakeMotion<AlphaCanvasGroupMotion>({1}, 1, messageCanvasGroup),
         MakeMotion<UIPositionMotion>({0.6f, Back::easeOut}, m_MessageOrigin, messageTransform),
         MakeMotion<AlphaImageMotion>({1}, DimmedBackground, backgroundImage)},
        startDelay, std::move(onStarted), {this, [this, onComplete] {
                                               onAnimateInCompleted();
                                               onComplete();
                                           }});
}

void MagicCarpetRideRoomCompleteMessage::AnimateOut(float startDelay, Action<> onComplete) {
    ComponentExtensions::RemoveMotionBehavioursById(this, Transition);
    SetEmittingUnder(GetObject(), false, false);
    // Taps are refused from the call on, so the start delay before the exit is covered too.
    isInteractionEnabled = false;
    canvasGroup->SetInteractable(false);
    canvasGroup->SetTakesPointer(false);
    PlayGroup(
        this,
        {MakeMotion<AlphaCanvasGroupMotion>({0.3f, Quadratic::easeOut, 0.1f}, 0,
                                            messageCanvasGroup),
         MakeMotion<UIPositionMotion>({0.4f, Back::easeIn}, m_MessageOrigin, messageTransform),
         MakeMotion<AlphaImageMotion>({0.2f}, 0, backgroundImage)},
        startDelay, {}, {this, [this, onComplete] {
                             onAnimateOutCompleted();
                             onComplete();
                         }});
}

void MagicCarpetRideRoomCompleteMessage::Play(int timeBonusScore, int perfectRunBonusScore,
                                              int totalScore, float startDelay) {
    // All rows are hidden and set to 0 first, so a second use of the screen does not flash the
    // scores of the last one.
    perfectRunBonusScoreMessage->SetRowVisible(false);
    totalScoreMessage->SetVisible(false);
    timeBonusScoreMessage->SetVisible(false);
    SetScoreContainerVisible(false);
    perfectRunBonusScoreMessage->SetCurrentValue(0);
    totalScoreMessage->SetCurrentValue(0);
    timeBonusScoreMessage->SetCurrentValue(0);
    const auto begin = [this, timeBonusScore, perfectRunBonusScore, totalScore] {
        ComponentExtensions::DelayCallback(this, 0.3f,
                                           {this, [this] { SetScoreContainerVisible(true); }});
        // A bonus of 0 leaves its row hidden and the container in place. Otherwise the bonus row
        // comes in after 0.2 s, and the other rows become visible when it does.
        if (perfectRunBonusScore != 0) {
            perfectRunBonusScoreMessage->SetRowVisible(true);
            perfectRunBonusScoreMessage->AnimateIn(
                0.2f, {this, [this, perfectRunBonusScore] {
                           // Shifts the other scores to make room for the bonus row as it appears.
                           OffsetScoreContainerPosition({0, -180}, 0, 0.5f);
                           perfectRunBonusScoreMessage->AnimateValueTo(
                               0, perfectRunBonusScore, 0.1f, CountDuration(perfectRunBonusScore));
                           totalScoreMessage->SetVisible(true);
                           timeBonusScoreMessage->SetVisible(true);
                       }});
        } else {
            totalScoreMessage->SetVisible(true);
            timeBonusScoreMessage->SetVisible(true);
        }
        // Starts in both cases and does not wait for the bonus row, whose count runs beside this
        // one.
        CountTimeBonus(timeBonusScore, totalScore);
    };
    AnimateIn(startDelay, {this, begin});
}

void MagicCarpetRideRoomCompleteMessage::CountTimeBonus(int timeBonusScore, int totalScore) {
    // The total waits for the time bonus to finish. With a time bonus of 1500 and a total of 6000,
    // the first count ends at 0.5 + 1.5 = 2 s and the second 0.1 + 2 = 2.1 s later, at 4.1 s; the
    // exit then waits 1 s more.
    timeBonusScoreMessage->AnimateValueTo(0, timeBonusScore, 0.5f, CountDuration(timeBonusScore),
                                          {this, [this, totalScore] {
                                               m_IsCountingTotal = true;
                                               totalScoreMessage->AnimateValueTo(
                                                   0, totalScore, 0.1f, CountDuration(totalScore),
                                                   {this, [this] {
                                                        // Cleared before the exit begins, so a tap after the
                                                        // count has ended has nothing left to finish.
                                                        m_IsCountingTotal = false;
                                                        AnimateOut(1);
                                                    }});
                                           }});
}

// A tap cuts the total's count short. The exit is still started by that count's completion
// callback, not from here.
void MagicCarpetRideRoomCompleteMessage::OnPointerClick(const PointerEvent&) {
    // A tap before the total has begun to count does nothing.
    if (isInteractionEnabled && m_IsCountingTotal)
        totalScoreMessage->ValueToSetCompleted();
}

void MagicCarpetRideRoomProgressInfoMessage::OnCreate() {
    m_MessageOrigin = messageTransform->GetAnchoredPosition();
}

void MagicCarpetRideRoomProgressInfoMessage::SetCharacter(CharacterType type) {
    const auto item =
        std::ranges::find(CharacterPortraitTemplates, type, &CharacterPortraitTemplateItem::type);
    // Checked before the old portrait is removed, so a missing template throws and leaves the
    // present one standing.
    if (item == CharacterPortraitTemplates.end() || !item->Template)
        throw std::runtime_error(
            fmt::format("The room progress has no portrait of rider {}", EnumName(type)));
    // The old portrait must go before the new one is made under the same parent, or this loop
    // would destroy the new one too.
    for (const Ref<SceneObject>& child : characterPortraitTransform->GetChildren())
        Destroy(child);
    Instantiate(item->Template, characterPortraitTransform);
}

void MagicCarpetRideRoomProgressInfoMessage::SetInfoText(const std::string& text) {
    infoTextField->SetText(text);
}

void MagicCarpetRideRoomProgressInfoMessage::ShowRooms(int current, int rooms) {
    // Inactive markers are included, so those hidden by an earlier call with fewer rooms can be
    // shown again.
    const auto markers =
        GetObject()->GetComponentsInChildren<MagicCarpetRideRoomLocationDot>(Search::WithInactive);
    // Spare markers are hidden below, but a room without a marker cannot be shown, so too few is
    // an error.
    if (int(markers.size()) < rooms)
        throw std::runtime_error(fmt::format("The room progress has {} room markers for {} rooms",
                                             markers.size(), rooms));
    // Rooms count from 0. With current 1, rooms 3 and five markers, marker 0 is completed, 1 is
    // current, 2 is next, and 3 and 4 are hidden.
    for (int room = 0; room < int(markers.size()); ++room) {
        const Ref<MagicCarpetRideRoomLocationDot> marker = markers[size_t(room)];
        marker->GetObject()->SetActive(room < rooms);
        if (room < current)
            marker->SetCompleted();
        else if (room == current)
            marker->SetCurrent();
        else
            marker->SetNext();
    }
    // The dots between two markers stand after the first of them in the row.
    int after = -1;
    for (const Ref<SceneObject>& child : markers.front()->GetObject()->GetParent()->GetChildren()) {
        if (child->GetComponent<MagicCarpetRideRoomLocationDot>()) {
            ++after;
            continue;
        }
        const Ref<MagicCarpetRideRoomPathDot> dot =
            child->GetComponent<MagicCarpetRideRoomPathDot>();
        if (!dot)
            continue;
        // With current 1 and rooms 3, the dots after markers 0 and 1 are shown and those after
        // marker 2 are hidden, since no room follows it. The dots after marker 0 are filled, being
        // the path already travelled.
        child->SetActive(after < rooms - 1);
        if (after < current)
            dot->SetFilled();
    }
}

void MagicCarpetRideRoomProgressInfoMessage::AnimateIn(float startDelay, Action<> onComplete) {
    backgroundImage->SetAlpha(0);
    messsageCanvasGroup->SetAlpha(0);
    messageTransform->SetAnchoredPosition(m_MessageOrigin + Vector2(0, -300));
    // The slide is the longest motion at 0.7 s, so the callbacks come after the fades have been
    // done for 0.3 s.
    PlayGroup(
        this,
        {MakeMotion<AlphaCanvasGroupMotion>({0.4f}, 1, messsageCanvasGroup),
         MakeMotion<UIPositionMotion>({0.7f, Back::easeOut}, m_MessageOrigin, messageTransform),
         MakeMotion<AlphaImageMotion>({0.4f}, 1, backgroundImage)},
        startDelay, {}, {this, [this, onComplete] {
                             onComplete();
                             onAnimateInComplete();
                         }});
}

void MagicCarpetRideRoomProgressInfoMessage::AnimateOut(float startDelay, Action<> onComplete) {
    PlayGroup(this,
              {MakeMotion<AlphaCanvasGroupMotion>({0.4f}, 0, messsageCanvasGroup),
               MakeMotion<UIPositionMotion>({0.7f, Back::easeIn},
                                            m_MessageOrigin + Vector2(0, -300), messageTransform),
               MakeMotion<AlphaImageMotion>({0.4f}, 0, backgroundImage)},
              startDelay, {}, {this, [this, onComplete] {
                                   onComplete();
                                   onAnimateOutComplete();
                                   // Destroyed last, after both callbacks have run with the
                                   // message still in place.
                                   Destroy(GetObject());
                               }});
}

}
