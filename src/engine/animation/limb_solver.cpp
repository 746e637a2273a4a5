/*
 * Bends two-bone limbs toward world points. `BendLimb` finds the upper bone's direction from the
 * triangle of the two bone lengths and the distance to the goal, swings it, points the lower bone
 * at the goal and blends both by weight. `LimbSolver::Solve` wraps this with an undo of its last
 * result and a record of the new one, and `LimbRig::Solve` runs the solvers in list order.
 */
#include "engine/animation/limb_solver.h"

#include "engine/object/describe.h"

LUM_DESCRIBE_ENUM(Engine::LimbBend, AsPosed, Left, Right)
LUM_DESCRIBE(Engine::LimbSolver, Engine::Behaviour,
             Fields(m_End, m_Target, m_Weight, m_Bend, m_MatchesRotation))
LUM_DESCRIBE(Engine::LimbRig, Engine::Behaviour, Fields(m_Solvers, m_Weight))

namespace Engine {

namespace {

/// A world point as seen from a bone's joint, in the space in which the bone turns. Working there
/// keeps mirrored figures right.
Vector3 FromJoint(const SceneObject& bone, Vector3 point, bool isFlat) {
    // A bone's local rotation acts in its parent's space, so a turn measured here can be
    // multiplied straight onto it.
    const Ref<SceneObject> parent = bone.GetParent();
    const Vector3 offset =
        (parent ? parent->InverseTransformPoint(point) : point) - bone.GetLocalPosition();
    return isFlat ? offset.WithZ(0) : offset;
}

void Swing(SceneObject& bone, Vector3 from, Vector3 to, bool isFlat) {
    const Quaternion turn = isFlat
                                ? Quaternion::Euler(0, 0, Vector2::SignedAngle(from.XY(), to.XY()))
                                : Quaternion::FromToRotation(from, to);
    bone.SetLocalRotation((turn * bone.GetLocalRotation()).Normalized());
}

/// The unit direction, square to `aim`, in which the middle joint stands out.
Vector3 BendDirection(const SceneObject& upper, Vector3 middle, Vector3 tip, Vector3 aim,
                      LimbBend bend) {
    if (bend != LimbBend::AsPosed) {
        return aim.XY().Perpendicular() * (bend == LimbBend::Left ? 1.0f : -1.0f);
    }
    constexpr float StraightWithin = 0.001f;
    Vector3 side = Vector3::ProjectOnPlane(middle, tip);
    // With the middle joint 0.5 long, less than 0.0005 off the line counts as straight; so small
    // an offset gives no reliable side.
    if (side.Length() < middle.Length() * StraightWithin) {
        side = upper.GetLocalRotation() * Vector3::Forward;
    }
    // The present side is carried along by the turn from the old tip to the goal, so the limb
    // keeps bending the same way as the goal moves.
    side = Vector3::ProjectOnPlane(Quaternion::FromToRotation(tip, aim) * side.Normalized(), aim)
               .Normalized();
    return side == Vector3::Zero ? aim.AnyPerpendicular() : side;
}

}

void BendLimb(SceneObject& end, Vector3 goal, float weight, LimbBend bend) {
    const Ref<SceneObject> lower = end.GetParent();
    const Ref<SceneObject> upper = lower ? lower->GetParent() : nullptr;
    if (!upper || weight <= 0) {
        return;
    }
    const bool isFlat = bend != LimbBend::AsPosed;
    const Vector3 middle = FromJoint(*upper, lower->GetPosition(), isFlat);
    const Vector3 tip = FromJoint(*upper, end.GetPosition(), isFlat);
    const Vector3 wanted = FromJoint(*upper, goal, isFlat);
    // Either length being zero would make the division below one by zero.
    if (middle == Vector3::Zero || wanted == Vector3::Zero) {
        return;
    }
    // Law of cosines for the angle between upper bone and goal. Two bones of length 1 and a goal
    // at 1 give (1 + 1 - 1) / 2 = 0.5, or 60 degrees. A goal at 3 gives 1.5, clamped to 1: the
    // limb is stretched straight at it.
    const float cosine = Math::Clamp(
        (middle.SquaredLength() + wanted.SquaredLength() - (tip - middle).SquaredLength()) /
            (2 * middle.Length() * wanted.Length()),
        -1, 1);
    const Vector3 aim = wanted.Normalized();
    const Vector3 side = BendDirection(*upper, middle, tip, aim, bend);

    const Quaternion upperPosed = upper->GetLocalRotation();
    const Quaternion lowerPosed = lower->GetLocalRotation();
    Swing(*upper, middle, aim * cosine + side * std::sqrt(1 - cosine * cosine), isFlat);
    // Measured only now, because swinging the upper bone has moved the lower joint and the end.
    Swing(*lower, FromJoint(*lower, end.GetPosition(), isFlat), FromJoint(*lower, goal, isFlat),
          isFlat);
    // Blending waits until both bones are solved in full; a partly turned upper bone would put the
    // lower joint in the wrong place for its swing.
    upper->SetLocalRotation(Quaternion::Slerp(upperPosed, upper->GetLocalRotation(), weight));
    lower->SetLocalRotation(Quaternion::Slerp(lowerPosed, lower->GetLocalRotation(), weight));
}

void LimbSolver::Solve(float rigWeight) {
    // Comes before the weight check, so a solve at weight 0 still takes the last result off.
    UndoLastSolve();
    const float weight = m_Weight * rigWeight;
    if (!m_End || !m_Target || weight <= 0) {
        return;
    }
    Ref<SceneObject> object = m_End;
    // Walks up from the end to its parent and grandparent; entries past the root stay empty.
    for (Bone& bone : m_Bones) {
        if (object) {
            bone = {object, object->GetLocalRotation()};
            object = object->GetParent();
        }
    }
    BendLimb(*m_End, m_Target->GetPosition(), weight, m_Bend);
    if (m_MatchesRotation) {
        m_End->SetRotation(
            Quaternion::Slerp(m_End->GetRotation(), m_Target->GetRotation(), weight));
    }
    for (Bone& bone : m_Bones) {
        bone.solved = bone.object ? bone.object->GetLocalRotation() : Quaternion::Identity;
    }
}

/// A bone that nothing has posed since would otherwise creep to the full solution at any weight.
void LimbSolver::UndoLastSolve() {
    for (const Bone& bone : std::exchange(m_Bones, {})) {
        if (bone.object && Quaternion::Angle(bone.object->GetLocalRotation(), bone.solved) == 0) {
            bone.object->SetLocalRotation(bone.posed);
        }
    }
}

void LimbRig::AddSolver(Ref<LimbSolver> solver) {
    // Adding a solver again moves it to the end of the order and does not run it twice.
    RemoveSolver(solver);
    m_Solvers.push_back(solver);
}

void LimbRig::Solve() {
    for (const Ref<LimbSolver>& solver : m_Solvers) {
        if (solver) {
            // A solver that is not running is still called, with weight 0, so that it lets go of
            // its limb.
            solver->Solve(solver->IsRunning() ? m_Weight : 0);
        }
    }
}

}
