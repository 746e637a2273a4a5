/*
 * Plays the sounds and shows the debris when the vehicle smashes through a building. The sound
 * trigger counts vehicle colliders and raises one event at the first entry and another when the
 * last has left. Between its start and end handlers the building keeps a chain going, in which
 * each piece of sound schedules the next. Walls work on their own: each bursts once, placing a
 * message and an effect at the point of impact, until it is reset.
 */
#include "minigames/vornash/vehicle_chase/break_through.h"

#include "engine/render/particles.h"
#include "minigames/framework/audio/sound_chance.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/vornash/vehicle_chase/burst_messages.h"

LUM_DESCRIBE(Vornash::ZoboRacers::BreakThroughBuilding, Engine::Behaviour,
             Fields(bridgeTrackCount, loopTrackCount, audioPlayer),
             Watched(isCollided, requiresBridgeTrack, playedTracks),
             Methods(OnEventCollisionStarted, OnEventCollisionEnded))
LUM_DESCRIBE(Vornash::ZoboRacers::BreakThroughBuildingSoundTrigger, Engine::Behaviour,
             Fields(onCollideStarted, onCollideEnded, isAvailable))
LUM_DESCRIBE(Vornash::ZoboRacers::BreakThroughBuildingWall, Engine::Behaviour,
             Fields(MessageTemplate, EffectTemplates, isTriggered, audioPlayer))
LUM_DESCRIBE(Vornash::ZoboRacers::WallSmashParticleSystemEffect, Engine::Behaviour,
             Fields(startTime))

namespace Vornash::ZoboRacers {

namespace {

constexpr float FirstSoundDelay = 0.05f;
constexpr float PieceMin = 0.8f;
constexpr float PieceMax = 0.95f;
constexpr float MessageScale = 1.5f;

}

// Loop tracks are numbered from 1, to match names such as "loop 1"; a loopTrackCount of 3 gives 1,
// 2 and 3.
void BreakThroughBuilding::OnCreate() {
    trackOptions.clear();
    for (int option = 1; option <= loopTrackCount; ++option)
        trackOptions.push_back(option);
}

// A second start while inside is ignored, so that a single chain runs and m_Next is enough to stop
// it.
void BreakThroughBuilding::OnEventCollisionStarted() {
    if (isCollided)
        return;
    isCollided = true;
    m_Next = StartRoutine(PlayAfter(FirstSoundDelay));
}

// Loops and bridges take turns. With two loops a run may go loop 2, bridge, loop 1, bridge; then
// both have been played, the list is cleared and either may come next, even loop 1 again. The list
// and the turn are kept when the vehicle leaves, so the next visit goes on from there.
void BreakThroughBuilding::PlayNextRandomLoop() {
    std::string name;
    if (requiresBridgeTrack) {
        name = fmt::format("bridge {}", Dudu::SoundChance::GetRange(1, bridgeTrackCount));
        requiresBridgeTrack = false;
    } else {
        if (playedTracks.size() >= trackOptions.size())
            playedTracks.clear();
        std::vector<int> left;
        for (const int option : trackOptions)
            if (std::ranges::find(playedTracks, option) == playedTracks.end())
                left.push_back(option);
        const int chosen = Dudu::SoundChance::GetValue(left);
        name = fmt::format("loop {}", chosen);
        playedTracks.push_back(chosen);
        requiresBridgeTrack = true;
    }
    if (audioPlayer)
        loopAudioChannel = audioPlayer->PlayAudio(name);
    // The wait counts from the start of this piece, not from its end, so PieceMin and PieceMax set
    // the rhythm whatever the length of the sound.
    m_Next = StartRoutine(PlayAfter(Dudu::SoundChance::GetRange(PieceMin, PieceMax)));
}

Routine BreakThroughBuilding::PlayAfter(float seconds) {
    // Real seconds: the vehicle goes through in slow motion.
    co_await RealSeconds(seconds);
    PlayNextRandomLoop();
}

void BreakThroughBuilding::OnEventCollisionEnded() {
    if (!isCollided)
        return;
    isCollided = false;
    // Both stops are needed: the routine would start another piece, and the channel would play on
    // with the current one.
    StopRoutine(m_Next);
    StopChannel(loopAudioChannel);
}

void BreakThroughBuilding::Pause() {
    if (loopAudioChannel)
        loopAudioChannel->Pause();
}

void BreakThroughBuilding::Resume() {
    if (loopAudioChannel)
        loopAudioChannel->Resume();
}

// Counts entries, not objects. If two colliders of one vehicle enter, the list grows to 1, which
// raises the event, and then to 2, which does not; on the way out the end event waits for 0.
void BreakThroughBuildingSoundTrigger::OnOverlapBegin(Ref<Collider2D> other) {
    if (!isAvailable || !HasTag(other, GameTagName::VEHICLE))
        return;
    collidedObjects.push_back(other->GetObject());
    if (collidedObjects.size() == 1)
        onCollideStarted();
}

void BreakThroughBuildingSoundTrigger::OnOverlapEnd(Ref<Collider2D> other) {
    if (!isAvailable || !HasTag(other, GameTagName::VEHICLE))
        return;
    const auto found = std::ranges::find(collidedObjects, other->GetObject());
    // An exit may have no entry in the list, as after ResetToStart has cleared it or when the
    // entry came while isAvailable was false. It must not reach erase or raise the end event.
    if (found == collidedObjects.end())
        return;
    collidedObjects.erase(found);
    if (collidedObjects.empty())
        onCollideEnded();
}

void BreakThroughBuildingWall::OnOverlapBegin(Ref<Collider2D> other) {
    if (isTriggered || !HasTag(other, GameTagName::VEHICLE))
        return;
    isTriggered = true;
    const Ref<SceneObject> parent = GetObject()->GetParent();
    // Takes x from the wall and the rest from the vehicle: a wall at x 50 hit by a vehicle at (48,
    // 3) bursts at (50, 3).
    const Vector3 hit{GetObject()->GetPosition().x, other->GetObject()->GetPosition().y,
                      other->GetObject()->GetPosition().z};
    // The message and the effect become children of the wall's parent, so the point is turned into
    // its space; without a parent, world and local are the same.
    const Vector3 local = parent ? parent->InverseTransformPoint(hit) : hit;
    if (MessageTemplate) {
        const Ref<SceneObject> message = Instantiate(MessageTemplate, parent);
        message->SetLocalPosition(local);
        message->SetLocalScale({MessageScale, MessageScale, 1});
        message->SetLocalRotation(
            Quaternion::Euler({0, 0, Dudu::RandomUtil::GetRangeDirection(3, 5)}));
        if (const Ref<BurstMessage> burst = message->GetComponent<BurstMessage>())
            burst->PlayHide();
    }
    if (audioPlayer)
        audioPlayer->PlayAudio("collided");
    if (const Ref<Template> effect = Dudu::RandomUtil::GetValue(EffectTemplates))
        Instantiate(effect, parent)->SetLocalPosition(local);
}

void WallSmashParticleSystemEffect::OnStart() {
    // All the systems found skip ahead by the same startTime, so the parts of one burst stay in
    // step.
    for (const Ref<Particles>& particles : GetObject()->GetComponentsInChildren<Particles>()) {
        particles->Simulate(startTime);
        particles->Play();
    }
}

}
