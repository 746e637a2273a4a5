#pragma once

#include "avatar/home/editor/home_island_ui.h"
#include "world/tutorial/tutorial_step.h"

namespace Engine {
class Image;
class Sprite;
}

namespace Avatar {

/// The tour that teaches edit mode. It begins anew on every visit until it has been finished.
class HomeIsland_TutorialManager : public World::TutorialGuide {
public:
    static constexpr const char* HOME_ISLAND_TUTORIAL_COMPLETE_SAVE_KEY = "home_tut";

    /// For the HUD, which hides its menus during the tour.
    [[clang::no_destroy]] static inline constinit Event<> OnFinished;

    static bool HasFinishedTutorial();

    void FinishTutorial();

private:
    void OnCreate() override;
    void OnStart() override;
    Routine BeginAfterArrival();

    /// Has `event` end that step, while it is the current one, and begin the next.
    void EndStepOn(HomeTourStep step, Event<>& event);
    /// The tour never goes back.
    void ActivateTutorialStep(HomeTourStep step);

    Ref<HomeIslandUI> m_HomeIslandUI;
    Ref<HomeIslandFurnishingManager> m_FurnishingManager;
    Ref<SceneObject> m_TutorialRoot;
    /// The layer catches presses only in the last step.
    Ref<Canvas> m_GraphicRaycaster;
    std::vector<World::TutorialStep> m_TutorialSteps;

    int m_CurrentTutorialIndex = 0;

    LUM_TYPE(HomeIsland_TutorialManager)
};

/// A pointer that bounces beside its target, or runs through a list of pictures.
class HomeIsland_TutorialArrowBounce : public Behaviour {
    void OnCreate() override;
    void OnFrame() override;
    Routine MoveIntoPlace();

    /// With none, the offset is the position.
    Ref<SceneObject> m_TargetTransform;
    /// In the units of the arrow's parent, like the bounce.
    Vector3 m_InitialPositionOffset;
    Vector2 m_BounceTarget;
    bool m_UseAnim = false;
    Ref<Image> m_AnimImage;
    std::vector<Ref<Sprite>> m_AnimSprites;
    Curve m_AnimationCurve;
    /// Seconds for each cycle.
    float m_AnimTime = 1;

    float m_AnimTimer = 0;

    LUM_TYPE(HomeIsland_TutorialArrowBounce)
};

}
