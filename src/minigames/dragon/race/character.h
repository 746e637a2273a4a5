#pragma once

#include "engine/animation/animator/animator.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/sorting.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/dragon/race/game_data.h"
#include "minigames/framework/pauseable.h"
#include "minigames/framework/util/state_slot.h"

namespace Dudu {
class AudioPlayer;
}
namespace Dudu::Paths {
class BezierSpline;
}

namespace DragonRacing {

class GameCamera;
class Player;
class DragonRacingGameManager;

/// The motion trail behind a dragon: its trail renderers and particles.
class CharacterMotionTrail : public Behaviour {
public:
    std::vector<Ref<TrailRenderer>> trailRenderers;
    std::vector<Ref<Particles>> particleSystems;

    void SetTrailRenderersEnabled(bool value);
    /// What was already left behind fades by itself.
    void SetEmittersEnabled(bool value);
    /// Every trail and live particle, at once.
    void ClearEffects();

    LUM_TYPE(CharacterMotionTrail)
};

/// An effect object (dust, sparks) whose particles can be held.
class CharacterEffect : public Behaviour {
public:
    void Pause();
    void Resume();

    LUM_TYPE(CharacterEffect)
};

/// The dragon flashes red four times after a hit, and goes once it is white again.
class CharacterDamageColorPulseEffect : public Behaviour {
public:
    static constexpr float PulseSeconds = 0.2f;
    static constexpr float HoldSeconds = 0.05f;
    static constexpr int Runs = 4;

    /// The tint at a moment of the pulse, white at its start and end.
    static Color ColorAt(float seconds);

private:
    void OnCreate() override;
    void OnFrame() override;

    std::vector<Ref<SpriteRenderer>> m_SpriteRenderers;
    float m_PassedTime = 0;

    LUM_TYPE(CharacterDamageColorPulseEffect)
};

/// Jolts the dragon each frame for a while; the jolts are not undone.
class CharacterShakeEffect : public Behaviour {
public:
    float offsetMinX = 0;
    float offsetMaxX = 0;
    float offsetMinY = 0;
    float offsetMaxY = 0;
    float duration = 0;
    float passedTime = 0;

private:
    void OnLateFrame() override;

    LUM_TYPE(CharacterShakeEffect)
};

/// A dragon's state: flying, or past the finish.
class CharacterState : public Dudu::DisabledWhilePaused {
public:
    virtual void Startup() = 0;
    virtual void Shutdown() = 0;

protected:
    void OnCreate() override;

    Ref<class Character> character;

    LUM_TYPE(CharacterState)
};

/// A racing dragon: its speed, climb and dive, boosts, damage, bounds and animation. Course
/// objects know it by the tag "Character".
class Character : public Behaviour, public Dudu::IPauseable {
public:
    Ref<Template> GroundImpactEffectTemplate;
    Ref<Template> ElectifiedEffectTemplate;
    Ref<Template> DefaultMotionTrailTemplate;
    Ref<Template> BoostMotionTrailTemplate;
    DragonCharacterType type = DragonCharacterType::SELVANE;
    float minSpeed = 1;
    float defaultSpeed = 3;
    float maxSpeed = 20;
    float boostMinSpeed = 8;
    float boostMaxSpeed = 40;
    float speedAmount = 1;
    float defaultDecaySpeed = 8;
    float boostDecaySpeed = 8;
    float turnAccelSpeed = 4;
    float turnDampingSpeed = 4;
    /// Added to the speed for each unit of damage; a negative value slows the dragon.
    float crashSpeedOffset = 4;
    /// World units a second along x.
    float moveVelocity = 2;
    bool isPositionBounded = false;
    float boundMin = -7.7f;
    float boundMax = 17;
    bool isDamaged = false;
    bool isClimbing = false;
    bool isDiving = false;
    bool isCollideable = true;
    bool isSpeedBoosting = false;
    float speed = 1;
    float acceleration = 1;
    float recovery = 1;
    float strength = 1;
    /// Degrees: + climbs, - dives.
    float turnAngle = 0;
    float maxTurnAngle = 60;
    Ref<Player> player;
    Ref<Animator> currentAnimator;
    Ref<Collider2D> currentCollider;
    Ref<CharacterMotionTrail> motionTrail;
    /// Where trails and the electrified effect hang.
    Ref<SceneObject> bodyTransform;
    Ref<SortingGroup> sortingGroup;
    Ref<Dudu::AudioPlayer> audioPlayer;
    float animatorSpeedFactor = 0.5f;
    float damagePassedTime = 0;
    float boostPassedTime = 0;

    float AccelerationFactor() const;
    float SpeedFactor() const;
    float StrengthFactor() const;
    float RecoveryFactor() const;
    float AnimationCrashSpeed() const;
    float AnimationMoveSpeed() const;

