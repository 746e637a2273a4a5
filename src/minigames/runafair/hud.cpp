/*
 * Drives the play's on-screen display: the top and bottom bars, the clock, the order counter, and
 * the cards that count in, warn or help. RunAFairHud builds cards from templates, with the title,
 * difficulty menu and objectives under contentTransform and the passing messages under
 * messagesTransform. A countdown or warning card is chained by completion callbacks: it animates
 * in, counts or holds, then goes out through Leave, which destroys it and tells its listeners.
 * Motions run on a MotionManager found on the component's own object, which is what the Pause and
 * Resume methods here stop and restart. Slides are measured from rest positions read in OnCreate,
 * so that must run before anything moves.
 */
#include "minigames/runafair/hud.h"

#include "engine/base/text.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/menus/difficulty_select_menu.h"
#include "minigames/framework/messages/objectives_messages.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/shapes/ui_shapes.h"
#include "minigames/framework/util/game_util.h"
#include "minigames/framework/util/if_present.h"
#include "minigames/runafair/customer_cards.h"
#include "minigames/runafair/game_data.h"
#include "minigames/runafair/game_manager.h"
#include "minigames/runafair/hud_controls.h"
#include "minigames/runafair/story_resolver.h"
#include "minigames/runafair/ui_motions.h"

// These lists name the members by identifier, so renaming a field in its class means renaming it
// here too, odd spellings such as RunAFairTImeBar included. A derived type names its base and
// lists just what it adds, which is why the sale frenzy message has no list of its own.
LUM_DESCRIBE(RunAFair::RunAFairCountdownMessage, Engine::Behaviour,
             Fields(containerTransform, canvasGroup, timeTextField, spinnerObject, timeSpeed,
                    isInteractionEnabled),
             Watched(isAnimatingOut, originPosition), Methods(Pause, Resume))
LUM_DESCRIBE(RunAFair::RunAFairStartGameMessage, RunAFair::RunAFairCountdownMessage,
             Fields(goTextField))
LUM_DESCRIBE(RunAFair::RunAFairSaleFrenzyMessage, RunAFair::RunAFairCountdownMessage)
LUM_DESCRIBE(RunAFair::RunAFairTimeWarningMessage, Engine::Behaviour,
             Fields(containerTransform, canvasGroup, timeTextField, isInteractionEnabled),
             Watched(isAnimatingOut, originPosition), Methods(Pause, Resume))
LUM_DESCRIBE(RunAFair::RunAFairCardPrompt, Engine::Behaviour,
             Fields(containerTransform, canvasGroup), Watched(position), Methods(Pause, Resume))
LUM_DESCRIBE(RunAFair::RunAFairTimeAlertPrompt, RunAFair::RunAFairCardPrompt,
             Fields(shakeSpeed, shakeAmount))
LUM_DESCRIBE(RunAFair::RunAFairOnWayToStorePrompt, RunAFair::RunAFairCardPrompt,
             Fields(bounceSpeed, bounceAmount))
LUM_DESCRIBE(RunAFair::RunAFairClock, Engine::Behaviour, Fields(numTextField, canvasGroup))
LUM_DESCRIBE(RunAFair::RunAFairCompletedOrdersInfo, Engine::Behaviour,
             Fields(numTextField, contentTransform, currentTransform), Methods(Pause, Resume))
LUM_DESCRIBE(RunAFair::RunAFairTImeBar, Engine::Behaviour, Fields(barShape, targetValue),
             Watched(currentValue))
LUM_DESCRIBE(RunAFair::RunAFairSpinner, Engine::Behaviour, Fields(spinSpeed, currentTransform))
LUM_DESCRIBE(RunAFair::RunAFairHud, Engine::Behaviour,
             Fields(TitleScreenTemplate, ObjectivesInfoMessageTemplate,
                    DifficultySelectMenuTemplate, StartGameMessageTemplate,
                    TouchControlsHelpMessageTemplate, BookWaitMessageTemplate,
                    SaleFrenzyMessageTemplate, HelpMessageTemplate, TimeWarningMessageTemplate,
                    clock, completedOrdersInfo, customerStatusContainer, playerControls,
                    topContentsTransform, bottomContentsTransform, topContentsCanvasGroup,
                    bottomContentsCanvasGroup, messagesTransform, contentTransform),
             Watched(topContentOriginPosition, bottomContentOriginPosition),
             Methods(OnEventOptionsPress, Pause, Resume))

