#pragma once

// The controls around a previewed avatar.

#include "engine/engine.h"

namespace Engine {
class Button;
class CanvasGroup;
class Text;
}

namespace Hub {

/// Starts invisible, and fades its canvas group in and out.
class FadingPreviewControl : public Behaviour {
protected:
    void OnCreate() override;
    /// Ends the fade that is running.
    void FadeTo(float alpha);
    virtual void OnFaded() {}

    float m_timeToDisplay = 1;

private:
    Routine Fade(float target);

    Ref<CanvasGroup> m_CanvasGroup;
    float m_timeToFade = 1;
    RoutineHandle m_Fade;

    LUM_TYPE(FadingPreviewControl)
};

/// Appears once the avatar has been turned, and goes when it is pressed.
class Avatar_ResetRotationButton : public FadingPreviewControl {
public:
    Ref<Button> ResetButton;

    void Show() { FadeTo(1); }
    void Hide() { FadeTo(0); }

private:
    void OnCreate() override;

    LUM_TYPE(Avatar_ResetRotationButton)
};

/// A caption that goes by itself.
class AvatarSelectionText : public FadingPreviewControl {
public:
    void FadeInText(const std::string& text);
    void FadeOutText();

private:
    void OnFaded() override;
    Routine FadeOutLater();

    Ref<Text> m_Text;
    RoutineHandle m_Wait;
    bool m_IsShown = false;

    LUM_TYPE(AvatarSelectionText)
};

/// Turns an object with a drag: once around for the width of the screen, at speed 1.
class CharacterTurntable : public Behaviour {
public:
    void OnBeginDrag();
    void ResetOrientation();

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<SceneObject> m_TransformToRotate;
    float m_RotationSpeed = 1;
    bool m_rotateUpAndDown = false;
    /// Optional.
    Ref<Avatar_ResetRotationButton> m_ResetButton;

    Vector3 m_defaultEulerAngle;
    bool m_IsDragging = false;
    Vector2 m_StartPosition;
    float m_startRotationY = 0;
    float m_startRotationX = 0;

    LUM_TYPE(CharacterTurntable)
};

}
