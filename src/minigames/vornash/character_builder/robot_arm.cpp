/*
 * Drives the machine's pointing arm and the animated arms of the score panel. Pointing runs as a
 * state on the arm: it resets the pose, swings both joints towards target angles, and meanwhile
 * raises the rig's weight and moves the reach target, so that the solved pose gradually takes over
 * from the swing. The state relies on the arm having checked its joints and recorded their first
 * angles when it was created. The panel arms only pass triggers and speed to their animator.
 */
#include "minigames/vornash/character_builder/robot_arm.h"

#include "engine/animation/animator/animator.h"
#include "engine/animation/limb_solver.h"
#include "minigames/framework/audio/audio_manager.h"
#include "minigames/framework/audio/sound_chance.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/vornash/character_builder/machine_pieces.h"
#include "minigames/vornash/character_builder/sounds.h"

LUM_DESCRIBE_ENUM(Vornash::How2Make::RobotArm::HandType, POINTER)
LUM_DESCRIBE_RECORD(Vornash::How2Make::RobotArm::RobotArmHandTemplateItem, Fields(type, Template))
LUM_DESCRIBE(Vornash::How2Make::RobotArmHand, Engine::Behaviour,
             Fields(effectorTransform, ikTarget, armSolver))
LUM_DESCRIBE(Vornash::How2Make::RobotArmState, Engine::Behaviour)
LUM_DESCRIBE(Vornash::How2Make::RobotArm, Engine::Behaviour,
             Fields(HandTemplateItems, id, ikTarget, armTransforms, armSolver, iKManager, hand,
                    wristTransform, armMinAngleLimit, armMaxAngleLimit, blendWeightSpeed,
                    moveToTargetSpeed))
LUM_DESCRIBE(Vornash::How2Make::PointAtRobotState, Vornash::How2Make::RobotArmState)
LUM_DESCRIBE(Vornash::How2Make::How2MakeScoreResultStatusRobotArm, Engine::Behaviour,
             Fields(currentAnimator), Methods(OnAnimEventShowComplete, OnAnimEventHideComplete))
LUM_DESCRIBE(Vornash::How2Make::How2MakeCalculatingResultRobotArm,
             Vornash::How2Make::How2MakeScoreResultStatusRobotArm, Fields(computer))

