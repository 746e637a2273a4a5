#pragma once

#include "core/singletons/component_singleton.h"

namespace Ui {
class vyxEvent;
class vyxEventUI_ScreenObject;
}

namespace World {

class IslandTransition;
class IWorldEventDataModel;

/// Starts the rides from this island to others. It stands where they leave and arrive.
class IslandTransitionManager : public ComponentSingleton<IslandTransitionManager> {
public:
    [[clang::no_destroy]] static inline constinit Event<> OnTransitionStarted;

    /// From the start of a ride until the player is free again.
    static Ref<IslandTransition> GetCurrentTransition() { return m_currentTransition; }
    static bool IsTransitioning() { return bool(m_currentTransition); }

    /// Both do nothing during a ride.
    void ChangeScene(const std::string& scene);
    Ref<IslandTransition> ChangeSceneToWorldEvent(Ref<IWorldEventDataModel> worldEvent);

    void ShowUI();
    void HideUI();
    void ShowRateAppPopup(bool should);
    void SetLandingPosition(Vector3 position);

private:
    void OnCreate() override;
    /// None during a ride, or when there can be none.
    Ref<IslandTransition> CreateRide() const;
    void Announce(Ref<IslandTransition> ride);

    static inline Ref<IslandTransition> m_currentTransition;

    std::string m_TransitionTemplateRef;
    Ref<vyxEventUI_ScreenObject> m_SelfUI;
    Ref<vyxEvent> m_OnChangeSceneStarted;
    Load<Template> m_TransitionTemplateAsyncOp;

    friend class IslandTransition;

    LUM_TYPE(IslandTransitionManager)
};

}
