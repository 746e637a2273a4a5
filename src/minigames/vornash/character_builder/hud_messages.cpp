/*
 * Moves the pieces of the HUD: help messages that drop in and lift away, the machine's info panel,
 * messages closed by a button, and the two progress panels. Those that slide read their resting
 * place in `OnCreate`, and later motions are measured from it, so `OnCreate` has to run before
 * anything moves them. Timed motions go through a `MotionManager` that is added on first use.
 * Thrown pieces instead get a `How2MakeCanvasRigidBody`, which moves them frame by frame and calls
 * `onCompleted` when its time is up; the listener then destroys the message or puts the panel
 * back.
 */
#include "minigames/vornash/character_builder/hud_messages.h"

#include "engine/animation/animator/animator.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/audio/sound_chance.h"
#include "minigames/framework/motion/container_motions.h"
#include "minigames/framework/motion/motion_manager.h"
#include "minigames/framework/motion/property_motions.h"
#include "minigames/framework/util/if_present.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE(Vornash::How2Make::How2MakeCanvasRigidBody, Engine::Behaviour,
             Fields(gravity, velocity, angularVelocity, drag, angularDrag, aliveTime))
LUM_DESCRIBE(Vornash::How2Make::How2MakeHelpMessage, Engine::Behaviour,
             Fields(contentTransform, labelTextField, canvasGroup, isInteractionEnabled))
LUM_DESCRIBE(Vornash::How2Make::How2MakeInteractionHelpMessage, Engine::Behaviour,
             Fields(maxLoopCount), Methods(OnAnimEventOnLoopComplete))
LUM_DESCRIBE(Vornash::How2Make::How2MakeMachineContentMessage, Engine::Behaviour,
             Fields(messageTextField))
LUM_DESCRIBE_RECORD(Vornash::How2Make::CharacterProfileTemplateItem, Fields(type, Template))
LUM_DESCRIBE(Vornash::How2Make::How2MakeMachineCharacterResponseMessage,
             Vornash::How2Make::How2MakeMachineContentMessage,
             Fields(CharacterTemplates, characterContainerTransform))
LUM_DESCRIBE_ENUM(Vornash::How2Make::How2MakeMachineInfoMessage::ContentType, TRY_TO_REMEMBER,
                  THIS_IS_WHAT_YOU_MADE, SHOULD_LOOK_LIKE, CHARACTER_RESPONSE_MESSAGE, ITS_PERFECT)
LUM_DESCRIBE_RECORD(Vornash::How2Make::How2MakeMachineInfoMessage::MessageContentTemplateItem,
                    Fields(contentType, Template))
LUM_DESCRIBE(Vornash::How2Make::How2MakeMachineInfoMessage, Engine::Behaviour,
             Fields(ContentTemplates, currentAnimator, contentObject, canvasGroup,
                    messageContainerTransform),
             Methods(OnAnimEventPanelLanded))
LUM_DESCRIBE(Vornash::How2Make::How2MakeNextButtonMessage, Engine::Behaviour,
             Fields(nextButtonObject, canvasGroup, isInteractionEnabled))
LUM_DESCRIBE(Vornash::How2Make::How2MakeReviewCharacterMessage,
             Vornash::How2Make::How2MakeNextButtonMessage)
LUM_DESCRIBE(Vornash::How2Make::How2MakeReviewResultMessage,
             Vornash::How2Make::How2MakeNextButtonMessage, Watched(isShown))
LUM_DESCRIBE(Vornash::How2Make::How2MakeDemoCompleteMessage,
             Vornash::How2Make::How2MakeNextButtonMessage)
LUM_DESCRIBE(Vornash::How2Make::How2MakeResultCharacterMessage,
             Vornash::How2Make::How2MakeNextButtonMessage)
LUM_DESCRIBE(Vornash::How2Make::How2MakeCharactersProgressInfo, Engine::Behaviour,
             Fields(canvasGroup, containerTransform, valueTextField, completedMessageObject))
LUM_DESCRIBE(Vornash::How2Make::How2MakeCharacterBestResultInfo, Engine::Behaviour,
             Fields(canvasGroup, valueTextField, containerTransform, labelString))