namespace RunAFair {

using namespace Dudu;
using namespace UiMotions;

namespace {

// The two bars share these timings. The delay comes on top of the startDelay given to AnimateIn,
// so a call with 1 has the bars at rest after 1 + 0.2 + 0.5 = 1.7 seconds.
constexpr float BarSlideTime = 0.5f;
constexpr float BarSlideDelay = 0.2f;
// The starting shape of a countdown card: stretched more in width than in height, then settling to
// scale 1.
constexpr Vector3 CountInScale{1.8f, 1.3f, 1};
constexpr float CountInTiltMin = 8;
constexpr float CountInTiltMax = 12;
// Extra time for the first number, which would otherwise change while the eye is still on the
// card's arrival.
constexpr float CountStepDelay = 0.5f;
constexpr float LastCountTime = 0.5f;
constexpr float CountOutScale = 0.2f;
constexpr float CountOutTime = 0.35f;
// Wide and flat. The warning card unfolds from this scale on its way in and folds back to it on
// its way out.
constexpr Vector3 WarningSquash{2, 0.5f, 1};
// Both distances are measured from the card's rest position: it enters from 200 to the left and
// leaves 600 to the right, so it crosses the screen in one direction.
constexpr float WarningInFrom = 200;
constexpr float WarningOutTo = 600;
constexpr float PromptSmall = 0.2f;
constexpr float BounceTiltMin = 5;
constexpr float BounceTiltMax = 10;

// The manager belongs to the object, not to the component, so components on the same object share
// one. Clearing it drops the motions of them all.
Ref<MotionManager> HudMotionsOf(Component& component) {
    return component.GetOrAddComponent<MotionManager>();
}

/// A message's way out: it says when it starts, and once it is out it is gone before the
/// caller's action and its own are told.
template <class Message>
void Leave(Message& message, const std::shared_ptr<GroupMotion>& group, float startDelay,
           Action<> onComplete) {
    // The callbacks below outlive this call, so they hold a Ref to the message instead of the
    // reference parameter.
    const Ref<Message> leaving(&message);
    // The delay is the time the message still stays up; its owner has already marked it as leaving
    // by now.
    group->startDelay = startDelay;
    group->onStart = {leaving, [leaving] { leaving->onAnimatedOutStarted(); }};
    // The message's own action is copied out first because it is a field of the object about to be
    // destroyed. Neither action may expect the message to be there still.
    group->onComplete = {leaving, [leaving, onComplete] {
                             const Action<> completed = leaving->onAnimateOutCompleted;
                             Destroy(leaving->GetObject());
                             onComplete();
                             completed();
                         }};
    HudMotionsOf(message)->Add(group);
}

// Picks the size and the direction apart, so the tilt is never close to level: limits of 8 and 12
// give 8 to 12 degrees one way or the other, and nothing between -8 and 8.
float RandomTilt(float least, float most) {
    return Random::Range(least, most) * (Random::Value() < 0.5f ? -1.f : 1.f);
}

}

void RunAFairCountdownMessage::OnCreate() {
    // A template without a separate container animates the message's own object.
    if (!containerTransform)
        containerTransform = GetObject();
    originPosition = OriginOf(containerTransform);
}

Ref<MotionManager> RunAFairCountdownMessage::Motions() {
    return HudMotionsOf(*this);
}

// The hidden, stretched and tilted pose is set at once and not when the group starts, so nothing
// shows during startDelay. The group completes with its longest part, the 0.8 second scale, and
// that is when the count may begin.
void RunAFairCountdownMessage::AnimateIn(float startDelay, Action<> onComplete) {
    IfPresent::SetAlpha(canvasGroup, 0);
    containerTransform->SetLocalScale(CountInScale);
    containerTransform->SetLocalEulerAngles({0, 0, RandomTilt(CountInTiltMin, CountInTiltMax)});
    const auto group = MakeGroup({
        MakeMotion<ScaleMotion>({0.8f, Elastic::easeOut}, 1.f, containerTransform),
        MakeMotion<RotationMotion>({0.6f}, Vector3(), containerTransform, true),
        FadeTo(canvasGroup, 1, {0.4f}),
    });
    group->startDelay = startDelay;
    group->onComplete = std::move(onComplete);
    Motions()->Add(group);
}

// Counts with a single repeating timer. With CountFrom at 3 and timeSpeed at 1, the text reads 3,
// then 2, then 1 as passes end; the third repeat brings m_Count to 0, shows the final state and
// leaves a last pass of 0.5 seconds before onComplete.
void RunAFairCountdownMessage::StartCountDown(float startDelay, Action<> onComplete) {
    m_Count = CountFrom;
    if (timeTextField)
        timeTextField->SetText(std::to_string(m_Count));
    IfPresent::SetActive(spinnerObject, true);
    const auto timer = std::make_shared<DelayMotion>();
    timer->duration = 1;
    timer->startDelay = startDelay + CountStepDelay;
    // timeSpeed sets the pace of the numbers; the last pass is put back to normal speed below.
    timer->deltaSpeed = timeSpeed;
    timer->repeatTotal = CountFrom;
    // The timer owns this callback, so holding the timer strongly in it would form a cycle that
    // never frees it. The weak pointer is locked for the length of the call.
    timer->onRepeat = {this, [this, step = std::weak_ptr(timer)] {
                           const auto motion = step.lock();
                           if (!motion)
                               return;
                           // The start delay belongs to the first number alone and must not be
                           // added again before the later ones.
                           motion->startDelay = 0;
                           if (--m_Count > 0) {
                               if (timeTextField)
                                   timeTextField->SetText(std::to_string(m_Count));
                               return;
                           }
                           // No 0 is ever written: the final state replaces the number.
                           ShowFinalCount();
                           // The closing half second should last the same whatever timeSpeed the
                           // template has.
                           motion->deltaSpeed = 1;
                           motion->duration = LastCountTime;
                       }};
    timer->onComplete = std::move(onComplete);
    Motions()->Add(timer);
}

// Reached both when the count ends and from AnimateOut, so it can run twice for one card. It just
// sets states, so the second run changes nothing.
void RunAFairCountdownMessage::ShowFinalCount() {
    IfPresent::SetActive(spinnerObject, false);
    if (timeTextField)
        timeTextField->SetEnabled(false);
}

// Keeps the base step, which hides the number and the spinner, and puts the go text in their
// place.
void RunAFairStartGameMessage::ShowFinalCount() {
    RunAFairCountdownMessage::ShowFinalCount();
    IfPresent::SetActive(goTextField, true);
}

// May be asked for by the finished count or by a skip. The first call wins and later ones return
// without calling their onComplete.
void RunAFairCountdownMessage::AnimateOut(float startDelay, Action<> onComplete) {
    if (isAnimatingOut)
        return;
    isAnimatingOut = true;
    // Input stops now, even if startDelay keeps the card on screen for a while longer.
    IfPresent::StopTakingInput(canvasGroup);
    // A skip can come in the middle of the count, so the card is brought to its final state before
    // it leaves.
    ShowFinalCount();
    // Drops an entrance or a count still under way, which would otherwise keep scaling the card or
    // changing its text. When the count has run out, this is called from within that timer's own
    // completion.
    Motions()->Clear();
    // The card shrinks and spins away; a veil over the screen behind it fades as it goes, since
    // shrinking the whole message would draw the veil as a box closing on the screen's middle.
    const auto group = MakeGroup({
        MakeMotion<ScaleMotion>({CountOutTime, Back::easeIn}, CountOutScale, containerTransform),
        MakeMotion<RotationMotion>({CountOutTime}, Vector3(0, 0, 360), containerTransform, true),
    });
    if (const Ref<Image> veil = GetComponent<Image>())
        group->Add(MakeMotion<AlphaImageMotion>({CountOutTime}, 0.0f, Ref<Graphic>(veil)));
    Leave(*this, group, startDelay, std::move(onComplete));
}

// Works during the entrance as well as the count. Interaction is switched off first so that
// another key or click does not get this far.
void RunAFairCountdownMessage::Skip() {
    isInteractionEnabled = false;
    AnimateOut(0, {});
}

void RunAFairCountdownMessage::OnFrame() {
    if (m_IsPaused || !isInteractionEnabled)
        return;
    if (Input::WasPressed(Key::Space) || Input::WasPressed(Key::KeypadEnter) ||
        Input::WasPressed(Key::Return))
        Skip();
}

void RunAFairCountdownMessage::OnPointerClick(const PointerEvent&) {
    if (isInteractionEnabled && !m_IsPaused)
        Skip();
}

// The flag holds back keys and clicks, the manager holds back the animation and the count; a
// paused card needs both.
void RunAFairCountdownMessage::Pause() {
    m_IsPaused = true;
    Motions()->Pause();
}

void RunAFairCountdownMessage::Resume() {
    m_IsPaused = false;
    Motions()->Resume();
}

void RunAFairTimeWarningMessage::OnCreate() {
    if (!containerTransform)
        containerTransform = GetObject();
    originPosition = OriginOf(containerTransform);
}

Ref<MotionManager> RunAFairTimeWarningMessage::Motions() {
    return HudMotionsOf(*this);
}

void RunAFairTimeWarningMessage::SetTimeText(std::string text) {
    if (timeTextField)
        timeTextField->SetText(std::move(text));
}

// The card starts 200 left of its rest position, squashed and transparent. The parts overlap, and
// the entrance is complete when the fade ends at 0.4 seconds, after the slide at 0.25 and the
// scale at 0.3.
void RunAFairTimeWarningMessage::AnimateIn(float startDelay, Action<> onComplete) {
    IfPresent::SetAlpha(canvasGroup, 0);
    containerTransform->SetLocalScale(WarningSquash);
    const Vector2 origin = originPosition.XY();
    PlaceAnchored(containerTransform, origin - Vector2(WarningInFrom, 0));
    const auto group = MakeGroup({
        SlideTo(containerTransform, origin, {0.25f, Back::easeOut}),
        MakeMotion<ScaleMotion>({.duration = 0.2f, .ease = Elastic::easeOut, .startDelay = 0.1f},
                                1.f, containerTransform),
        FadeTo(canvasGroup, 1, {0.4f}),
    });
    group->startDelay = startDelay;
    group->onComplete = std::move(onComplete);
    Motions()->Add(group);
}

// A startDelay here is the time the card stays readable. isAnimatingOut is already set during that
// wait, so a second call cannot bring the exit forward.
void RunAFairTimeWarningMessage::AnimateOut(float startDelay, Action<> onComplete) {
    if (isAnimatingOut)
        return;
    isAnimatingOut = true;
    IfPresent::StopTakingInput(canvasGroup);
    Motions()->Clear();
    // The parts are timed to finish together at 0.3 seconds: the scale waits 0.1 and takes 0.2,
    // the fade waits 0.15 and takes 0.15. The card keeps its full opacity for the first half of
    // the slide.
    const auto group = MakeGroup({
        SlideTo(containerTransform, originPosition.XY() + Vector2(WarningOutTo, 0),
                {0.3f, Back::easeIn}),
        MakeMotion<ScaleMotion>({.duration = 0.2f, .ease = Back::easeIn, .startDelay = 0.1f},
                                WarningSquash, containerTransform),
        FadeTo(canvasGroup, 0, {.duration = 0.15f, .startDelay = 0.15f}),
    });
    Leave(*this, group, startDelay, std::move(onComplete));
}

void RunAFairTimeWarningMessage::Pause() {
    Motions()->Pause();
}

void RunAFairTimeWarningMessage::Resume() {
    Motions()->Resume();
}

Ref<MotionManager> RunAFairCardPrompt::Motions() {
    return HudMotionsOf(*this);
}

// Unlike the messages, a prompt is reused: AnimateOut deactivates its object and this wakes it
// again. The tilt left by an earlier wobble is cleared so that it grows upright.
void RunAFairCardPrompt::AnimateIn(float startDelay) {
    m_IsWobbling = false;
    GetObject()->SetActive(true);
    IfPresent::SetAlpha(canvasGroup, 0);
    if (containerTransform)
        containerTransform->SetLocalRotation({});
    GetObject()->SetLocalScale(Vector3::One * PromptSmall);
    // The growth scales the prompt's own object, while the wobble works on containerTransform, and
    // it waits until the growth is done.
    const auto grow = MakeMotion<ScaleMotion>(
        {.duration = 0.2f, .ease = Elastic::easeOut, .startDelay = startDelay}, 1.f, GetObject());
    grow->onComplete = {this, [this] {
                            IfPresent::SetAlpha(canvasGroup, 1);
                            m_IsWobbling = true;
                        }};
    Motions()->Add(grow);
}

// The object is deactivated when the shrink has finished, not before, so that the motion can be
// seen through.
void RunAFairCardPrompt::AnimateOut() {
    const auto shrink = MakeMotion<ScaleMotion>({0.2f, Back::easeIn}, PromptSmall, GetObject());
    shrink->onComplete = {this, [this] {
                              IfPresent::SetAlpha(canvasGroup, 0);
                              GetObject()->SetActive(false);
                          }};
    Motions()->Add(shrink);
}

void RunAFairCardPrompt::OnFrame() {
    if (m_IsPaused || !m_IsWobbling || !containerTransform)
        return;
    // position is the phase of the wobble in radians. It is advanced by frame time, so the pace
    // does not depend on the frame rate, and it carries on from its old value when the prompt is
    // shown again.
    position += WobbleSpeed() * Time::Delta();
    Wobble();
}

void RunAFairCardPrompt::Pause() {
    m_IsPaused = true;
    Motions()->Pause();
}

void RunAFairCardPrompt::Resume() {
    m_IsPaused = false;
    Motions()->Resume();
}

// Swings between plus and minus shakeAmount degrees: with 10, a position of 0 gives 10 and a
// position of pi gives -10.
void RunAFairTimeAlertPrompt::Wobble() {
    containerTransform->SetLocalEulerAngles({0, 0, std::cos(position) * shakeAmount});
}

// Pulses around the normal size: with a bounceAmount of 0.1 the scale runs between 0.9 and 1.1.
// Depth stays at 1.
void RunAFairOnWayToStorePrompt::Wobble() {
    const float scale = 1 + std::cos(position) * bounceAmount;
    containerTransform->SetLocalScale({scale, scale, 1});
}

std::string RunAFairClock::TextOf(float seconds) {
    return std::to_string(int(std::ceil(std::max(seconds, 0.f))));
}

void RunAFairClock::SetCurrentValue(float seconds) {
    if (numTextField)
        numTextField->SetText(TextOf(seconds));
}

void RunAFairClock::ResetToStart() {
    SetCurrentValue(0);
    IfPresent::SetAlpha(canvasGroup, 1);
}

// Works by opacity alone; the clock's object stays active and its text can still be set while
// hidden.
void RunAFairClock::SetVisible(bool value) {
    IfPresent::SetAlpha(canvasGroup, value ? 1 : 0);
}

Ref<MotionManager> RunAFairCompletedOrdersInfo::Motions() {
    return HudMotionsOf(*this);
}

void RunAFairCompletedOrdersInfo::SetCurrentValue(int value) {
    if (numTextField)
        numTextField->SetText(std::to_string(value));
}

// Tilts the content and lets it swing level while the counter bounces in scale. Without a
// contentTransform both motions act on the counter itself.
void RunAFairCompletedOrdersInfo::PlayBounce() {
    const Ref<SceneObject> counter = currentTransform ? currentTransform : GetObject();
    const Ref<SceneObject> content = contentTransform ? contentTransform : counter;
    // Orders can be completed in quick succession. The running bounce is dropped and the scale put
    // back to 1, so that a bounce cut off halfway does not leave its size to the next one.
    Motions()->Clear();
    counter->SetLocalScale(Vector3::One);
    content->SetLocalEulerAngles({0, 0, RandomTilt(BounceTiltMin, BounceTiltMax)});
    Motions()->Add(MakeGroup({
        MakeMotion<RotationMotion>({0.3f}, Vector3(), content, true),
        MotionUtil::ScaleBounce(0.2f, 0.15f, 0.1f, counter),
    }));
}

void RunAFairCompletedOrdersInfo::Pause() {
    Motions()->Pause();
}

void RunAFairCompletedOrdersInfo::Resume() {
    Motions()->Resume();
}

void RunAFairTImeBar::OnCreate() {
    if (!barShape)
        return;
    // Equal angles make an empty arc, which matches a value of 0 in OnFrame.
    barShape->startAngle = 360;
    barShape->endAngle = 360;
    barShape->MarkMeshDirty();
}

void RunAFairTImeBar::OnFrame() {
    // Closes a share of the remaining gap each frame, so the bar moves fast at first and then
    // eases towards targetValue. If Follow times the frame time is 0.1, a bar going from 0 to 1
    // passes 0.1 and then 0.19.
    currentValue = Math::Lerp(currentValue, targetValue, Follow * Time::Delta());
    if (!barShape)
        return;
    // The arc runs from this angle up to the fixed 360: a value of 0.25 gives 270, a quarter of
    // the circle, and a value of 1 gives 0, the whole of it.
    barShape->endAngle = (1 - currentValue) * 360;
    barShape->MarkMeshDirty();
}

// Adds to the present angle, so the spin carries on from whatever pose the object has.
void RunAFairSpinner::OnFrame() {
    const Ref<SceneObject> spun = currentTransform ? currentTransform : GetObject();
    spun->SetLocalEulerAngles(spun->GetLocalEulerAngles() +
                              Vector3(0, 0, spinSpeed * Time::Delta()));
}

// Read once, before any slide. SetAnimatedOut moves the bars, so reading the positions later could
// take a hidden place for the rest position.
void RunAFairHud::OnCreate() {
    topContentOriginPosition = OriginOf(topContentsTransform);
    bottomContentOriginPosition = OriginOf(bottomContentsTransform);
}

void RunAFairHud::OnStart() {
    const Ref<RunAFairGameManager> manager = RunAFairGameManager::Instance();
    // With no game manager the touch controls are hidden.
    SetControlsVisible(manager && manager->isTouchEnabled);
}

Ref<MotionManager> RunAFairHud::Motions() {
    return HudMotionsOf(*this);
}

void RunAFairHud::SetControlsVisible(bool value) {
    if (playerControls)
        playerControls->SetVisible(value);
}

// Puts the bars BarDrop beyond their rest positions, the bottom one down and the top one up. The
// places are worked out from the stored origins, so repeated calls do not push the bars further
// away.
void RunAFairHud::SetAnimatedOut() {
    PlaceAnchored(bottomContentsTransform, bottomContentOriginPosition.XY() - Vector2(0, BarDrop));
    PlaceAnchored(topContentsTransform, topContentOriginPosition.XY() + Vector2(0, BarDrop));
    Motions()->Clear();
}

void RunAFairHud::AnimateIn(float startDelay) {
    // Must come before the new slides are added, since it clears the motion manager and would drop
    // them.
    SetAnimatedOut();
    IfPresent::SetAlpha(topContentsCanvasGroup, 0);
    IfPresent::SetAlpha(bottomContentsCanvasGroup, 0);
    const MotionPtr bottom = SlideTo(
        bottomContentsTransform, bottomContentOriginPosition.XY(),
        {.duration = BarSlideTime, .ease = Quadratic::easeOut, .startDelay = BarSlideDelay});
    // Opacity comes back when the slide starts, so the bars do not sit visibly at their displaced
    // positions during the delays.
    bottom->onStart = {this, [this] { IfPresent::SetAlpha(bottomContentsCanvasGroup, 1); }};
    const MotionPtr top =
        SlideTo(topContentsTransform, topContentOriginPosition.XY(),
                {.duration = BarSlideTime, .ease = Back::easeOut, .startDelay = BarSlideDelay});
    top->onStart = {this, [this] { IfPresent::SetAlpha(topContentsCanvasGroup, 1); }};
    const auto group = MakeGroup({bottom, top});
    group->startDelay = startDelay;
    Motions()->Add(group);
}

void RunAFairHud::ResetToStart() {
    if (clock)
        clock->ResetToStart();
    if (completedOrdersInfo)
        completedOrdersInfo->ResetToStart();
    if (customerStatusContainer)
        customerStatusContainer->ResetToStart();
}

// Removes the cards at once, without their AnimateOut.
void RunAFairHud::ClearMessages() {
    if (messagesTransform)
        messagesTransform->DestroyChildren();
}

// Takes away the title, the difficulty menu and the objectives card; messages live under the other
// parent and stay.
void RunAFairHud::ClearContent() {
    if (contentTransform)
        contentTransform->DestroyChildren();
}

void RunAFairHud::ShowTitleScreen(float startDelay, Action<> onAnimateOutStarted,
                                  Action<> onAnimateOutCompleted) {
    const auto title = Instantiate<RunAFairTitleScreen>(TitleScreenTemplate, contentTransform);
    // The actions are in place before the entrance begins, so an early close still finds them.
    title->onAmimateOutStarted = std::move(onAnimateOutStarted);
    title->onClosed = std::move(onAnimateOutCompleted);
    title->AnimateIn(startDelay, {});
}

Ref<RunAFairBookWaitMessage> RunAFairHud::ShowBookWaitMessage(BookType bookType, float startDelay,
                                                              Action<> onComplete) {
    const auto message =
        Instantiate<RunAFairBookWaitMessage>(BookWaitMessageTemplate, messagesTransform);
    message->SetContent(bookType);
    message->AnimateIn(startDelay, std::move(onComplete));
    return message;
}

Ref<RunAFairTouchControlsHelpMessage> RunAFairHud::ShowTouchControlsHelpMessage(float startDelay) {
    const auto message = Instantiate<RunAFairTouchControlsHelpMessage>(
        TouchControlsHelpMessageTemplate, messagesTransform);
    message->AnimateIn(startDelay, {});
    return message;
}

// Runs a card through entrance, count and exit, each step started by the completion of the one
// before. The template is defined in this file, so the two callers below are where it can be
// instantiated.
template <class Message>
Ref<Message> RunAFairHud::ShowCountdown(const Ref<Template>& from, float startDelay,
                                        Action<> onAnimateOutStarted,
                                        Action<> onAnimateOutCompleted) {
    const auto message = Instantiate<Message>(from, messagesTransform);
    message->onAnimatedOutStarted = std::move(onAnimateOutStarted);
    message->onAnimateOutCompleted = std::move(onAnimateOutCompleted);
    message->AnimateIn(startDelay, {message, [message] {
                                        message->StartCountDown(0, {message, [message] {
                                                                        message->AnimateOut(0, {});
                                                                    }});
                                    }});
    return message;
}

Ref<RunAFairStartGameMessage> RunAFairHud::ShowStartMessage(float startDelay,
                                                            Action<> onAnimateOutStarted,
                                                            Action<> onAnimateOutCompleted) {
    return ShowCountdown<RunAFairStartGameMessage>(StartGameMessageTemplate, startDelay,
                                                   std::move(onAnimateOutStarted),
                                                   std::move(onAnimateOutCompleted));
}

Ref<RunAFairSaleFrenzyMessage> RunAFairHud::ShowSaleFrenzyMessage(float startDelay,
                                                                  Action<> onAnimateOutStarted,
                                                                  Action<> onAnimateOutCompleted) {
    return ShowCountdown<RunAFairSaleFrenzyMessage>(SaleFrenzyMessageTemplate, startDelay,
                                                    std::move(onAnimateOutStarted),
                                                    std::move(onAnimateOutCompleted));
}

Ref<RunAFairTimeWarningMessage>
RunAFairHud::ShowTimeWarningMessage(float startDelay, float showTime, Action<> onAnimateOutStarted,
                                    Action<> onAnimateOutCompleted) {
    // showTime starts after the entrance. With no startDelay and a showTime of 3, the card takes
    // about 0.4 + 3 + 0.3 = 3.7 seconds from first sight to gone.
    const auto message =
        Instantiate<RunAFairTimeWarningMessage>(TimeWarningMessageTemplate, messagesTransform);
    message->onAnimatedOutStarted = std::move(onAnimateOutStarted);
    message->onAnimateOutCompleted = std::move(onAnimateOutCompleted);
    message->AnimateIn(startDelay,
                       {message, [message, showTime] { message->AnimateOut(showTime, {}); }});
    return message;
}

Ref<RunAFairHelpMessage> RunAFairHud::ShowHelpMessage(std::string label, float startDelay,
                                                      float duration, bool isInteractionEnabled,
                                                      bool animateOutEnabled,
                                                      Action<> onAnimateInComplete,
                                                      Action<> onClosed) {
    const auto message = Instantiate<RunAFairHelpMessage>(HelpMessageTemplate, messagesTransform);
    message->isInteractionEnabled = isInteractionEnabled;
    message->SetLabelText(std::move(label));
    // Wraps the caller's action so that the timed exit is arranged first and the caller is told
    // second. When animateOutEnabled is false, duration has no effect and this does not close the
    // message.
    message->onAnimateInComplete = {message,
                                    [message, duration, animateOutEnabled, onAnimateInComplete] {
                                        if (animateOutEnabled)
                                            message->AnimateOut(duration);
                                        if (onAnimateInComplete)
                                            onAnimateInComplete();
                                    }};
    message->onAnimateOutComplete = std::move(onClosed);
    message->AnimateIn(startDelay);
    return message;
}

// Takes the level and the difficulty from the manager, which must exist, so a new choice has to be
// stored there before this is called.
void RunAFairHud::RefreshObjectives(ObjectivesRequirementInfoMessage& message) {
    const RunAFairGameManager& manager = *RunAFairGameManager::Instance();
    message.SetValueText(RunAFairUtils::GetObjectiveText(*manager.gameData, manager.currentLevel,
                                                         manager.currentDifficulty));
    message.SetDifficultyText(DifficultyCaption(manager.currentDifficulty));
    message.SetMedal(manager.currentDifficulty);
}

Ref<ObjectivesRequirementInfoMessage> RunAFairHud::ShowObjectivesInfoMessage(float startDelay) {
    const auto message = Instantiate<ObjectivesRequirementInfoMessage>(
        ObjectivesInfoMessageTemplate, contentTransform);
    message->SetInfoText(SharedStrings::OBJECTIVES_INFO);
    RefreshObjectives(*message);
    // Filling the card for the first time is not a change, so FlashIfChanged should have nothing
    // to flash until another difficulty is picked.
    message->hasChanged = false;
    message->AnimateIn(startDelay);
    return message;
}

// Opens the menu with the objectives card, which follows the highlighted difficulty and leaves
// together with the menu. Choosing updates the manager's level straight away; the choice is
// written to the player record when next is pressed.
Ref<DifficultySelectMenu> RunAFairHud::ShowDifficultySelectMenu(float startDelay,
                                                                Action<DifficultyOption> onNext,
                                                                Action<> onBack) {
    RunAFairGameManager& manager = *RunAFairGameManager::Instance();
    const auto menu =
        Instantiate<DifficultySelectMenu>(DifficultySelectMenuTemplate, contentTransform);
    const RunAFairPlayerData player = RunAFairUtils::GetPlayer();
    // Each difficulty has its own level: the count of all enabled levels would leave every
    // difficulty short of complete.
    menu->SetPassedLevels(player, 0, [&manager](DifficultyOption difficulty) {
        return manager.gameData->GetEnabledLevelsCount(difficulty);
    });
    const auto objectives = ShowObjectivesInfoMessage(ObjectivesDelay);
    objectives->SetToFront();
    menu->AnimateOutWith(objectives);
    menu->SetSelectedValueOrEasy(player);
    // Assigned after the initial selection, so that selection does not reach this handler.
    menu->onSelected = {this, [objectives](DifficultyOption chosen) {
                            RunAFairGameManager::Instance()->SelectLevelForDifficulty(chosen);
                            // The card may have been destroyed by the time a choice is made; the
                            // level has been selected by then in either case.
                            if (!objectives)
                                return;
                            RefreshObjectives(*objectives);
                            objectives->FlashIfChanged();
                        }};
    menu->onBack = std::move(onBack);
    menu->onNext = {this, [menu, onNext] {
                        RunAFairGameManager& game = *RunAFairGameManager::Instance();
                        // Selects again because the player may press next without having touched
                        // the preselected difficulty.
                        game.SelectLevelForDifficulty(menu->selectedValue);
                        // The record is read afresh and not taken from the copy made when the menu
                        // opened, so a change saved in between is not overwritten. Saving comes
                        // before onNext, which can then rely on the stored choice.
                        RunAFairPlayerData record = RunAFairUtils::GetPlayer();
                        record.selectedDifficulty = menu->selectedValue;
                        RunAFairUtils::SavePlayer(record);
                        if (onNext)
                            onNext(menu->selectedValue);
                    }};
    menu->AnimateIn(startDelay);
    return menu;
}

void RunAFairHud::OnEventOptionsPress() {
    if (const Ref<RunAFairGameManager> manager = RunAFairGameManager::Instance())
        manager->ShowOptionsMenu();
}

void RunAFairHud::Pause() {
    Motions()->Pause();
}

void RunAFairHud::Resume() {
    Motions()->Resume();
}

}
