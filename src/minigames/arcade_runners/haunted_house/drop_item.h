#pragma once

#include "engine/engine.h"
#include "engine/physics3d/collider.h"

namespace Engine {
class Body3D;
}

namespace ArcadeRunners::HauntedHouse {

using namespace Lumtree;

/// A crash model left on the floor by an item that breaks: it sinks away after a while.
class DroppedItemCrashScript : public Behaviour {
public:
    int crashSound = 0;
    float compX = 0;
    float compY = 0;
    float compZ = 0;

    void KillUsAll();

private:
    void OnStart() override;
    Routine SinkAway();

    LUM_TYPE(DroppedItemCrashScript)
};

/// One thrown item, on the child of its holder: it pops out of Grimbo's hands, tumbles and falls,
/// and reports its first touch of the avatar ("Player") or the floor ("Floor") to the game before
/// it plays its own catch or crash and goes.
class DropItemScript : public Behaviour, public TriggerListener {
public:
    /// Points when caught; set by the throw for point items.
    int ScoreValue = 0;
    /// What a miss adds to the Spook-O-Meter; set by the throw.
    int MissValue = 0;
    bool isPenalty = false;
    bool isPowerUp = false;
    /// The penalty or power-up that it starts.
    std::string itemName;

    void EnableDropItem();
    void CheckIfWeNeedToStopForTutorial();
    void ObjectReactionPlayer(Ref<SceneObject> player);
    void ObjectReactionFloor();
    void ReplenishSpawnPools();
    void JumpToAvatar(Ref<SceneObject> player);
    void KillUsAll();
    /// The points that it rose with give way to a break's words, which the pause would else
    /// leave them standing under.
    void PutScoreAway();
    /// A catch by `player` that plays a moment later, as if the item had reached its hands.
    void DelayeObjectPlayerHit(Ref<SceneObject> player);
    /// The body's drag under slow motion, and back to what it was.
    void StartSlowMoAction();
    void EndSlowMoAction();
    bool IsActive() const { return isActive; }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnOverlapBegin(Ref<Collider> other) override;
    void StopBody();
    Routine SinkAway();

    Ref<SceneObject> ScoreText;
    Ref<SceneObject> ScoreTextObject;
    Ref<SceneObject> objectIsChild;
    Ref<SceneObject> glow;
    Ref<SceneObject> activeObject;
    Ref<DroppedItemCrashScript> CrashAnimation;
    int pickUpSound = 0;
    bool hasFallingSound = false;
    int fallingSound = 0;
    int crashSound = 0;
    float baseDrag = 0;
    float slowMoDrag = 0.5f;
    bool isActive = false;
    Ref<Body3D> ItemRidgidBody;
    Ref<BoxCollider> itemBoxCollider;
    /// The value that the throw gave it, by which it is filed while it falls.
    int m_ThrownValue = 0;

    LUM_TYPE(DropItemScript)
};

}
