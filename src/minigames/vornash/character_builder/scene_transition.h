#pragma once

#include "minigames/framework/paths/spline_followers.h"
#include "minigames/framework/pauseable.h"
#include "minigames/framework/util/state_slot.h"
#include "minigames/vornash/character_builder/game_data.h"

namespace Engine {
class Animator;
}

namespace Dudu::Paths {
class BezierSpline;
class CameraMovementPath;
}

namespace Vornash::How2Make {

class SceneTransitionManager;

/// The transport bubble that carries the chosen character through the pipe, its chain of bones
/// laid along the path behind it.
class CharacterBubble : public Dudu::Paths::SplinePathMover {
public:
    Ref<SceneObject> rootBoneTransform;
    /// In order along the chain.
    std::vector<Ref<SceneObject>> boneTransforms;
    Ref<SceneObject> characterContainerTransform;
    std::vector<float> boneLengths;

    /// The character's picture inside the bubble.
    void SetCharacterType(How2MakeCharacterType type);
    void UpdateBoneLengths();
    void Invalidate() override;

private:
    void OnCreate() override;

    LUM_TYPE(CharacterBubble)
};

/// One way from the menu to the machine and back: its paths, its pipe and the animation that
/// carries the bubble and the camera.
class ScenePathTransition : public Behaviour, public Dudu::IPauseable {
public:
    Action<> onPlayCharacterLanded;
    Action<> onPlayCompleted;
    Ref<Dudu::Paths::CameraMovementPath> toMachinePath;
    Ref<Dudu::Paths::CameraMovementPath> toMenuPath;
    Ref<Dudu::Paths::BezierSpline> pipePath;
    Ref<Dudu::Paths::SplinePathMover> cameraMover;
    Ref<CharacterBubble> characterBubble;
    /// What carries the camera to the machine.
    Ref<SceneObject> cameraContainerTransform;
    Ref<Animator> currentAnimator;

    void PlayMoveToMachine();
    void OnAnimEventPlayCharacterLanded() { onPlayCharacterLanded(); }
    void OnAnimEventPlayCompleted() { onPlayCompleted(); }
    void Pause() override;
    void Resume() override;

    LUM_TYPE(ScenePathTransition)
};

/// A journey between the menu and the machine.
class EnvironmentSceneTransitionState : public Behaviour {
public:
    Action<> onComplete;

    virtual void Startup() = 0;
    virtual void Shutdown() = 0;

protected:
    void OnCreate() override;
    Ref<SceneTransitionManager> transitionManager;

    LUM_TYPE(EnvironmentSceneTransitionState)
};

/// The chosen character rides the pipe to the machine, with the camera.
class EnvironmentSceneTransitionToMachineState : public EnvironmentSceneTransitionState {
public:
    void Startup() override;
    void Shutdown() override;

private:
    void OnLanded();
    void OnArrived();

    LUM_TYPE(EnvironmentSceneTransitionToMachineState)
};

/// The camera flies back along a path to the menu.
class EnvironmentSceneTransitionToMenuState : public EnvironmentSceneTransitionState {
public:
    void Startup() override;
    void Shutdown() override;

private:
    void OnArrived();

    LUM_TYPE(EnvironmentSceneTransitionToMenuState)
};

struct SceneTransitionPathTemplateItem {
    int id = 0;
    Ref<Template> Template;

    LUM_RECORD(SceneTransitionPathTemplateItem)
};

/// Where the camera is, the menu or the machine, and the journeys between them, one of several
/// ways chosen at random each time.
class SceneTransitionManager : public Behaviour {
public:
    enum class LocationOption { MENU = 0, MACHINE = 1 };

    std::vector<SceneTransitionPathTemplateItem> PathTemplates;
    Ref<SceneObject> sceneObject;
    /// What the path back drives, for the camera to trail.
    Ref<SceneObject> followTarget;
    Ref<ScenePathTransition> pathOption;
    LocationOption destination = LocationOption::MENU;
    /// The way the next choice leaves out.
    int lastSceneId = -1;

    template <std::derived_from<EnvironmentSceneTransitionState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    Ref<EnvironmentSceneTransitionState> GetCurrentState() const { return m_State.Get(); }
    /// A new way, other than the last when there is a choice.
    void RandomiseScene();
    /// The machine, its panels and the camera at the machine at once.
    void SnapPostionToMachine();
    void ShowMachineCharacter();
    Vector3 ToMachinePathEndPostion() const;
    /// Where the panels stand: under the end of the way to the machine.
    Vector3 MachinePanelsPosition() const;

private:
    void OnCreate() override;

    Dudu::StateSlot<EnvironmentSceneTransitionState> m_State;

    LUM_TYPE(SceneTransitionManager)
};

}