namespace Vornash::How2Make {

using namespace Dudu;

namespace {

/// A thrown piece of the interface: its speed, spin and fall, in canvas units and degrees.
constexpr float ThrowSpeedMin = 40 * 300;
// With the minimum of 12000, a throw starts at 12000 to 15000 units a second. At 60 frames a
// second that is 200 to 250 units in the first frame.
constexpr float ThrowSpeedMax = 50 * 300;
// Used as a speed in units per second: at 60 frames a second it takes 90 units off the height each
// frame.
constexpr float ThrowGravity = 5400;
// A factor applied once per frame, not per second. After 60 frames about 30% of the spin is left.
constexpr float ThrowAngularDrag = 0.98f;
/// How far above its place a help message waits and leaves to.
constexpr float HelpLift = 200;
/// How far right the progress panels wait.
constexpr float PanelSlide = 700;
// How far right of its place the container of the "completed" message starts.
constexpr float CompleteMessageSlide = 600;

// Passes a missing object on as an empty rect, so that the helpers below work with optional parts
// of a layout.
Ref<RectTransform> MessageRectOf(const Ref<SceneObject>& object) {
    return object ? object->GetComponent<RectTransform>() : Ref<RectTransform>();
}

// Gives zero when there is no object or no rect, which makes zero the resting place of a message
// without a container.
Vector2 AnchoredOf(const Ref<SceneObject>& object) {
    const Ref<RectTransform> rect = MessageRectOf(object);
    return rect ? rect->GetAnchoredPosition() : Vector2();
}

void SetAnchored(const Ref<SceneObject>& object, Vector2 position) {
    if (const Ref<RectTransform> rect = MessageRectOf(object))
        rect->SetAnchoredPosition(position);
}

MotionPtr SlideTo(const Ref<SceneObject>& object, Vector2 position, MotionTiming timing) {
    if (const Ref<RectTransform> rect = MessageRectOf(object))
        return MakeMotion<AnchoredPositionMotion>(timing, position, rect);
    return MakeDelay(timing.startDelay + timing.duration);
}

/// "1234.5" as "1,234.5".
std::string WithGroupSeparators(std::string number) {
    // Expects plain digits with an optional leading minus and decimal point. The sign is left out
    // of the digit count, so "-123.4" does not become "-,123.4".
    const size_t point = number.find('.');
    const size_t digitsStart = number.starts_with('-') ? 1 : 0;
    // Works from the point to the left, so an insertion never shifts the positions still to come.
    // For "-1234567.8", `at` starts at 8, commas go in at 5 and then at 2, and the loop ends with
    // "-1,234,567.8".
    for (size_t at = point == std::string::npos ? number.size() : point; at > digitsStart + 3;) {
        at -= 3;
        number.insert(at, ",");
    }
    return number;
}

}

// Adds the body and gives it its start values; the caller must set `onCompleted` on the result to
// end the flight. `drag` and `aliveTime` are not set here and keep the values the body was created
// with.
Ref<How2MakeCanvasRigidBody> How2MakeCanvasRigidBody::Throw(Ref<SceneObject> object, float degrees,
                                                            float speed, float spin) {
    const Ref<How2MakeCanvasRigidBody> body = object->AddComponent<How2MakeCanvasRigidBody>();
    // The angle is measured from straight up, and positive values lean left. For 30 degrees the
    // direction is 120, so the velocity is -0.5 across and 0.87 up, times the speed.
    const float radians = (degrees + 90) * Math::DegToRad;
    body->velocity = Vector2(std::cos(radians), std::sin(radians)) * speed;
    body->angularVelocity = spin;
    body->angularDrag = ThrowAngularDrag;
    body->gravity = ThrowGravity;
    return body;
}

// Moves and turns the piece first and applies the drag afterwards, so the first frame runs at the
// full speed of the throw. An object without a rect still turns and still completes.
void How2MakeCanvasRigidBody::OnFrame() {
    const float delta = Time::Delta();
    // The pull moves it down at a steady rate; it is not gathered into the velocity.
    if (const Ref<RectTransform> rect = GetComponent<RectTransform>())
        rect->SetAnchoredPosition(rect->GetAnchoredPosition() + velocity * delta -
                                  Vector2(0, gravity * delta));
    const Ref<SceneObject> object = GetObject();
    object->SetLocalEulerAngles(object->GetLocalEulerAngles() +
                                Vector3(0, 0, angularVelocity * delta));
    velocity = velocity * drag;
    angularVelocity *= angularDrag;
    passedTime += delta;
    // Every frame from then on, until whoever listens takes the body away.
    if (passedTime >= aliveTime)
        onCompleted();
}

// Taken before `AnimateIn` lifts the content; read later, it would give the lifted position as the
// resting place.
void How2MakeHelpMessage::OnCreate() {
    m_Origin = AnchoredOf(contentTransform);
}

Ref<MotionManager> How2MakeHelpMessage::Motions() {
    return GetOrAddComponent<MotionManager>();
}

void How2MakeHelpMessage::SetLabelText(std::string text) {
    if (labelTextField)
        labelTextField->SetText(std::move(text));
}

std::string How2MakeHelpMessage::GetLabelText() const {
    return labelTextField ? std::string(labelTextField->GetText()) : std::string();
}

void How2MakeHelpMessage::AnimateIn(float startDelay) {
    // Hidden and lifted at once rather than when the motion starts, so that the message does not
    // show in its place during `startDelay`.
    IfPresent::SetAlpha(canvasGroup, 0);
    SetAnchored(contentTransform, m_Origin + Vector2(0, HelpLift));
    std::vector<MotionPtr> motions{SlideTo(contentTransform, m_Origin, {0.15f, Back::easeOut})};
    if (canvasGroup)
        motions.push_back(MakeMotion<AlphaCanvasGroupMotion>({0.15f}, 1.0f, canvasGroup));
    const auto group = MakeGroup(motions, MotionTarget(Ref<Behaviour>(this)));
    group->startDelay = startDelay;
    // Played when the group starts, so a delayed message stays silent until it is seen.
    group->onStart = {this, [this] { IfPresent::PlayAudio(*this, "show", 0.4f); }};
    group->onComplete = {this, [this] { onAnimateInComplete(); }};
    Motions()->Add(group);
}

// Waits `startDelay`, then lifts and fades the message and destroys it. Just the first call
// counts.
void How2MakeHelpMessage::AnimateOut(float startDelay) {
    // The flag is set when the wait begins, not when it ends. A message already due to leave in 2
    // seconds therefore ignores a later `AnimateOut(0)`, such as the one from a tap.
    if (std::exchange(m_IsLeaving, true))
        return;
    const auto leave = MakeDelay(startDelay);
    leave->onComplete = {
        this, [this] {
            // Input is cut off when the leave really begins, after the wait.
            isInteractionEnabled = false;
            IfPresent::StopTakingInput(canvasGroup);
            std::vector<MotionPtr> motions{
                SlideTo(contentTransform, m_Origin + Vector2(0, HelpLift), {0.3f, Back::easeIn})};
            // The fade waits 0.1 and lasts 0.2 seconds, so it ends together with the 0.3 second
            // slide.
            if (canvasGroup)
                motions.push_back(MakeMotion<AlphaCanvasGroupMotion>(
                    {0.2f, Quadratic::easeOut, 0.1f}, 0.0f, canvasGroup));
            const auto group = MakeGroup(motions, MotionTarget(Ref<Behaviour>(this)));
            group->onComplete = {this, [this] {
                                     // Listeners are told before the object is destroyed, so they
                                     // can still use it.
                                     onAnimateOutComplete();
                                     Destroy(GetObject());
                                 }};
            Motions()->Add(group);
        }};
    Motions()->Add(leave, false);
}

void How2MakeHelpMessage::OnPointerClick(const PointerEvent&) {
    if (isInteractionEnabled)
        AnimateOut(0);
}

void How2MakeHelpMessage::Pause() {
    Motions()->Pause();
}

void How2MakeHelpMessage::Resume() {
    Motions()->Resume();
}

void How2MakeInteractionHelpMessage::OnAnimEventOnLoopComplete() {
    // The count goes up before the comparison, so with a maximum of 3 the message goes at the end
    // of the third loop. A maximum of 0 is not met by a count that starts at 0, and the message
    // then stays.
    if (++loopCount == maxLoopCount)
        Destroy(GetObject());
}

void How2MakeMachineContentMessage::SetMessageText(std::string text) {
    if (messageTextField)
        messageTextField->SetText(std::move(text));
}

// Swaps the portrait and the text. `CharacterTemplates` must have an entry for the character;
// without one it throws after the old portrait is gone and before the text changes.
void How2MakeMachineCharacterResponseMessage::SetData(How2MakeCharacterType characterType,
                                                      std::string message) {
    for (const Ref<SceneObject>& child : characterContainerTransform->GetChildren())
        DestroyNow(child);
    const auto portrait =
        std::ranges::find(CharacterTemplates, characterType, &CharacterProfileTemplateItem::type);
    if (portrait == CharacterTemplates.end())
        throw std::runtime_error(
            fmt::format("The result message has no portrait of {}", EnumName(characterType)));
    Instantiate(portrait->Template, characterContainerTransform);
    SetMessageText(std::move(message));
}

// `Throw` moves the panel to another parent, and the flight changes its position and rotation. All
// four values are kept here so that `PutBack` can restore them.
void How2MakeMachineInfoMessage::OnCreate() {
    m_Parent = GetObject()->GetParent();
    m_SiblingIndex = GetObject()->GetSiblingIndex();
    m_Origin = AnchoredOf(GetObject());
    m_OriginRotation = GetObject()->GetLocalRotation();
}

Ref<MotionManager> How2MakeMachineInfoMessage::Motions() {
    return GetOrAddComponent<MotionManager>();
}

void How2MakeMachineInfoMessage::ResetToStart() {
    IfPresent::SetAlpha(canvasGroup, 0);
    // The field is emptied as the piece is destroyed, so `m_Content` does not go on naming a
    // destroyed object.
    if (m_Content)
        DestroyNow(std::exchange(m_Content, {}));
}

void How2MakeMachineInfoMessage::SetVisible(bool value) {
    IfPresent::SetAlpha(canvasGroup, value ? 1 : 0);
}

// Sets the height at once or grows to it over 0.3 seconds. Without a content rect it does nothing.
void How2MakeMachineInfoMessage::SetContentHeight(float height, bool isAnimated) {
    const Ref<RectTransform> rect = MessageRectOf(contentObject);
    if (!rect)
        return;
    if (!isAnimated) {
        rect->SetHeight(height);
        return;
    }
    auto grow = MakeMotion<NumberMotion>({0.3f});
    grow->id = "content height";
    // Starts from the height the content has now, so a change in mid-growth goes on without a
    // jump: if it stands at 150 on the way to 200 and 300 is asked for, it grows from 150 to 300.
    grow->SetParameters(rect->GetHeight(), height);
    grow->onApply.Add(this, [rect](float value) {
        if (rect)
            rect->SetHeight(value);
    });
    // Takes out a growth still running under this id; otherwise two motions would both write the
    // height.
    Motions()->RemoveById(grow->id);
    Motions()->Add(grow, false);
}

// Replaces the piece shown in the panel and returns the new one for the caller to fill. A type
// without an entry in `ContentTemplates` throws, and by then the old piece is already gone.
Ref<SceneObject> How2MakeMachineInfoMessage::SetMessageContent(ContentType type) {
    if (m_Content)
        DestroyNow(std::exchange(m_Content, {}));
    const auto item =
        std::ranges::find(ContentTemplates, type, &MessageContentTemplateItem::contentType);
    if (item == ContentTemplates.end())
        throw std::runtime_error(
            fmt::format("The machine's info panel has no {} piece", EnumName(type)));
    m_Content = Instantiate(item->Template, messageContainerTransform);
    return m_Content;
}

// Sends the panel flying and brings it back hidden when the flight is over. It is not destroyed,
// because the same panel is used again.
void How2MakeMachineInfoMessage::Throw() {
    const Ref<SceneObject> object = GetObject();
    // Under the root canvas, as the last child, the panel flies in front of its siblings there
    // rather than inside its own container.
    if (const Ref<Canvas> canvas = object->GetComponentInParent<Canvas>())
        object->SetParent(canvas->GetRootCanvas()->GetObject(), true);
    object->SetAsLastSibling();
    // The body now moves the object, so the animator is switched off to keep it from driving the
    // panel during the flight.
    if (currentAnimator)
        currentAnimator->SetEnabled(false);
    const float angle = RandomUtil::GetRangeDirection(20, 30);
    // The spin takes the sign of the angle, so the panel turns toward the side it flies to. An
    // angle of 25 sends it up and to the left, with a positive spin of 570 to 660 degrees a
    // second.
    const auto body = How2MakeCanvasRigidBody::Throw(
        object, angle, RandomUtil::GetRange(ThrowSpeedMin, ThrowSpeedMax),
        (angle < 0 ? -1.0f : 1.0f) * RandomUtil::GetRange(190.0f, 220.0f) * 3);
    body->onCompleted = {this, &How2MakeMachineInfoMessage::PutBack};
}

// Undoes `Throw` with the values from `OnCreate`. The panel is made transparent first, so its jump
// back is not seen.
void How2MakeMachineInfoMessage::PutBack() {
    IfPresent::SetAlpha(canvasGroup, 0);
    const Ref<SceneObject> object = GetObject();
    if (m_Parent)
        object->SetParent(m_Parent, false);
    // Follows the change of parent, because the index and the anchored position both refer to the
    // parent the panel has at that moment.
    object->SetSiblingIndex(m_SiblingIndex);
    SetAnchored(object, m_Origin);
    object->SetLocalRotation(m_OriginRotation);
    if (currentAnimator)
        currentAnimator->SetEnabled(true);
    // The body calls `onCompleted` on each frame once its time is up, so it has to go or the panel
    // would be put back again and again.
    if (const Ref<How2MakeCanvasRigidBody> body = GetComponent<How2MakeCanvasRigidBody>())
        Destroy(body);
}

void How2MakeMachineInfoMessage::PlayShow() {
    if (currentAnimator)
        currentAnimator->SetTrigger("Show");
}

// The animator runs outside the `MotionManager`, so it is stopped separately. Speed 0 holds the
// current pose.
void How2MakeMachineInfoMessage::Pause() {
    if (currentAnimator)
        currentAnimator->SetSpeed(0);
    Motions()->Pause();
}

void How2MakeMachineInfoMessage::Resume() {
    // Returns to normal speed, whatever speed the animator had before the pause.
    if (currentAnimator)
        currentAnimator->SetSpeed(1);
    Motions()->Resume();
}

Ref<MotionManager> How2MakeNextButtonMessage::Motions() {
    return GetOrAddComponent<MotionManager>();
}

// A tap counts while interaction is on and the message is not already closing, so a second tap
// during the throw does nothing.
void How2MakeNextButtonMessage::OnPointerClick(const PointerEvent&) {
    if (isInteractionEnabled && !m_IsClosing)
        AnimateOut();
}

// The plain way out throws the button without calling `onClosed`; the messages below that report
// their closing have their own version.
void How2MakeNextButtonMessage::AnimateOut() {
    ThrowButton();
}

// Keeps the message transparent for `startDelay`, then shows it while the button grows and
// straightens. `onShown` runs as the message appears, not when the button has come to rest.
void How2MakeNextButtonMessage::PopIn(float startDelay, Action<> onShown) {
    IfPresent::SetAlpha(canvasGroup, 0);
    // With no button to animate, the message still waits and then appears, and `onShown` still
    // runs.
    if (!nextButtonObject) {
        const auto wait = MakeDelay(startDelay);
        wait->onComplete = {this, [this, onShown] {
                                IfPresent::SetAlpha(canvasGroup, 1);
                                onShown();
                            }};
        Motions()->Add(wait, false);
        return;
    }
    // The button starts 3 to 6 degrees off to one side and at 0.3 of its size. It is straight
    // after 0.2 seconds and full size after 0.3.
    nextButtonObject->SetLocalEulerAngles({0, 0, RandomUtil::GetRangeDirection(3, 6)});
    nextButtonObject->SetLocalScale({0.3f, 0.3f, 1});
    auto turn = MakeMotion<RotationMotion>({0.2f}, Vector3::Zero, nextButtonObject, true);
    auto grow = MakeMotion<ScaleMotion>({0.3f}, 1.0f, nextButtonObject);
    const auto group = MakeGroup({turn, grow}, MotionTarget(nextButtonObject));
    group->startDelay = startDelay;
    group->onStart = {this, [this, onShown] {
                          IfPresent::SetAlpha(canvasGroup, 1);
                          onShown();
                      }};
    Motions()->Add(group);
}

// Closes the message for good: input is refused from here on, and the object is destroyed when the
// thrown button's flight ends. It does not check `m_IsClosing` itself, so callers do that first.
void How2MakeNextButtonMessage::ThrowButton() {
    m_IsClosing = true;
    isInteractionEnabled = false;
    IfPresent::StopTakingInput(canvasGroup);
    IfPresent::PlayAudio(*this, "throw", 0.7f, SoundChance::GetRange(0.9f, 1.1f));
    if (!nextButtonObject) {
        Destroy(GetObject());
        return;
    }
    // A steeper throw than the panel's: 5 degrees off vertical gives a direction of 95. The spin
    // is 1520 to 1760 degrees a second, over four turns.
    const float angle = RandomUtil::GetRangeDirection(5, 10);
    const auto body = How2MakeCanvasRigidBody::Throw(
        nextButtonObject, angle, RandomUtil::GetRange(ThrowSpeedMin, ThrowSpeedMax),
        (angle < 0 ? -1.0f : 1.0f) * RandomUtil::GetRange(190.0f, 220.0f) * 8);
    // The button stayed a child of the message, so destroying the message removes the button and
    // its body as well.
    body->onCompleted = {this, [this] { Destroy(GetObject()); }};
}

void How2MakeNextButtonMessage::Pause() {
    Motions()->Pause();
    // A thrown button is moved by its body's own frame step, which pausing the motions does not
    // stop.
    if (nextButtonObject)
        if (const auto body = nextButtonObject->GetComponent<How2MakeCanvasRigidBody>())
            body->Pause();
}

void How2MakeNextButtonMessage::Resume() {
    Motions()->Resume();
    if (nextButtonObject)
        if (const auto body = nextButtonObject->GetComponent<How2MakeCanvasRigidBody>())
            body->Resume();
}

void How2MakeReviewCharacterMessage::AnimateOut() {
    if (m_IsClosing)
        return;
    // Marks the message as closing before `onClosed` runs, so a handler that calls `AnimateOut`
    // again is turned away by the check above.
    ThrowButton();
    onClosed();
}

void How2MakeReviewResultMessage::AnimateIn() {
    constexpr float ShowDelay = 4;
    // The button appears after 4 seconds. `isShown` turns true as the pop starts and tells
    // `AnimateOut` whether there is a visible button to throw.
    PopIn(ShowDelay, {this, [this] { isShown = true; }});
}

// Reports the closing in both cases, then leaves in the way that fits what can be seen.
void How2MakeReviewResultMessage::AnimateOut() {
    if (m_IsClosing)
        return;
    onClosed();
    // Closed during the wait, the message has no visible button, so it is removed without a throw
    // or its sound.
    if (!isShown) {
        m_IsClosing = true;
        Destroy(GetObject());
        return;
    }
    ThrowButton();
}

void How2MakeDemoCompleteMessage::AnimateIn(float startDelay) {
    PopIn(startDelay);
}

void How2MakeDemoCompleteMessage::AnimateOut() {
    if (m_IsClosing)
        return;
    // The listener hears of the closing at once, not after the button has flown off.
    onClosed();
    ThrowButton();
}

void How2MakeResultCharacterMessage::AnimateOut() {
    if (m_IsClosing)
        return;
    // Runs while the message still exists, since `ThrowButton` is what leads to its destruction.
    onClosed();
    ThrowButton();
}

void How2MakeCharactersProgressInfo::OnCreate() {
    m_Origin = AnchoredOf(containerTransform);
}

Ref<MotionManager> How2MakeCharactersProgressInfo::Motions() {
    return GetOrAddComponent<MotionManager>();
}

void How2MakeCharactersProgressInfo::SetVisible(bool value) {
    // Changes the alpha alone: the object stays active and its motions run on while it is hidden.
    IfPresent::SetAlpha(canvasGroup, value ? 1 : 0);
}

void How2MakeCharactersProgressInfo::SetValues(int value, int total) {
    // Shown as a plain fraction: 3 of 12 reads "3/12".
    if (valueTextField)
        valueTextField->SetText(fmt::format("{}/{}", value, total));
}

void How2MakeCharactersProgressInfo::SetCompletedMessageVisible(bool value) {
    if (completedMessageObject)
        completedMessageObject->SetActive(value);
}

// Puts the panel 700 units to the right at once, waits `startDelay`, and slides it to its place in
// 0.7 seconds. `onComplete` is also served when there is no container, through the delay that
// `SlideTo` returns.
void How2MakeCharactersProgressInfo::AnimateIn(float startDelay, Action<> onComplete) {
    SetAnchored(containerTransform, m_Origin + Vector2(PanelSlide, 0));
    const MotionPtr slide =
        SlideTo(containerTransform, m_Origin, {0.7f, Back::easeOut, startDelay});
    slide->onComplete = std::move(onComplete);
    Motions()->Add(slide);
}

// Starts from wherever the panel stands. It ends 700 units to the right and is not destroyed, so
// `AnimateIn` can bring it back.
void How2MakeCharactersProgressInfo::AnimateOut(float startDelay, Action<> onComplete) {
    const MotionPtr slide = SlideTo(containerTransform, m_Origin + Vector2(PanelSlide, 0),
                                    {0.3f, Quadratic::easeOut, startDelay});
    slide->onComplete = std::move(onComplete);
    Motions()->Add(slide);
}

// Knocks the panel out of shape and lets it spring back. The tilt and stretch are applied at the
// call, so `startDelay` holds that pose before the recovery begins.
void How2MakeCharactersProgressInfo::PlayBounce(float startDelay) {
    const Ref<SceneObject> container = containerTransform ? containerTransform : GetObject();
    container->SetLocalScale({1.03f, 0.98f, 1});
    container->SetLocalEulerAngles({0, 0, RandomUtil::GetRangeDirection(10, 20)});
    auto turn = MakeMotion<RotationMotion>({0.3f}, Vector3::Zero, container, true);
    // The elastic curve swings past full size before it settles, and it outlasts the turn by 0.1
    // seconds.
    auto grow = MakeMotion<ScaleMotion>({0.4f, Elastic::easeOut}, 1.0f, container);
    const auto group = MakeGroup({turn, grow}, MotionTarget(container));
    group->startDelay = startDelay;
    Motions()->Add(group);
}

// Slides the "completed" message in from the right. Without a child named "container" it is simply
// shown at once, and `startDelay` is not used.
void How2MakeCharactersProgressInfo::AnimateInCompleteMessage(float startDelay) {
    if (!completedMessageObject)
        return;
    const Ref<SceneObject> container = completedMessageObject->FindChild("container");
    if (!container) {
        SetCompletedMessageVisible(true);
        return;
    }
    // The place is read anew on each call rather than kept from `OnCreate`, so the container has
    // to be at rest when this is called.
    const Vector2 place = AnchoredOf(container);
    SetAnchored(container, place + Vector2(CompleteMessageSlide, 0));
    const MotionPtr slide = SlideTo(container, place, {0.4f, Back::easeOut, startDelay});
    // Switched on as the slide starts, when the container is already 600 units to the side, so it
    // is not seen in its final place first.
    slide->onStart = {this, [this] { SetCompletedMessageVisible(true); }};
    Motions()->Add(slide);
}

void How2MakeCharactersProgressInfo::Pause() {
    Motions()->Pause();
}

void How2MakeCharactersProgressInfo::Resume() {
    Motions()->Resume();
}

void How2MakeCharacterBestResultInfo::OnCreate() {
    m_Origin = AnchoredOf(containerTransform);
}

Ref<MotionManager> How2MakeCharacterBestResultInfo::Motions() {
    return GetOrAddComponent<MotionManager>();
}

void How2MakeCharacterBestResultInfo::SetVisible(bool value) {
    IfPresent::SetAlpha(canvasGroup, value ? 1 : 0);
}

// `labelString` is the pattern, read at run time, and the number is put in as text. With "Best
// {}", 1234.56 is rounded to "1234.6" and shown as "Best 1,234.6". A numeric format such as
// "{:.1f}" in the pattern would make `fmt` throw.
void How2MakeCharacterBestResultInfo::SetValue(float value) {
    if (valueTextField)
        valueTextField->SetText(fmt::format(fmt::runtime(labelString),
                                            WithGroupSeparators(fmt::format("{:.1f}", value))));
}

// Uses the same distance and timing as the characters' progress panel, so the two move in step
// when started with equal delays.
void How2MakeCharacterBestResultInfo::AnimateIn(float startDelay, Action<> onComplete) {
    SetAnchored(containerTransform, m_Origin + Vector2(PanelSlide, 0));
    const MotionPtr slide =
        SlideTo(containerTransform, m_Origin, {0.7f, Back::easeOut, startDelay});
    slide->onComplete = std::move(onComplete);
    Motions()->Add(slide);
}

// Like the other panel it leaves faster than it comes, 0.3 against 0.7 seconds, and waits off to
// the side for the next `AnimateIn`.
void How2MakeCharacterBestResultInfo::AnimateOut(float startDelay, Action<> onComplete) {
    const MotionPtr slide = SlideTo(containerTransform, m_Origin + Vector2(PanelSlide, 0),
                                    {0.3f, Quadratic::easeOut, startDelay});
    slide->onComplete = std::move(onComplete);
    Motions()->Add(slide);
}

void How2MakeCharacterBestResultInfo::Pause() {
    Motions()->Pause();
}

void How2MakeCharacterBestResultInfo::Resume() {
    Motions()->Resume();
}

}
