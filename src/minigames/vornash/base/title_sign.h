#pragma once

#include "engine/engine.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class Animator;
class Body2D;
class Camera;
class Collider2D;
class HingeJoint2D;
class SplineShape;
}

namespace Dudu {
class MotionManager;
}

namespace Vornash {

using namespace Engine;

class VornashStartButton;

/// A hanging wire of hinged links, drawn through its joints after every frame. Its top link hangs
/// from an anchor body, which can be torn away.
class VornashWire : public Behaviour, public Dudu::IPauseable {
public:
    /// Sparks at the torn end.
    Ref<SceneObject> sparksEndEffectObject;
    Ref<SplineShape> spriteShapeController;
    /// Along the wire, from the anchor down.
    std::vector<Ref<HingeJoint2D>> joints;
    Ref<Body2D> anchorBody;
    /// What the wire holds, which its links pass through.
    Ref<Collider2D> connectedCollider;
    Ref<SceneObject> currentTransform;
    Ref<SplineShape> shapeRenderer;

    /// Tears the wire from its anchor, which is gone with its joint.
    void DisconnectAnchor();
    void SetMassMultiplier(float value);
    void SetCollidersEnabled(bool value);
    /// The wire's line again from its joints.
    void Redraw();
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

private:
    void OnStart() override;
    void OnLateFrame() override { Redraw(); }

    LUM_TYPE(VornashWire)
};

/// The sign that hangs from two wires on the title screen. Every third tap tears a wire; with
/// both torn it spins away, and it is gone ten seconds later.
class VornashTitleSign : public Behaviour, public Dudu::IPauseable {
public:
    Ref<Template> ImpactEffectTemplate;
    Action<> onHit;
    Action<> onWireBreak;
    Action<> onBroken;
    /// The collider that a tap must reach, on the sign's body.
    Ref<Collider2D> currentCollider;
    Ref<Body2D> currentRigidBody;
    Ref<VornashWire> wireLeft;
    Ref<VornashWire> wireRight;
    /// The board, which bounces when it is hit.
    Ref<SceneObject> signTransform;
    /// A start button that rides on the sign, placed where its target is after every frame.
    Ref<VornashStartButton> startButton;
    Ref<SceneObject> startButtonTranform;
    Ref<SceneObject> startButtonTargetTranform;
    float forceMin = 0.1f;
    float forceMax = 0.2f;
    float forceFactor = 2000;
    bool isInteractionEnabled = true;
    bool isWaiting = false;
    /// Seconds left before the next hit counts.
    float waitTime = 0;
    /// Seconds since it broke.
    float passedTime = 0;
    int hitCount = 0;
    bool isBroken = false;
    Ref<Animator> currentAnimator;

    void PlayShow();
    void WakeupAndActivateBodies();
    void SetBodiesAsKinematic();
    void SetCollidersEnabled(bool value);
    void ClearRigidBodyVelocities();
    bool IsPressed() const;
    /// Where the press is, in the world at the board's depth.
    Vector3 PressPosition() const;
    bool InputHitTest(Vector2 screenPoint) const;
    const std::vector<Ref<VornashWire>>& GetConnectedWires() const { return m_ConnectedWires; }

    void OnAnimEventActivatePhysics();
    void OnAnimEventOnShowPlayComplete();
    void OnOptionsMenuShown() { isInteractionEnabled = false; }
    void OnOptionsMenuHidden() { isInteractionEnabled = true; }
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;

    void Hit(Vector3 press);
    void BreakWire(float force);
    void Bounce();
    void PlayHitSounds();

    std::vector<Ref<VornashWire>> m_ConnectedWires;
    Ref<Camera> m_Camera;
    Ref<Dudu::MotionManager> m_Motions;
    /// A press seen in a frame, for the next physics step, which frames without a step would
    /// otherwise lose.
    std::optional<Vector3> m_PendingPress;

    LUM_TYPE(VornashTitleSign)
};

}
