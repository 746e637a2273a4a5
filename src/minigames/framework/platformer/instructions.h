#pragma once

#include "engine/engine.h"

namespace Dudu::Platformer {

using namespace Lumtree;

/// Steps through a game's help pages, one shown at a time, with the back and next controls hidden
/// at the ends. A browser shows its own pages; every other platform the touch pages. While it is
/// open it hides some objects and shows others.
class InstructionsController : public Behaviour {
public:
    /// By the back (-1) and next (+1) controls; a step off either end is ignored.
    void IncrementStep(int increment);
    int GetCurrentPanel() const { return m_CurrentPanel; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Step();

    std::vector<Ref<SceneObject>> instructionPanels;
    std::vector<Ref<SceneObject>> instructionPanelsMobile;
    Ref<SceneObject> previousButton;
    Ref<SceneObject> nextButton;
    Ref<SceneObject> closeButton;
    std::vector<Ref<SceneObject>> thingsToHide;
    std::vector<Ref<SceneObject>> thingsToShow;

    std::vector<Ref<SceneObject>> m_Panels;
    int m_CurrentPanel = 0;
    int m_PreviousPanel = 0;

    LUM_TYPE(InstructionsController)
};

}
