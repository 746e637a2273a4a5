#pragma once

#include "engine/engine.h"

namespace Dudu::Platformer {

using namespace Lumtree;

class Character;
class CharacterHorizontalMovement;
class Health;
class CharacterJump;
class PlatformerController;

/// How a walker goes: to and fro on its own, or towards a player that it sees.
enum class WalkBehaviour { Patrol, MoveOnSight };

/// Walks a character that the game moves: it turns at walls and, when told to, before holes, and
/// in move-on-sight walks towards a player in front of it within its view, stopping short.
class AIWalk : public Behaviour {
public:
    Vector2 GetDirection() const { return m_Direction; }
    void ChangeDirection();

protected:
    void OnStart() override;
    void OnFrame() override;
    void CheckForWalls();
    void CheckForHoles();
    void CheckForTarget();
    /// A walker brought back to life sets out again the way it first faced.
    void OnRevive();

    WalkBehaviour m_WalkBehaviour = WalkBehaviour::Patrol;
    bool m_ChangeDirectionOnWall = true;
    bool m_AvoidFalling = false;
    Vector3 m_HoleDetectionOffset;
    float m_HoleDetectionRaylength = 1;
    float m_ViewDistance = 10;
    float m_StopDistance = 1;

    Ref<Character> m_Character;
    Ref<PlatformerController> m_Controller;
    Ref<CharacterHorizontalMovement> m_Movement;
    Ref<Health> m_Health;
    Vector2 m_Direction{1, 0};
    Vector2 m_StartDirection{1, 0};

    LUM_TYPE(AIWalk)
};

/// Makes a character that the game moves follow the level's first player along x: it walks
/// within the walk distance, runs (at full speed) within the run distance, stops within the stop
/// distance, and jumps when a wall is in its way.
class AIFollow : public Behaviour {
public:
    void SetFollowsPlayer(bool follows) { m_FollowsPlayer = follows; }
    float GetDistance() const { return m_Distance; }

protected:
    void OnStart() override;
    void OnFrame() override;

    bool m_FollowsPlayer = true;
    float m_RunDistance = 10;
    float m_WalkDistance = 5;
    float m_StopDistance = 1;
    Ref<SceneObject> m_Target;

    Ref<Character> m_Character;
    Ref<PlatformerController> m_Controller;
    Ref<CharacterHorizontalMovement> m_Movement;
    Ref<CharacterJump> m_Jump;
    float m_Speed = 0;
    float m_Direction = 1;
    float m_Distance = 0;

    LUM_TYPE(AIFollow)
};

}
