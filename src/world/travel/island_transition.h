#pragma once

#include "engine/engine.h"

namespace Engine {
class Animator;
class Renderer;
}

namespace Ui {
class AddressableProgressContainer;
class vyxEventUI_ScreenObject;
}

namespace Hub {
class AnimationEvents;
}

namespace World {

class IslandPlayer;
class IWorldEventDataModel;
class VirtualCamera;

/// The flying carpet.
class TransitionMount : public Behaviour {
public:
    Ref<Animator> GetAnimator() const { return m_Animator; }
    /// What the rider moves with.
    Ref<SceneObject> GetSeat() const { return m_Seat; }

private:
    Ref<Animator> m_Animator;
    Ref<SceneObject> m_Seat;

    LUM_TYPE(TransitionMount)
};

/// One ride from island to island. It carries the local player and the mount across the change of
/// scene; the states of their two animators set its pace.
class IslandTransition : public Behaviour {
public:
    Event<> OnTransitionFinished;

    /// The latest ride, also while its mount flies off.
    static Ref<IslandTransition> Instance() { return s_Instance; }

    void StartTransition(const std::string& sceneName);
    /// Drops the player in at the event, without the mount.
    void StartTransitionToWorldEvent(Ref<IWorldEventDataModel> worldEvent);
    const std::string& GetSceneBeingLoadedInto() const { return scene; }
    void LoadingSceneInit();
    /// Offers it at most once in a run; it waits for the windows and reward cards that are up.
    void ShowRateAppPopup(bool should) const;

    /// The handler runs once, unless the ride is over first. Without such a listener it never runs.
    void AddAnimationStartedEventHandlerByEventName(Ref<Animator> animator, std::string_view name,
                                                    Action<float> handler);
    void AddAnimationFinishedEventHandlerByEventName(Ref<Animator> animator, std::string_view name,
                                                     Action<> handler);

private:
    void OnCreate() override;
    void OnLateFrame() override;

    Routine CallMount();
    Routine DestroyFallback();
    void OnMountArrived();
    Routine JumpOn(float length);
    Routine FadeToBlack();
    void LoadNextScene();
    void OnSceneLoaded(bool loaded);
    Routine Arrive();
    Routine FadeIn();
    void Unmount(float duration);
    Routine JumpOff(float duration);
    void DropIn();
    void Finish();
    void ReleasePlayer();
    void DestroyMount();

    void SetDarkness(float amount);
    /// Where the player stands beside the mount.
    Vector3 GetBoardingPoint() const;
    Ref<Animator> GetMountAnimator() const { return mount->GetAnimator(); }

    static inline Ref<IslandTransition> s_Instance;
    static inline bool m_ShowedRateAppPopup = false;
    static inline int m_VisitedIslandCount = 0;

    std::string m_MountTemplateRef;
    Ref<VirtualCamera> camera;
    Ref<Renderer> blackBackground;
    /// By default the main interface of the island's registry.
    Ref<vyxEventUI_ScreenObject> m_MainPlayUI;
    Ref<vyxEventUI_ScreenObject> m_ChatUI;
    Ref<vyxEventUI_ScreenObject> m_RateAppPopup;
    bool m_DoPlayAniamtionOnLand = true;

    std::string scene;
    Ref<IslandPlayer> player;
    Ref<TransitionMount> mount;
    Ref<IWorldEventDataModel> m_DestinationWorldEvent;
    /// Set from leaving the room until the arrival.
    std::shared_ptr<AddressableProgressContainer> m_LoadingScreneHandle;
    RoutineHandle m_Fade;
    bool m_IsSeated = false;

    LUM_TYPE(IslandTransition)
};

}
