#pragma once

#include "engine/engine.h"
#include "engine/physics3d/collider.h"

namespace Engine {
class Animator;
class Body3D;
}

namespace ArcadeRunners::HauntedHouse {

using namespace Lumtree;

/// One gnome of the lawn gnome penalty, on the child of a pooled holder: it pops up at the room's
/// left, marches in to a spot of its own and stands, slowing the avatar while it touches it, until
/// the penalty ends and it shrinks away.
class LawnGnomeScript : public Behaviour, public TriggerListener {
public:
    void InitGnome();
    void TimeToAwake() { holdForAwake = false; }
    void Move(float dir);
    void RemoveGnome();
    void KillUsAll();

    bool IsSlowlyDying() const { return isSlowlyDying; }
    bool HasReachedItsPosition() const { return gnomeReachedItsPosition; }

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnOverlapBegin(Ref<Collider> other) override;
    void OnOverlapEnd(Ref<Collider> other) override;
    Routine Awaken(float delay);
    Routine ShrinkAway(float delay);

    Ref<Animator> anim;
    Vector3 movement;
    Ref<Body3D> gnomeRigidbody;
    float maxXPositionValue = 2;
    float minXPositionValue = -2;
    float speed = 2;
    int direction = 0;
    float endPositionValue = 0;
    bool holdForAwake = false;
    float gnomeYPosition = 0;
    bool gnomeReachedItsPosition = false;
    bool isSlowlyDying = false;

    LUM_TYPE(LawnGnomeScript)
};

}
