#pragma once

#include "engine/engine.h"

namespace Engine {
class Canvas;
class Text;
}

namespace World {

/// One step of a tour: what its popup says, and the objects that it switches while it lasts.
struct TutorialStep {
    struct SceneObjectState {
        Ref<SceneObject> m_TargetObject;
        bool m_TargetState = false;
        bool m_DontResetStateAfterStep = false;
        /// Seconds.
        float m_ActivateDelay = 0;
        bool m_MovePosition = false;
        /// In the world.
        Vector3 m_Position;

        /// Never cleared: an entry changes its object at most once in a scene's life.
        bool m_HasDeactivated = false;
        /// Set once the change has been made.
        std::optional<bool> m_OriginalState;
        Vector3 m_OriginalPosition;

        LUM_RECORD(SceneObjectState)
    };

    bool m_HideText = false;
    std::string m_Title;
    std::string m_BodyMobile;
    std::vector<SceneObjectState> m_SceneObjectStates;
    bool m_PushCanvasToBackground = false;

    LUM_RECORD(TutorialStep)
};

/// The base of the tours' managers: it shows the popup and carries out one step at a time.
class TutorialGuide : public Behaviour {
public:
    void ShowPopup(const std::string& title, const std::string& body, bool pushToBackground);
    void HidePopup() { m_PopupParent->SetActive(false); }
    void MovePopupToCenter();
    void MovePopupToTop();

protected:
    /// Ends the current step first. The step must be one of the subclass's own fields.
    void ActivateStep(TutorialStep& step);
    void DeactivateCurrentStep();
    /// Anchors the popup at one point of its parent.
    void PlacePopup(Vector2 anchor, Vector2 anchoredPosition);

    Ref<RectTransform> m_PopupRectTransform;

private:
    Routine ActivateDelayed(TutorialStep::SceneObjectState* entry);

    Ref<SceneObject> m_PopupParent;
    /// Optional.
    Ref<Canvas> m_PopupCanvas;
    Ref<Text> m_PopupTitle;
    Ref<Text> m_PopupBody;

    TutorialStep* m_ActiveTutorialStep = nullptr;

    LUM_TYPE(TutorialGuide)
};

}
