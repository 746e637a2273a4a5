/*
 * Drives a paged help screen. OnCreate picks one list of pages, opening the screen rewinds to its
 * first page and swaps the surrounding objects, and IncrementStep moves the index within the list.
 * Opening and stepping both end in Step, which sets pages and buttons from the current and
 * previous index, so those two must be set before it runs.
 */
#include "minigames/framework/platformer/instructions.h"

LUM_DESCRIBE(Dudu::Platformer::InstructionsController, Engine::Behaviour,
             Fields(instructionPanels, instructionPanelsMobile, previousButton, nextButton,
                    closeButton, thingsToHide, thingsToShow),
             Watched(m_CurrentPanel, m_PreviousPanel), Methods(IncrementStep))

namespace Dudu::Platformer {
namespace {

void ShowAll(const std::vector<Ref<SceneObject>>& objects, bool shown) {
    for (const Ref<SceneObject>& object : objects) {
        if (object)
            object->SetActive(shown);
    }
}

}

void InstructionsController::OnCreate() {
    m_Panels = Application::GetPlatform() == PlatformKind::Browser ? instructionPanels
                                                                   : instructionPanelsMobile;
}

void InstructionsController::OnEnable() {
    ShowAll(thingsToHide, false);
    ShowAll(thingsToShow, true);
    m_CurrentPanel = m_PreviousPanel = 0;
    // OnDisable hides no page, so the one left open at the last close is still active until it is
    // hidden here.
    ShowAll(m_Panels, false);
    Step();
}

void InstructionsController::OnDisable() {
    ShowAll(thingsToHide, true);
    ShowAll(thingsToShow, false);
}

void InstructionsController::IncrementStep(int increment) {
    const int next = m_CurrentPanel + increment;
    if (next < 0 || next >= int(m_Panels.size()))
        return;
    // std::exchange returns the old index: from page 1, a step of +1 leaves m_PreviousPanel at 1
    // and m_CurrentPanel at 2.
    m_PreviousPanel = std::exchange(m_CurrentPanel, next);
    Step();
}

void InstructionsController::Step() {
    if (m_Panels.empty())
        return;
    // Hide first, then show: on opening both indices are 0, and the other order would leave the
    // first page hidden.
    if (const Ref<SceneObject> before = m_Panels[m_PreviousPanel])
        before->SetActive(false);
    if (const Ref<SceneObject> now = m_Panels[m_CurrentPanel])
        now->SetActive(true);
    const int last = int(m_Panels.size()) - 1;
    // Tested before the first page, because a single page is both and must offer no next button.
    if (m_CurrentPanel == last) {
        if (nextButton)
            nextButton->SetActive(false);
        // The way back, also straight from the first of two pages; none from a single page.
        if (previousButton)
            previousButton->SetActive(last > 0);
    } else if (m_CurrentPanel == 0) {
        if (previousButton)
            previousButton->SetActive(false);
        // The way on, also after the pages were closed on the last one or stepped back to here.
        if (nextButton)
            nextButton->SetActive(true);
    } else {
        if (previousButton)
            previousButton->SetActive(true);
        if (nextButton)
            nextButton->SetActive(true);
    }
}

}