    void StartClimbing() { isClimbing = true; }
    void StopClimbing() { isClimbing = false; }
    void StartDiving() { isDiving = true; }
    void StopDiving() { isDiving = false; }

    void StartSpeedBoost();
    void ApplySpeed(float factor);
    /// `from` is the course object that struck the dragon.
    void StartDamage(Ref<SceneObject> from);
    void ApplyDamage(float factor);

    /// Moves at once, without a streak of trail across the jump.
    void SetPosition(Vector3 position);
    /// The old trail is left to whoever made it.
    void SetMotionTrailDefault(bool destroyCurrent = false);
    void SetMotionTrailBoost();
    void RemoveMotionTrail();
    void SetSortingLayer(std::string_view name, int order);
    void SetAnimationSpeed(float value);
    void SetAnimationTrigger(const std::string& name);

    template <std::derived_from<CharacterState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    Ref<CharacterState> GetCurrentState() const { return m_State.Get(); }

    void AddShake(float amount, float duration);
    void AddColorPulse();
    void UpdateBoundsToPath(Ref<class CharacterTrackBoundsPath> path);

    void Pause() override;
    void Resume() override;

    void OnAnimEventSpeedBoostStart();
    void OnAnimEventSpeedBoostComplete();
    void OnAnimEventDamageStart();
    void OnAnimEventDamageComplete() {}

    Vector3 WorldPosition() const;
    bool IsPlayerRaceComplete() const;
    Ref<DragonRacingGameManager> GameManager() const { return m_GameManager; }

private:
    void OnCreate() override;
    void ShowTrailAgain();
    Ref<CharacterMotionTrail> CreateTrail(Ref<Template> trailTemplate);
    void CreateGroundImpact(Ref<SceneObject> from);

    Dudu::StateSlot<CharacterState> m_State;
    Ref<DragonRacingGameManager> m_GameManager;

    LUM_TYPE(Character)
};

/// Flies the dragon: turns towards the climb or dive angle, recovers or loses speed, and moves
/// it along x and y.
class CharacterFlyingState : public CharacterState {
public:
    void Startup() override {}
    void Shutdown() override {}
    /// The wing beat of the clip; nothing is done with it.
    void OnAnimEventFlapWingDown() {}

    /// One step of flight.
    static void Fly(Character& character, float dt);

private:
    void OnFrame() override;

    LUM_TYPE(CharacterFlyingState)
};

/// Past the finish line: level flight at a speed that settles, through everything.
class CharacterRaceCompleteState : public CharacterState {
public:
    void Startup() override;
    void Shutdown() override {}

private:
    void OnCreate() override;
    void OnFrame() override;

    LUM_TYPE(CharacterRaceCompleteState)
};

/// On the animated child of a dragon: passes the clip's events on to the dragon's object.
class CharacterAnimatorEventsHandler : public Behaviour {
public:
    Ref<Character> character;

    void OnAnimEventSpeedBoostStart() { Relay("OnAnimEventSpeedBoostStart"); }
    void OnAnimEventSpeedBoostComplete() { Relay("OnAnimEventSpeedBoostComplete"); }
    void OnAnimEventDamageStart() { Relay("OnAnimEventDamageStart"); }
    void OnAnimEventDamageComplete() { Relay("OnAnimEventDamageComplete"); }
    void OnAnimEventFlapWingDown() { Relay("OnAnimEventFlapWingDown"); }

private:
    void OnCreate() override;
    void Relay(std::string_view name);

    LUM_TYPE(CharacterAnimatorEventsHandler)
};

/// A stretch of course along which the player's band of height narrows or widens, from where
/// the dragon enters it to the band of this path at its end.
class CharacterTrackBoundsPath : public Behaviour, public TriggerListener2D {
public:
    /// Local heights of the band's edges.
    float min = 0;
    float max = 0;
    /// Further margin of the camera's band.
    float cameraOffset = 10;
    Ref<Dudu::Paths::BezierSpline> spline;

    /// 0 to 1 along the path.
    float GetDistanceFromPosition(Vector3 position) const;
    /// The world heights of the band's edges.
    Vector2 WorldBoundsRange() const;

private:
    void OnOverlapBegin(Ref<Collider2D> other) override;

    LUM_TYPE(CharacterTrackBoundsPath)
};

/// Eases a dragon's band of height, and the camera's, to a path's band as it flies along it.
class CharacterPathBoundsBehaviour : public Behaviour {
public:
    Ref<CharacterTrackBoundsPath> boundsPath;
    float startMin = 0;
    float startMax = 0;
    float targetMin = 0;
    float targetMax = 0;

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Character> m_Character;
    Ref<GameCamera> m_GameCamera;

    LUM_TYPE(CharacterPathBoundsBehaviour)
};

/// The dragon of a collider that is a racing dragon's, or none.
Ref<Character> FindCharacter(const Ref<Collider2D>& collider);

}
