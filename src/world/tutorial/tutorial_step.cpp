/*
 * Shows a tour's popup and carries out its steps. Starting a step ends the one before, then starts
 * a routine for each object entry, which waits out its delay, saves the object's state and changes
 * it. Ending a step puts back what was saved. Those saved values live in the entries themselves,
 * and waiting routines hold pointers to them, so a step's entries must stay where they are in
 * memory.
 */
#include "world/tutorial/tutorial_step.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"

LUM_DESCRIBE_RECORD(World::TutorialStep::SceneObjectState,
                    Fields(m_TargetObject, m_TargetState, m_DontResetStateAfterStep,
                           m_ActivateDelay, m_MovePosition, m_Position))
LUM_DESCRIBE_RECORD(World::TutorialStep, Fields(m_HideText, m_Title, m_BodyMobile,
                                                m_SceneObjectStates, m_PushCanvasToBackground))
LUM_DESCRIBE(World::TutorialGuide, Engine::Behaviour,
             Fields(m_PopupParent, m_PopupCanvas, m_PopupRectTransform, m_PopupTitle, m_PopupBody))

namespace World {

namespace {

constexpr int BackgroundOrder = 0;
constexpr int ForegroundOrder = 2;

void Deactivate(TutorialStep::SceneObjectState& entry) {
    // Marked before the early return, so that a routine still in its delay gives up even where the
    // change was meant to last.
    entry.m_HasDeactivated = true;
    // Without an original state the delay had not run out, so there is nothing to put back.
    if (entry.m_DontResetStateAfterStep || !entry.m_TargetObject || !entry.m_OriginalState)
        return;
    entry.m_TargetObject->SetActive(*entry.m_OriginalState);
    if (entry.m_MovePosition)
        entry.m_TargetObject->SetPosition(entry.m_OriginalPosition);
}

}

void TutorialGuide::ShowPopup(const std::string& title, const std::string& body,
                              bool pushToBackground) {
    m_PopupParent->SetActive(true);
    m_PopupTitle->SetText(title);
    m_PopupBody->SetText(body);
    if (m_PopupCanvas)
        m_PopupCanvas->SetSortingOrder(pushToBackground ? BackgroundOrder : ForegroundOrder);
}

void TutorialGuide::PlacePopup(Vector2 anchor, Vector2 anchoredPosition) {
    m_PopupRectTransform->SetAnchors(anchor, anchor);
    m_PopupRectTransform->SetAnchoredPosition(anchoredPosition);
}

void TutorialGuide::MovePopupToCenter() {
    PlacePopup({0.5f, 0.5f}, {});
}

void TutorialGuide::MovePopupToTop() {
    // With a centred pivot, a popup 200 high is placed 100 below the parent's top edge, and so
    // just touches it.
    PlacePopup({0.5f, 1}, {0, -m_PopupRectTransform->GetHeight() / 2});
}

void TutorialGuide::ActivateStep(TutorialStep& step) {
    DeactivateCurrentStep();
    m_ActiveTutorialStep = &step;
    if (step.m_HideText)
        HidePopup();
    else
        ShowPopup(step.m_Title, step.m_BodyMobile, step.m_PushCanvasToBackground);
    for (TutorialStep::SceneObjectState& entry : step.m_SceneObjectStates)
        StartRoutine(ActivateDelayed(&entry));
}

Routine TutorialGuide::ActivateDelayed(TutorialStep::SceneObjectState* entry) {
    co_await Seconds(entry->m_ActivateDelay);
    const Ref<SceneObject> target = entry->m_TargetObject;
    // Tested after the wait, since the step may have ended or the object gone in the meantime.
    if (!target || entry->m_HasDeactivated)
        co_return;
    entry->m_OriginalState = target->IsActiveSelf();
    target->SetActive(entry->m_TargetState);
    if (entry->m_MovePosition) {
        entry->m_OriginalPosition = target->GetPosition();
        target->SetPosition(entry->m_Position);
    }
}

void TutorialGuide::DeactivateCurrentStep() {
    TutorialStep* step = std::exchange(m_ActiveTutorialStep, nullptr);
    // A popup shown directly through `ShowPopup`, with no step running, is left up.
    if (!step)
        return;
    HidePopup();
    for (TutorialStep::SceneObjectState& entry : step->m_SceneObjectStates)
        Deactivate(entry);
}

}
