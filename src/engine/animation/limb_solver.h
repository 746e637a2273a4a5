#pragma once

#include "engine/scene/behaviour.h"

#include <array>

namespace Engine {

/// Which way the middle joint of a limb gives.
enum class LimbBend {
    /// In space: the way it is bent already, and along the upper bone's +z when it is straight.
    AsPosed,
    /// For flat figures: in the x-y plane of the limb's parent, to one side of the line to the
    /// goal.
    Left,
    Right,
};

/// Turns the parent and the grandparent of `end` so that it comes as near to a world point as their
/// lengths allow. `weight` blends from the present pose (0) to the solved one (1).
void BendLimb(SceneObject& end, Vector3 goal, float weight = 1, LimbBend bend = LimbBend::AsPosed);

/// Keeps the end of a two-bone limb on a target, after each frame's animation. It is run by the
/// `LimbRig` that lists it.
class LimbSolver final : public Behaviour {
public:
    Ref<SceneObject> GetEnd() const { return m_End; }
    Ref<SceneObject> GetTarget() const { return m_Target; }
    void SetTarget(Ref<SceneObject> target) { m_Target = target; }
    float GetWeight() const { return m_Weight; }
    void SetWeight(float weight) { m_Weight = Math::Clamp01(weight); }

    void Solve(float rigWeight);

private:
    /// A bone's local rotation before and after the last solve.
    struct Bone {
        Ref<SceneObject> object;
        Quaternion posed;
        Quaternion solved;
    };

    void UndoLastSolve();

    /// The hand or foot; its parent and grandparent are the two bones.
    Ref<SceneObject> m_End;
    Ref<SceneObject> m_Target;
    float m_Weight = 1;
    LimbBend m_Bend = LimbBend::AsPosed;
    /// The end also takes the target's rotation.
    bool m_MatchesRotation = false;
    std::array<Bone, 3> m_Bones;

    LUM_TYPE(LimbSolver)
};

/// Runs a figure's limb solvers in order, under one weight.
class LimbRig final : public Behaviour {
public:
    float GetWeight() const { return m_Weight; }
    void SetWeight(float weight) { m_Weight = Math::Clamp01(weight); }
    void AddSolver(Ref<LimbSolver> solver);
    void RemoveSolver(Ref<LimbSolver> solver) { std::erase(m_Solvers, solver); }

    /// Runs by itself late in each frame.
    void Solve();

private:
    void OnLateFrame() override { Solve(); }

    std::vector<Ref<LimbSolver>> m_Solvers;
    float m_Weight = 1;

    LUM_TYPE(LimbRig)
};

}
