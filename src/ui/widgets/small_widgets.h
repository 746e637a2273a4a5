#pragma once

#include "engine/engine.h"
#include "engine/ui/widgets/button.h"

namespace Engine {
class CanvasGroup;
class LayoutGroup;
class Text;
class Toggle;
}

namespace Ui {

/// A help text that folds out beneath its heading.
class DropdownHelpBox : public Behaviour {
public:
    void OnUnfoldButton() { StartRoutine(Fold()); }

private:
    Routine Fold();

    Ref<SceneObject> m_textArea;
    Ref<SceneObject> m_arrowImage;
    Ref<LayoutGroup> m_verticalLayoutGroup;
    bool m_isUnfolded = false;

    LUM_TYPE(DropdownHelpBox)
};

/// A master checkbox for the checkboxes that are the children of one object.
class ToggleAll : public Behaviour {
public:
    /// On exactly when all the others are.
    void RepresentCurrentState();
    void ToggleAllCheckboxes();

private:
    std::vector<Ref<Toggle>> GetCheckboxes() const;

    Ref<Toggle> m_ThisToggle;
    Ref<SceneObject> m_ToggleParent;

    LUM_TYPE(ToggleAll)
};

/// A button that also tells when it is pressed and released.
class ExtendedButton : public Button {
public:
    Event<const PointerEvent&> OnMouseDown;
    Event<const PointerEvent&> OnMouseUp;

protected:
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;

    LUM_TYPE(ExtendedButton)
};

/// Shows for a while each time it is enabled, fades, and deactivates its object.
class FadeOnEnable : public Behaviour {
    void OnEnable() override;
    void OnFrame() override;

    /// By default the one on this object.
    Ref<CanvasGroup> m_CanvasGroup;
    float m_Delay = 0.5f;
    float m_Duration = 1;
    float m_CurrentDelay = 0;

    LUM_TYPE(FadeOnEnable)
};

/// Scales a bar along x.
class ProgressBar : public Behaviour {
public:
    /// Not clamped. An empty range shows nothing.
    virtual void UpdateBar(float currentValue, float minValue, float maxValue);

    Ref<SceneObject> ForegroundBar;

protected:
    Vector3 _newLocalScale = Vector3::One;
    float _newPercent = 0;

    LUM_TYPE(ProgressBar)
};

/// Selects the control on its object whenever it is enabled.
class GetFocusOnEnable : public Behaviour {
protected:
    void OnEnable() override;

    LUM_TYPE(GetFocusOnEnable)
};

/// Lays its rectangle over the part of the screen that no notch hides, once.
class ScreenSafeSpaceScaler : public Behaviour {
    void OnCreate() override;

    LUM_TYPE(ScreenSafeSpaceScaler)
};

/// Marks the label that names a room.
class RoomLabel : public Behaviour {
public:
    Ref<Text> m_Label;

    LUM_TYPE(RoomLabel)
};

}
