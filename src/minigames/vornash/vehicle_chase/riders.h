#pragma once

#include "engine/animation/animator/animator.h"
#include "engine/physics2d/body2d.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/pauseable.h"
#include "minigames/vornash/vehicle_chase/scene_contracts.h"

namespace Vornash::ZoboRacers {

/// One picture of the rider, with where its head is.
class CharacterPose : public Behaviour {
public:
    Ref<SceneObject> headTransform;

    void SetVisible(bool value) { GetObject()->SetActive(value); }

    LUM_TYPE(CharacterPose)
};

/// The rider's head, which crashes the racer when it touches the ground.
class CharacterHead : public Behaviour, public ContactListener2D {
public:
    /// For good: a wrecked rider is never re-armed, the reset brings a new one.
    bool isCollided = false;
    Vector3 contactPosition;
    Ref<Template> BonkMessageTemplate;

private:
    void OnContactBegin(const Contact2D& contact) override;

    LUM_TYPE(CharacterHead)
};

/// The rider seated on a vehicle, hanging on it by a spring and a slider.
class Character : public Behaviour, public Dudu::IPauseable, public ContactListener2D {
public:
    struct AudioNames {
        static constexpr char GROUND_IMPACT[] = "ground impact";
    };

    Ref<Template> StarsEffectTemplate;
    Ref<CharacterHead> head;
    Ref<CharacterPose> sittingPose;
    Ref<CharacterPose> trickPose;
    /// Whose head the stars effect sits on.
    Ref<CharacterPose> currentPose;
    Ref<SceneObject> contentTransform;
    Ref<Animator> currentAnimator;
    Ref<Body2D> currentRigidBody;
    Ref<Dudu::AudioPlayer> audioPlayer;
    bool isGroundContacted = false;

    void SetPosition(Vector3 position, Quaternion rotation);
    /// At once, so that the vehicle's lists of parts no longer hold it.
    void RemoveFromScene();
    void PlayAudio(const std::string& name, float volume, float pitch);
    void ClearVelocity();
    void SetCanPlayTrick(bool value);
    void PlayJumpStarted();
    void PlayJumpLanded();
    void PlayStarsEffect();
    void Pause() override;
    void Resume() override;

    // Called by the rider's animations.
    void OnAnimEventJumpInAirStarted();
    void OnAnimEventJumpInAirEnded();
    void OnAnimEventTrickStart() {}
    void OnAnimEventTrickCompleted() {}

private:
    void OnContactBegin(const Contact2D& contact) override;
    void OnContactEnd(const Contact2D& contact) override;

    LUM_TYPE(Character)
};

}
