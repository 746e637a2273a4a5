#pragma once

#include "engine/physics2d/collider2d.h"
#include "minigames/arcade_runners/treasure_hunt/easing.h"
#include "minigames/framework/platformer/ai.h"

namespace Engine {
class Animator;
class AudioClip;
}

namespace Dudu::Platformer {
class CharacterHandleWeapon;
}

namespace ArcadeRunners::TreasureHunt {

class AiWalkR;
class PlayerHealth;

/// A rat's chase: near the player it leaps up at it for a moment, and it backs away from a rat
/// that is nearer the player, so that rats do not crowd.
class RatAtack : public Dudu::Platformer::AIFollow, public TriggerListener2D {
public:
    static constexpr float LeapReach = 2;
    static constexpr float LeapHeight = 0.7f;
    static constexpr float LeapLength = 1;
    static constexpr float LeapRest = 4;

    bool IsAtacking() const { return isAtacking; }
    bool IsMovingAway() const { return moveAway; }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnOverlapBegin(Ref<Collider2D> other) override;
    void OnOverlapStay(Ref<Collider2D> other) override;
    void OnOverlapEnd(Ref<Collider2D> other) override;
    void HorizontalMovement();
    Routine Atack();

    Ref<AudioClip> AtackSfx;
    Ref<PlayerHealth> playerHealth;
    RoutineHandle atack;
    Ref<Dudu::Platformer::CharacterHandleWeapon> _characterShoot;
    Ref<Animator> meAnimator;
    std::shared_ptr<Easer> jump;
    Ref<AiWalkR> ai;
    bool isAtacking = false;
    bool IsStationary = false;
    bool moveAway = false;

    LUM_TYPE(RatAtack)
};

/// A rat's patrol: it turns at walls, holes and other rats, and looks out for the player unless it
/// has just turned; it rests while the chase drives the rat.
class AiWalkR : public Dudu::Platformer::AIWalk, public TriggerListener2D {
public:
    void AgentFollowPlayer(bool value) { agent = value; }
    bool IsResting() const { return agent; }

private:
    void OnFrame() override;
    void OnDisable() override;
    void OnOverlapBegin(Ref<Collider2D> other) override;
    void CheckForHoles();
    Routine DoNotCheckTargets();

    bool stopCheckForTarget = false;
    bool turn = false;
    bool agent = false;
    RoutineHandle co;

    LUM_TYPE(AiWalkR)
};

/// Turns a rat's model the way it moves.
class EnemyDirection : public Behaviour {
private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Dudu::Platformer::Character> me;
    float currentPoss = 0;
    float previousPoss = 0;
    Vector3 right{0, 115, 0};
    Vector3 left{0, 262, 0};

    LUM_TYPE(EnemyDirection)
};

}
