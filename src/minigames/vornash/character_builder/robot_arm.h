#pragma once

#include "minigames/framework/pauseable.h"
#include "minigames/framework/util/state_slot.h"
#include "minigames/vornash/character_builder/game_data.h"

namespace Engine {
class Animator;
class LimbRig;
class LimbSolver;
}

namespace Dudu {
class AudioChannel;
}

namespace Vornash::How2Make {

/// The hand at the end of an arm, with the solver that reaches it for its target.
class RobotArmHand : public Behaviour {
public:
    Ref<SceneObject> effectorTransform;
    Ref<SceneObject> ikTarget;
    Ref<LimbSolver> armSolver;

    LUM_TYPE(RobotArmHand)
};

/// What an arm is doing.
class RobotArmState : public Behaviour {
public:
    virtual void Startup() = 0;
    virtual void Shutdown() = 0;

protected:
    void OnCreate() override;
    Ref<class RobotArm> robotArm;

    LUM_TYPE(RobotArmState)
};

/// One of the machine's two-jointed arms, which points at each part as the check judges it.
class RobotArm : public Behaviour {
public:
    enum class HandType { POINTER = 0 };

    struct RobotArmHandTemplateItem {
        HandType type = HandType::POINTER;
        Ref<Template> Template;

        LUM_RECORD(RobotArmHandTemplateItem)
    };

    std::vector<RobotArmHandTemplateItem> HandTemplateItems;
    int id = 0;
    /// The point the hand reaches for.
    Ref<SceneObject> ikTarget;
    /// The two joints, from the shoulder.
    std::vector<Ref<SceneObject>> armTransforms;
    Ref<LimbSolver> armSolver;
    /// Its weight blends the solved pose over the swung one.
    Ref<LimbRig> iKManager;
    Ref<RobotArmHand> hand;
    Ref<SceneObject> wristTransform;
    /// None until a hand is chosen.
    std::optional<HandType> handType;
    std::vector<float> armOriginAngles;
    /// Degrees, for each joint.
    std::vector<float> armMinAngleLimit = {0, 0};
    std::vector<float> armMaxAngleLimit = {0, 0};
    float blendWeightSpeed = 2;
    float moveToTargetSpeed = 1;
    Vector3 ikTargetOriginPosition;

    /// Joints, reach and target back as they were made.
    void ResetToStart();
    void SetVisible(bool value) { GetObject()->SetActive(value); }
    template <std::derived_from<RobotArmState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    Ref<RobotArmState> GetCurrentState() const { return m_State.Get(); }
    /// Swaps the hand for one of that type, unless it has one already.
    void SetHandType(HandType type);
    void PointAt(Ref<SceneObject> target);

private:
    void OnCreate() override;

    Dudu::StateSlot<RobotArmState> m_State;

    LUM_TYPE(RobotArm)
};

/// Swings the arm's joints out towards a target and reaches the hand for it, then wobbles and taps
/// there until told otherwise.
class PointAtRobotState : public RobotArmState, public Dudu::IPauseable {
public:
    Ref<SceneObject> target;
    std::vector<float> armTargetAngles;
    /// Per joint: still swinging out.
    std::array<bool, 2> movementState{};
    std::array<float, 2> moveSpeeds{40, 30};
    std::array<float, 2> positions{};
    /// Radians a second.
    std::array<float, 2> oscillateSpeeds{10, 20};
    /// Degrees.
    std::array<float, 2> oscillateAngle{5, 2};
    float nearAngle = 2;
    /// Each joint taps once it has arrived; both are stopped when the arm stops pointing.
    std::array<Ref<Dudu::AudioChannel>, 2> tapAudioChannels;

    void Startup() override;
    void Shutdown() override;
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

private:
    void OnFrame() override;

    std::array<float, 2> m_SwingAngles{};

    LUM_TYPE(PointAtRobotState)
};

/// An arm of the score panel that swings out to show the result, and hides itself again.
class How2MakeScoreResultStatusRobotArm : public Behaviour, public Dudu::IPauseable {
public:
    Ref<Animator> currentAnimator;

    void SetVisible(bool value) { GetObject()->SetActive(value); }
    void PlayShow();
    void PlayHide();
    void OnAnimEventShowComplete() {}
    void OnAnimEventHideComplete() { SetVisible(false); }
    void Pause() override;
    void Resume() override;

    LUM_TYPE(How2MakeScoreResultStatusRobotArm)
};

/// The arm that works the score panel's computer while the score counts.
class How2MakeCalculatingResultRobotArm : public How2MakeScoreResultStatusRobotArm {
public:
    Ref<class How2MakeComputer> computer;

    LUM_TYPE(How2MakeCalculatingResultRobotArm)
};

}
