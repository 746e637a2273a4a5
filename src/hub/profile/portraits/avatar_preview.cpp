/*
 * Fades small controls in and out around a previewed figure and turns the figure with a drag. A
 * fade is a routine that steps once a frame and calls OnFaded at its end, which the caption uses
 * to time its own disappearance. The turntable notes the touch and angles when a drag begins and
 * works out later angles from those, so OnBeginDrag has to run before a touch turns anything.
 */
#include "hub/profile/portraits/avatar_preview.h"

#include "engine/input/input.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"

LUM_DESCRIBE(Hub::FadingPreviewControl, Engine::Behaviour,
             Fields(m_CanvasGroup, m_timeToFade, m_timeToDisplay))
LUM_DESCRIBE(Hub::Avatar_ResetRotationButton, Hub::FadingPreviewControl, Fields(ResetButton),
             Methods(Show, Hide))
LUM_DESCRIBE(Hub::AvatarSelectionText, Hub::FadingPreviewControl, Fields(m_Text),
             Methods(FadeInText, FadeOutText))
LUM_DESCRIBE(Hub::CharacterTurntable, Engine::Behaviour,
             Fields(m_TransformToRotate, m_RotationSpeed, m_rotateUpAndDown, m_ResetButton),
             Methods(OnBeginDrag, ResetOrientation))

namespace Hub {

namespace {

constexpr float FullTurn = 360;
/// A pitch between these two would put the figure on its head.
constexpr float UpsideDownPitch = 180;
constexpr float LyingPitch = 270;

}

void FadingPreviewControl::OnCreate() {
    m_CanvasGroup->SetAlpha(0);
}

void FadingPreviewControl::FadeTo(float alpha) {
    StopRoutine(m_Fade);
    m_Fade = StartRoutine(Fade(alpha));
}

Routine FadingPreviewControl::Fade(float target) {
    for (float elapsed = 0; elapsed < m_timeToFade; elapsed += Time::Delta()) {
        // The blend starts from the current alpha, not from the one the fade began with, so the
        // steps compound and the fade runs ahead of a straight line.
        m_CanvasGroup->SetAlpha(
            std::lerp(m_CanvasGroup->GetAlpha(), target, elapsed / m_timeToFade));
        co_await NextFrame();
    }
    // The loop ends before the fraction reaches 1, so the exact target is set here; with a fade
    // time of 0 this is the only step.
    m_CanvasGroup->SetAlpha(target);
    OnFaded();
}

void Avatar_ResetRotationButton::OnCreate() {
    FadingPreviewControl::OnCreate();
    ResetButton->OnClick.Add(this, &Avatar_ResetRotationButton::Hide);
}

void AvatarSelectionText::FadeInText(const std::string& text) {
    // A wait left from the previous caption would otherwise fade this one out too early.
    StopRoutine(m_Wait);
    m_Text->SetText(text);
    m_IsShown = true;
    FadeTo(1);
}

void AvatarSelectionText::FadeOutText() {
    m_IsShown = false;
    FadeTo(0);
}

void AvatarSelectionText::OnFaded() {
    // A finished fade-out also arrives here and must not start another wait.
    if (m_IsShown)
        m_Wait = StartRoutine(FadeOutLater());
}

Routine AvatarSelectionText::FadeOutLater() {
    co_await Seconds(m_timeToDisplay);
    FadeOutText();
}

void CharacterTurntable::OnStart() {
    m_defaultEulerAngle = m_TransformToRotate->GetEulerAngles();
    if (m_ResetButton)
        m_ResetButton->ResetButton->OnClick.Add(this, &CharacterTurntable::ResetOrientation);
}

void CharacterTurntable::OnBeginDrag() {
    if (Input::GetTouches().empty())
        return;
    m_StartPosition = Input::GetTouches().front().position;
    if (m_ResetButton)
        m_ResetButton->Show();
    m_IsDragging = true;
    const Vector3 angles = m_TransformToRotate->GetEulerAngles();
    m_startRotationY = angles.y;
    m_startRotationX = angles.x;
}

void CharacterTurntable::OnFrame() {
    const std::span<const Touch> touches = Input::GetTouches();
    if (touches.empty() || touches.front().IsOver())
        m_IsDragging = false;
    if (!m_IsDragging)
        return;
    // Measured from the drag's start, so nothing accumulates. On a screen 1000 wide at speed 1, a
    // drag of 250 along x gives 250 * -360 / 1000 = -90 degrees.
    const Vector2 turn = (touches.front().position - m_StartPosition) *
                         (m_RotationSpeed * -FullTurn / float(Screen::GetWidth()));
    float pitch = m_rotateUpAndDown ? m_startRotationX + turn.y : 0;
    // From a start of 300, a turn of -50 gives 250, which is held at 270.
    if (pitch > UpsideDownPitch && pitch < LyingPitch)
        pitch = LyingPitch;
    m_TransformToRotate->SetEulerAngles({pitch, m_startRotationY + turn.x, 0});
}

void CharacterTurntable::ResetOrientation() {
    m_TransformToRotate->SetEulerAngles(m_defaultEulerAngle);
}

}
