/*
 * Runs the bank's cutscenes, the police yard's door, the distance signs and the telephones. The
 * bank makes one cutscene director at a time under its own object; the director starts its
 * timeline and keeps its own clock beside it to tell when the cutscene is over. Calls for the door
 * and the cash climb from the director to the bank above it. The yard and the telephones drive
 * their animators, whose events lead back into their methods.
 */
#include "minigames/vornash/vehicle_chase/bank.h"

#include "engine/ui/text/text.h"
#include "minigames/framework/tracks/ground_surface.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/vornash/vehicle_chase/game_manager.h"

LUM_DESCRIBE_ENUM(Vornash::ZoboRacers::CutsceneType, DR_GRIBBLE_ROBBING_BANK,
                  DR_GRIBBLE_ROBBERY_PREVENTED, DR_GRIBBLE_ROBBERY_STOPPED,
                  DR_GRIBBLE_ROBBERY_ESCAPED)
LUM_DESCRIBE(Vornash::ZoboRacers::BankCutsceneDirector, Engine::Behaviour,
             Fields(isPlaying, cutsceneDirector), Watched(passedTime),
             Methods(DoorOpen, SetCashTaken))
LUM_DESCRIBE_RECORD(Vornash::ZoboRacers::BankCutsceneTemplateItem, Fields(sceneType, Template))
LUM_DESCRIBE(Vornash::ZoboRacers::BankBuilding, Engine::Behaviour,
             Fields(CutsceneTemplates, moveTarget, doorOpenObject, cashObject),
             Methods(DoorOpen, SetCashTaken))
LUM_DESCRIBE(Vornash::ZoboRacers::CopsBuilding, Engine::Behaviour, Fields(currentAnimator),
             Methods(OnAnimEventDoorOpenComplete))
LUM_DESCRIBE(Vornash::ZoboRacers::BankDistanceSign, Engine::Behaviour, Fields(labelText))
LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersTelephone, Engine::Behaviour,
             Fields(onRingStarted, currentAnimator, offsetTime, canLoop),
             Methods(OnAnimEventRingStarted, OnAnimEventRingEnded, OnAnimEventPlayComplete))

