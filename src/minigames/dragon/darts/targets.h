#pragma once

#include "engine/engine.h"
#include "engine/physics2d/collider2d.h"

namespace Engine {
class SpriteRenderer;
}

namespace VenomTargets {

using namespace Lumtree;

/// A wooden target. It may travel along a path of offsets and back; while it is the current
/// target it is lit, and darts that strike its collider, on a child, stick in it and move with
/// it. Scoring measures across its height from `centerTransform`.
class Target : public Behaviour {
public:
    struct TargetPathNode {
        float startDelay = 0;
        float duration = 0.5f;
        Vector3 direction;
        float distance = 0;

        LUM_RECORD(TargetPathNode)
    };

    int numShots = 3;
    Color activeColor{1, 1, 1, 1};
    Color inactiveColor{0.55f, 0.55f, 0.55f, 1};
    bool isAvailable = false;
    bool isHit = false;
    bool isCompleted = false;
    bool panToOnStartEnabled = false;
    /// Multiplies every path step's duration.
    float moveSpeed = 1;
    /// Half the height of the collider.
    float radius = 0;
    /// Over the last frame.
    Vector2 moveVelocity;
    Ref<SceneObject> centerTransform;
    Ref<SceneObject> cameraTargetTransform;
    std::vector<TargetPathNode> pathNodes;
    Ref<BoxCollider2D> targetCollider;
    Ref<SpriteRenderer> spriteRenderer;
    Vector3 currentWorldPosition;
    Vector3 previousWorldPositon;

    /// Lit and current, or not; made current, it drops the darts still stuck in it.
    void SetIsAvailable(bool value);
    void Refresh();

    /// What a strike at `worldPoint` is worth before a fire dart doubles it, and whether it is a
    /// bullseye: 1 - |y| / radius across the height from the centre, as 10 to 90, or 100.
    struct Strike {
        float closeness = 0;
        int score = 0;
        bool isBullsEye = false;
    };
    Strike Score(Vector3 worldPoint) const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    LUM_TYPE(Target)
};

/// On a target's collider: a moving target knocks loose the darts stuck in other props.
class TargetCollider : public Behaviour, public TriggerListener2D {
public:
    Ref<Target> target;

private:
    void OnCreate() override;
    void OnOverlapBegin(Ref<Collider2D> other) override;

    LUM_TYPE(TargetCollider)
};

/// Swings its object to and fro on a circle around an anchor.
class SwingPositionAroundPoint : public Behaviour {
public:
    Ref<SceneObject> anchor;
    /// Radians.
    float swingPosition = 0;
    /// Radians per second.
    float speed = 1;
    /// Half the swing, degrees.
    float swingAngle = 20;
    float distance = 0;
    float startAngle = 0;

private:
    void OnStart() override;
    void OnFrame() override;

    LUM_TYPE(SwingPositionAroundPoint)
};

}
