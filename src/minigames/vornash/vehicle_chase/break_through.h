#pragma once

// Buildings that the racer smashes straight through in slow motion, with their walls and the
// chain of crashing sounds while it is inside.

#include "minigames/framework/audio/audio_manager.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/pauseable.h"
#include "minigames/vornash/vehicle_chase/scene_contracts.h"

namespace Vornash::ZoboRacers {

/// The building: while the vehicle is inside, a chain of crash sounds plays, loop, bridge, loop,
/// with no loop heard twice until all have been.
class BreakThroughBuilding : public Behaviour, public Dudu::IPauseable {
public:
    int bridgeTrackCount = 1;
    int loopTrackCount = 1;
    bool isCollided = false;
    bool requiresBridgeTrack = false;
    std::vector<int> playedTracks;
    std::vector<int> trackOptions;
    Ref<Dudu::AudioChannel> loopAudioChannel;
    Ref<Dudu::AudioPlayer> audioPlayer;

    void OnEventCollisionStarted();
    void OnEventCollisionEnded();
    void PlayNextRandomLoop();
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    Routine PlayAfter(float seconds);

    RoutineHandle m_Next;

    LUM_TYPE(BreakThroughBuilding)
};

/// The area inside the building: says when the vehicle comes in and when it has all gone.
class BreakThroughBuildingSoundTrigger : public Behaviour,
                                         public TriggerListener2D,
                                         public ISceneResettable,
                                         public ISceneActivatable {
public:
    Event<> onCollideStarted;
    Event<> onCollideEnded;
    bool isAvailable = true;
    /// An object that enters twice is listed twice.
    std::vector<Ref<SceneObject>> collidedObjects;

    void SetIsAvailable(bool value) override { isAvailable = value; }
    void InitialiseReset() override {}
    void ResetToStart() override { collidedObjects.clear(); }

private:
    void OnOverlapBegin(Ref<Collider2D> other) override;
    void OnOverlapEnd(Ref<Collider2D> other) override;

    LUM_TYPE(BreakThroughBuildingSoundTrigger)
};

/// A wall that bursts with a "Smash!" and debris where the vehicle goes through it.
class BreakThroughBuildingWall : public Behaviour,
                                 public TriggerListener2D,
                                 public ISceneResettable {
public:
    Ref<Template> MessageTemplate;
    std::vector<Ref<Template>> EffectTemplates;
    bool isTriggered = false;
    Ref<Dudu::AudioPlayer> audioPlayer;

    void InitialiseReset() override {}
    void ResetToStart() override { isTriggered = false; }

private:
    void OnOverlapBegin(Ref<Collider2D> other) override;

    LUM_TYPE(BreakThroughBuildingWall)
};

/// Starts its particles a little way into their play, so that debris is already flying.
class WallSmashParticleSystemEffect : public Behaviour {
public:
    float startTime = 0.2f;

private:
    void OnStart() override;

    LUM_TYPE(WallSmashParticleSystemEffect)
};

}