namespace Vornash::How2Make {

namespace {

// `PointAtRobotState` sizes its per-joint arrays to two as well, so this number cannot change
// alone.
constexpr int Joints = 2;
/// The target's distance across, in units, over which the elbow opens from its least to most.
constexpr float NearestReach = 3;
constexpr float FarthestReach = 9;
/// The blend and the reach were tuned as rates at 25 frames a second.
constexpr float RateFrames = 25;

}

void RobotArmState::OnCreate() {
    // The state is a component on the arm's own object, which is how it finds the arm.
    robotArm = GetComponent<RobotArm>();
}

void RobotArm::OnCreate() {
    // `ResetToStart` and the pointing state index these lists without checking, so a wrong size
    // has to stop here.
    if (armTransforms.size() != Joints || armMinAngleLimit.size() != Joints ||
        armMaxAngleLimit.size() != Joints)
        throw std::runtime_error(fmt::format("The robot arm {} needs two joints and their limits",
                                             GetObject()->GetName()));
    for (const Ref<SceneObject>& joint : armTransforms)
        armOriginAngles.push_back(joint->GetLocalEulerAngles().z);
    if (ikTarget)
        ikTargetOriginPosition = ikTarget->GetLocalPosition();
    // A hand that is already in place counts as a pointer, so asking for that type later keeps it
    // instead of building another.
    if (hand)
        handType = HandType::POINTER;
}

void RobotArm::ResetToStart() {
    for (int joint = 0; joint < Joints; ++joint)
        armTransforms[joint]->SetLocalEulerAngles({0, 0, armOriginAngles[joint]});
    if (iKManager)
        iKManager->SetWeight(0);
    if (ikTarget)
        ikTarget->SetLocalPosition(ikTargetOriginPosition);
    // Solving comes last so that the rig works from the restored joints, weight and target, not
    // from those of the previous reach.
    if (iKManager)
        iKManager->Solve();
}

void RobotArm::SetHandType(HandType type) {
    if (handType == type)
        return;
    handType = type;
    // The solver leaves the rig before it is destroyed, so the rig does not go on holding a solver
    // that is gone.
    if (iKManager && armSolver)
        iKManager->RemoveSolver(armSolver);
    if (hand)
        Destroy(hand->GetObject());
    // The solver and the target are moved out from under the hand further down, so destroying the
    // hand does not take them along and each needs its own call.
    if (armSolver)
        Destroy(armSolver->GetObject());
    if (ikTarget)
        Destroy(ikTarget);
    const auto item = std::ranges::find(HandTemplateItems, type, &RobotArmHandTemplateItem::type);
    if (item == HandTemplateItems.end())
        throw std::runtime_error(
            fmt::format("The robot arm {} has no {} hand", GetObject()->GetName(), EnumName(type)));
    hand = Instantiate(item->Template, wristTransform)->GetComponent<RobotArmHand>();
    armSolver = hand->armSolver;
    ikTarget = hand->ikTarget;
    // Under the wrist the target would move with the very hand that is reaching for it. As a child
    // of the arm's root it is independent of the joints.
    ikTarget->SetParent(GetObject(), true);
    armSolver->GetObject()->SetParent(GetObject(), true);
    if (iKManager)
        iKManager->AddSolver(armSolver);
    ikTarget->SetLocalRotation(Quaternion::Identity);
}

void RobotArm::PointAt(Ref<SceneObject> pointed) {
    // The target is filled in before `Startup`, which already reads its position.
    SetState<PointAtRobotState>([&](PointAtRobotState& state) { state.target = pointed; });
}

void PointAtRobotState::Startup() {
    robotArm->SetHandType(RobotArm::HandType::POINTER);
    if (robotArm->iKManager)
        robotArm->iKManager->SetWeight(0);
    // Only the horizontal distance counts, on either side of the arm, held between 3 and 9 units.
    const float across =
        std::clamp(std::abs(target->GetPosition().x - robotArm->GetObject()->GetPosition().x),
                   NearestReach, FarthestReach);
    // The shoulder goes to its upper limit whatever the distance; only the elbow depends on it.
    // With elbow limits of 0 and 90 degrees, a distance of 6 gives 6 / 9 of the way, 60 degrees,
    // and 3 or less gives 30.
    armTargetAngles = {robotArm->armMaxAngleLimit[0],
                       Math::LerpAngle(robotArm->armMinAngleLimit[1], robotArm->armMaxAngleLimit[1],
                                       across / FarthestReach)};
    How2MakeSounds::Play("move", Dudu::SoundChance::GetRange(0.2f, 0.3f),
                         Dudu::SoundChance::GetRange(0.9f, 1.1f));
    // The reset has to precede the reading of the swing angles below, so that each swing starts
    // from the original pose and not from where the last one ended.
    robotArm->ResetToStart();
    movementState = {true, true};
    for (int joint = 0; joint < Joints; ++joint)
        m_SwingAngles[joint] = robotArm->armTransforms[joint]->GetLocalEulerAngles().z;
}

void PointAtRobotState::OnFrame() {
    const float delta = Time::Delta();
    if (const Ref<LimbRig> rig = robotArm->iKManager)
        rig->SetWeight(
            Math::Lerp(rig->GetWeight(), 1, robotArm->blendWeightSpeed * RateFrames * delta));
    // The target's position is read each frame, so a moving target is followed. At the default
    // speed a frame of 0.02 seconds closes half of the gap, and one of 0.04 seconds or more closes
    // all of it.
    if (robotArm->ikTarget && target) {
        const Vector3 from = robotArm->ikTarget->GetPosition();
        robotArm->ikTarget->SetPosition(
            Vector3::Lerp(from, target->GetPosition(),
                          Math::Clamp01(robotArm->moveToTargetSpeed * RateFrames * delta)));
    }
    for (int joint = 0; joint < Joints; ++joint) {
        const Ref<SceneObject> transform = robotArm->armTransforms[joint];
        const Vector3 angles = transform->GetLocalEulerAngles();
        // The reach bends the joints after every frame; the swing goes on from its own angle.
        float& angle = m_SwingAngles[joint];
        if (movementState[joint]) {
            // Each frame covers a share of what remains, so the joint slows as it nears. At 0.01
            // seconds a frame the shoulder covers 40 percent: a gap of 30 degrees becomes 18, then
            // 10.8.
            angle = Math::LerpAngle(angle, armTargetAngles[joint], moveSpeeds[joint] * delta);
            if (std::abs(Math::DeltaAngle(angle, armTargetAngles[joint])) < nearAngle) {
                movementState[joint] = false;
                // The angle reached, up to two degrees off the goal, becomes the centre of the
                // wobble.
                armTargetAngles[joint] = angle;
                // There is one channel per joint, so an earlier one is stopped before its
                // reference is overwritten.
                if (tapAudioChannels[joint])
                    tapAudioChannels[joint]->Stop();
                tapAudioChannels[joint] = How2MakeSounds::Play("tap", 0.2f, 1, true);
            }
        } else {
            // The phase advances in radians and the cosine is scaled to degrees: the shoulder
            // sways 5 degrees either way about 1.6 times a second, the elbow 2 degrees about 3.2
            // times.
            positions[joint] += oscillateSpeeds[joint] * delta;
            angle = armTargetAngles[joint] + std::cos(positions[joint]) * oscillateAngle[joint];
        }
        transform->SetLocalEulerAngles({angles.x, angles.y, angle});
    }
}

void PointAtRobotState::Shutdown() {
    // Each slot is emptied before its channel is stopped, so a second call finds nothing to stop.
    // A joint that has not arrived yet has no channel.
    for (Ref<Dudu::AudioChannel>& channel : tapAudioChannels)
        if (const Ref<Dudu::AudioChannel> playing = std::exchange(channel, {}))
            playing->Stop();
}

void How2MakeScoreResultStatusRobotArm::PlayShow() {
    // A finished hide leaves the object inactive, so it is activated before the trigger is set.
    SetVisible(true);
    if (currentAnimator)
        currentAnimator->SetTrigger("Show");
}

// With an animator the arm stays visible until the animation event calls
// `OnAnimEventHideComplete`; without one there is no such event, so it disappears at once.
void How2MakeScoreResultStatusRobotArm::PlayHide() {
    if (currentAnimator)
        currentAnimator->SetTrigger("Hide");
    else
        SetVisible(false);
}

void How2MakeScoreResultStatusRobotArm::Pause() {
    if (currentAnimator)
        currentAnimator->SetSpeed(0);
}

void How2MakeScoreResultStatusRobotArm::Resume() {
    if (currentAnimator)
        currentAnimator->SetSpeed(1);
}

}
