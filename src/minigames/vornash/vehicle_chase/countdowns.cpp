/*
 * Runs two countdowns, one in scaled game time and one in unscaled time, each as a chain of
 * delays. PlayNext queues a wait whose end calls Step, and Step lowers the number, shows it and
 * calls PlayNext again until it reaches zero. At zero the number is hidden, a short closing runs,
 * and then the object is destroyed and onComplete is called.
 */
#include "minigames/vornash/vehicle_chase/countdowns.h"

#include "engine/ui/text/text.h"
#include "minigames/framework/motion/motions.h"

LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersStartGameCountdown, Engine::Behaviour,
             Fields(currentValue, containerTransform, messageObject, numTextField, motionManager))
LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersResumePlayCountdown, Engine::Behaviour,
             Fields(currentValue, numTextField, motionManager))

namespace Vornash::ZoboRacers {

namespace {

using namespace Dudu;

constexpr float StartPop = 1.5f;
constexpr float StartSettle = 0.25f;
constexpr float StartStep = 0.4f;
constexpr float StartClosingScale = 1.3f;
constexpr float ResumeSettle = 0.1f;
constexpr float ResumeStep = 0.3f;
constexpr float ResumeEnd = 0.1f;

// A motion that just lets time pass. The flag chooses the clock: false follows the game's time
// scale, true ignores it.
std::shared_ptr<DelayMotion> Wait(float seconds, bool isUnscaled) {
    auto wait = std::make_shared<DelayMotion>();
    wait->duration = seconds;
    wait->useUnscaledTime = isUnscaled;
    return wait;
}

}

void ZoboRacersStartGameCountdown::OnCreate() {
    if (!motionManager)
        motionManager = GetObject()->GetOrAddComponent<MotionManager>();
    // The first number is already on show here, so Step lowers the value before it writes.
    numTextField->SetText(std::to_string(currentValue));
}

void ZoboRacersStartGameCountdown::PlayNext(float startDelay) {
    auto wait = Wait(startDelay, false);
    wait->onComplete = {this, &Self::Step};
    motionManager->Add(wait, false);
}

// From 3 with no start delay, the number turns to 2 at 0.7 s, to 1 at 1.1 s and to 0 at 1.5 s; the
// closing takes another 0.25 s, so onComplete comes at about 1.75 s.
void ZoboRacersStartGameCountdown::Step() {
    --currentValue;
    // Without a container the whole countdown object is scaled instead.
    const Ref<SceneObject> container = containerTransform ? containerTransform : GetObject();
    if (currentValue != 0) {
        numTextField->SetText(std::to_string(currentValue));
        container->SetLocalScale(Vector3::One * StartPop);
        motionManager->Add(
            MakeMotion<ScaleMotion>({StartSettle, Elastic::easeOut}, Vector3::One, container));
        PlayNext(StartStep);
        return;
    }
    numTextField->GetObject()->SetActive(false);
    if (messageObject)
        messageObject->SetActive(true);
    auto closing =
        MakeMotion<ScaleMotion>({StartSettle}, Vector3::One * StartClosingScale, container);
    closing->onComplete = {this, [this] {
                               Destroy(GetObject());
                               onComplete();
                           }};
    motionManager->Add(closing);
}

void ZoboRacersResumePlayCountdown::OnCreate() {
    if (!motionManager)
        motionManager = GetObject()->GetOrAddComponent<MotionManager>();
    numTextField->SetText(std::to_string(currentValue));
}

void ZoboRacersResumePlayCountdown::PlayNext(float startDelay) {
    auto wait = Wait(startDelay, true);
    wait->onComplete = {this, &Self::Step};
    motionManager->Add(wait, false);
}

// From 3 with no start delay, the steps fall at 0.3, 0.6 and 0.9 s, and onComplete follows at
// about 1 s of real time.
void ZoboRacersResumePlayCountdown::Step() {
    --currentValue;
    const Ref<SceneObject> number = numTextField->GetObject();
    if (currentValue != 0) {
        numTextField->SetText(std::to_string(currentValue));
        number->SetLocalScale(Vector3::One * StartPop);
        auto settle =
            MakeMotion<ScaleMotion>({ResumeSettle, Elastic::easeOut}, Vector3::One, number);
        // The settling must use the same clock as the waits, or slowed game time would leave the
        // number enlarged when the next one comes.
        settle->useUnscaledTime = true;
        motionManager->Add(settle);
        PlayNext(ResumeStep);
        return;
    }
    number->SetActive(false);
    auto end = Wait(ResumeEnd, true);
    end->onComplete = {this, [this] {
                           Destroy(GetObject());
                           onComplete();
                       }};
    motionManager->Add(end, false);
}

}
