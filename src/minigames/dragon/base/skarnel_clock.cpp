/*
 * Shows a game's seconds as text and, when time is added, a passing label beside them.
 * SkarnelClock::ShowAddedTime creates the SkarnelClockAddTime label and gives it two callbacks: as
 * the label's motion group starts, the clock begins its red pulse, and when the group ends, the
 * label removes itself and the pulse stops.
 */
#include "minigames/dragon/base/skarnel_clock.h"

#include "engine/ui/text/text.h"
#include "minigames/framework/motion/motion_util.h"
#include "minigames/framework/motion/motions.h"

LUM_DESCRIBE_ENUM(Skarnel::SkarnelClock::Format, SECONDS, TWO_DIGITS)
LUM_DESCRIBE(Skarnel::SkarnelClockAddTime, Engine::Behaviour,
             Fields(valueTextField, targetValue, fadeInTime, countTime, startTilt, startScale))
LUM_DESCRIBE(Skarnel::SkarnelClock, Engine::Behaviour,
             Fields(AddTimeLabelTemplate, timeTextField, timeInfoContainer, format,
                    replacesAddedTime))

namespace Skarnel {
namespace {

using namespace Dudu;

// Seconds from the label's start: the fade runs from 2.5 to 3.0 and the rise from 2.7 to 3.0, so
// the two end together.
constexpr float FadeOutDelay = 2.5f;
constexpr float FadeOutSeconds = 0.5f;
constexpr float RiseDelay = 2.7f;
constexpr float RiseSeconds = 0.3f;
constexpr float RiseHeight = 30;
constexpr float LandSeconds = 0.3f;
constexpr float AnimateInHeight = 100;
constexpr float AnimateInSeconds = 0.8f;
constexpr float PulseSeconds = 0.4f;
constexpr Color PulseColor{1, 0, 0, 1};
constexpr Color LabelColor{1, 1, 1, 1};

// A label destroys itself when its motions end, so the component that runs them sits on the
// parent, which stays. An object without a parent drives its own motions.
Ref<MotionManager> DriverOf(Ref<SceneObject> object) {
    const Ref<SceneObject> parent = object->GetParent() ? object->GetParent() : object;
    return parent->GetOrAddComponent<MotionManager>();
}

}

void SkarnelClockAddTime::OnStart() {
    const Ref<SceneObject> self = GetObject();
    const Ref<RectTransform> rect = self->GetRect();
    valueTextField->SetAlpha(0);
    self->SetLocalEulerAngles({0, 0, startTilt});
    self->SetLocalScale({startScale, startScale, 1});

    const auto count = MakeMotion<NumberMotion>({countTime, Linear::easeNone}, 0.f, targetValue);
    // Rounding up keeps the final text from falling short of the target: 4.2 finishes on +5s.
    count->onApply.Add(this, [this](float value) {
        valueTextField->SetText(fmt::format("+{}s", int(std::ceil(value))));
    });
    std::vector<MotionPtr> motions = {
        MakeMotion<TextAlphaMotion>({fadeInTime}, 1.f, valueTextField),
        count,
        MakeMotion<TextAlphaMotion>({FadeOutSeconds, Quadratic::easeOut, FadeOutDelay}, 0.f,
                                    valueTextField),
        MakeMotion<AnchoredPositionMotion>({RiseSeconds, Quadratic::easeOut, RiseDelay},
                                           rect->GetAnchoredPosition() + Vector2{0, RiseHeight},
                                           rect),
    };
    // A tilt of 0 and a scale of 1 are already the resting pose, so they get no landing motion.
    if (startTilt != 0)
        motions.push_back(
            MakeMotion<RotationMotion>({LandSeconds, Back::easeOut}, Vector3{}, self, true));
    if (startScale != 1)
        motions.push_back(
            MakeMotion<ScaleMotion>({LandSeconds, Back::easeOut}, Vector3::One, self));
    const auto group = MakeGroup(motions, self);
    group->onStart = {this, [this] { onStart(); }};
    // The callback is copied first because it runs after the label has been given to Destroy.
    group->onComplete = {this, [this] {
                             const Action<> done = onComplete;
                             Destroy(GetObject());
                             done();
                         }};
    DriverOf(self)->Add(group, false);
}

// Negative time counts as 0 and part seconds are dropped: 7.9 gives 7s or 07. Two digits are a
// minimum width, so 125 stays 125.
std::string SkarnelClock::Label(float seconds, Format format) {
    const int whole = int(std::floor(std::max(seconds, 0.f)));
    return format == Format::SECONDS ? fmt::format("{}s", whole) : fmt::format("{:02}", whole);
}

// Kept before any slide moves the clock, so AnimateIn called again halfway still starts and ends
// at the same places.
void SkarnelClock::OnCreate() {
    if (const Ref<RectTransform> rect = GetObject()->GetRect())
        m_OriginPosition = rect->GetAnchoredPosition();
}

void SkarnelClock::SetCurrentValue(float seconds) {
    timeTextField->SetText(Label(seconds, format));
}

void SkarnelClock::SetVisible(bool value) {
    GetObject()->SetActive(value);
}

void SkarnelClock::AnimateIn() {
    const Ref<RectTransform> rect = GetObject()->GetRect();
    rect->SetAnchoredPosition(m_OriginPosition + Vector2{0, AnimateInHeight});
    DriverOf(GetObject())
        ->Add(MakeMotion<AnchoredPositionMotion>({AnimateInSeconds, Back::easeOut},
                                                 m_OriginPosition, rect));
}

void SkarnelClock::PlayPulse() {
    const auto pulse =
        MotionUtil::ColorPulse(LabelColor, PulseColor, PulseSeconds, -1, timeTextField);
    // StopPulse finds the endless pulse by this target, on the same driver.
    pulse->targetObject = MotionTarget(timeTextField);
    DriverOf(GetObject())->Add(pulse);
}

// The pulse can be cut off at any shade between white and red, so the colour is put back by hand.
void SkarnelClock::StopPulse() {
    DriverOf(GetObject())->Remove(MotionTarget(timeTextField));
    SetLabelColor(LabelColor);
}

void SkarnelClock::SetLabelColor(Color color) {
    timeTextField->SetColor(color);
}

void SkarnelClock::ClearContents() {
    StopPulse();
    SetCurrentValue(0);
}

void SkarnelClock::ShowAddedTime(float seconds) {
    if (replacesAddedTime) {
        for (const Ref<SceneObject>& label : timeInfoContainer->GetChildren())
            Destroy(label);
    }
    // The label reads these fields when it starts, after they are set here; its start, not this
    // method, sets off the pulse.
    const auto label = Instantiate<SkarnelClockAddTime>(AddTimeLabelTemplate, timeInfoContainer);
    label->targetValue = seconds;
    label->onStart = {this, &SkarnelClock::PlayPulse};
    label->onComplete = {this, &SkarnelClock::OnAddedTimeGone};
}

void SkarnelClock::OnAddedTimeGone() {
    StopPulse();
}

}