namespace Vornash::ZoboRacers {

namespace {

constexpr char RING[] = "Ring";

}

void BankCutsceneDirector::OnStart() {
    if (isPlaying)
        Play();
}

// OnStart comes here by itself while isPlaying keeps its default of true, so PlayCutscene need not
// call it. The clock restarts together with the timeline, because OnFrame judges the end by
// passedTime.
void BankCutsceneDirector::Play() {
    isPlaying = true;
    passedTime = 0;
    cutsceneDirector->SetEnabled(true);
    cutsceneDirector->Play();
}

void BankCutsceneDirector::Stop() {
    isPlaying = false;
    passedTime = 0;
    cutsceneDirector->SetEnabled(false);
}

void BankCutsceneDirector::Pause() {
    isPaused = true;
    cutsceneDirector->SetSpeed(0);
}

void BankCutsceneDirector::Resume() {
    isPaused = false;
    cutsceneDirector->SetSpeed(1);
}

void BankCutsceneDirector::OnFrame() {
    if (!isPlaying || isPaused)
        return;
    passedTime += Time::Delta();
    const float duration = cutsceneDirector->GetDuration();
    if (duration > passedTime)
        return;
    // A zero duration must not reach fmod, which would give NaN, so it takes the ending below even
    // when the timeline loops. Otherwise the overshoot is kept: 4.1 seconds into a 4 second loop,
    // the clock goes on from 0.1 and onComplete does not run.
    if (cutsceneDirector->Loops() && duration > 0) {
        passedTime = std::fmod(passedTime, duration);
        return;
    }
    passedTime = duration;
    // Cleared before the callback, so that a handler may call Play again without having its new
    // state overwritten.
    isPlaying = false;
    onComplete();
}

void BankCutsceneDirector::DoorOpen() {
    if (const Ref<BankBuilding> bank = GetComponentInParent<BankBuilding>())
        bank->DoorOpen();
}

void BankCutsceneDirector::SetCashTaken() {
    if (const Ref<BankBuilding> bank = GetComponentInParent<BankBuilding>())
        bank->SetCashTaken();
}

Ref<BankBuilding> BankBuilding::Find() {
    return FindComponent<BankBuilding>();
}

// The old cutscene goes before the lookup, so when a type is unknown and this throws, the old one
// is already gone. If two items share a type, the first in the list is used.
Ref<BankCutsceneDirector> BankBuilding::PlayCutscene(CutsceneType sceneType, Action<> onComplete) {
    ResmoveCutscene();
    const auto item =
        std::ranges::find(CutsceneTemplates, sceneType, &BankCutsceneTemplateItem::sceneType);
    if (item == CutsceneTemplates.end())
        throw std::runtime_error(fmt::format("The bank has no cutscene {}", EnumName(sceneType)));
    // Being a child of the bank is what lets the director find it through GetComponentInParent.
    const Ref<BankCutsceneDirector> director =
        Instantiate<BankCutsceneDirector>(item->Template, GetObject());
    cutsceneObject = director->GetObject();
    director->onComplete = std::move(onComplete);
    return director;
}

// The door and cash objects keep whatever state the cutscene gave them.
void BankBuilding::ResmoveCutscene() {
    if (cutsceneObject)
        Destroy(cutsceneObject);
    cutsceneObject = {};
}

void BankBuilding::DoorOpen() {
    if (doorOpenObject)
        doorOpenObject->SetActive(true);
}

void BankBuilding::SetCashTaken() {
    if (cashObject)
        cashObject->SetActive(false);
}

Ref<CopsBuilding> CopsBuilding::Find() {
    return FindComponent<CopsBuilding>();
}

void CopsBuilding::OpenDoor() {
    currentAnimator->SetTrigger("Open Door");
}

void CopsBuilding::CloseDoor() {
    currentAnimator->SetTrigger("Close Door");
}

void CopsBuilding::Pause() {
    currentAnimator->SetSpeed(0);
}

void CopsBuilding::Resume() {
    currentAnimator->SetSpeed(1);
}

// Rounds to the nearest ten feet: 1286 feet becomes 128.6 tens, then 129, and reads "1290 FT".
std::string BankDistanceSign::FormatDistance(float units) {
    const float tens = std::nearbyint(units * GameConstants::distanceToUnits / 10);
    return fmt::format("{} FT", int(10 * tens));
}

void BankDistanceSign::Invalidate() {
    const Ref<ZoboRacersGameManager> manager = ZoboRacersGameManager::Instance();
    if (!manager || manager->currentTracks.empty() || !labelText)
        return;
    // Measured in the space of the last track's end, in a straight line and without a sign, so a
    // sign beyond the finish also shows a positive distance.
    const Ref<SceneObject> finish = manager->currentTracks.back()->endLocation;
    labelText->SetText(
        FormatDistance(finish->InverseTransformPoint(GetObject()->GetPosition()).Length()));
}

void ZoboRacersTelephone::OnStart() {
    currentAnimator->PlayFrom(RING, offsetTime, 0);
}

void ZoboRacersTelephone::Ring() {
    currentAnimator->Play(RING);
}

void ZoboRacersTelephone::PlayAnswerered() {
    currentAnimator->SetTrigger("Answered");
}

// Each ring queues the next after a short random gap. canLoop is read at the end of a ring, so
// clearing it does not cut short the one being played.
void ZoboRacersTelephone::OnAnimEventPlayComplete() {
    if (canLoop)
        CallLater(Dudu::RandomUtil::GetRange(0.05f, 0.2f), {this, &Self::Ring});
}

void ZoboRacersTelephone::Pause() {
    currentAnimator->SetSpeed(0);
}

void ZoboRacersTelephone::Resume() {
    currentAnimator->SetSpeed(1);
}

}
