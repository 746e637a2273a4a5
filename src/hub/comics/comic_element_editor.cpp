/*
 * Lets the user move, turn or resize one comic element by dragging grips on a frame around it. A
 * pressed grip hands its mode and the pointer event to the editor, which stores the element's
 * position, rotation and scale at that moment. Until release sets the mode back to Idle, OnFrame
 * works out the pose afresh from that stored state and the pointer's whole travel since the press,
 * so rounding does not build up over frames. Positions and sizes are fractions of the comic area,
 * so pixel travel is divided by the area's world scale and size.
 */
#include "hub/comics/comic_element_editor.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"

#include "hub/comics/comic_displays.h"
#include "hub/comics/comic_editor.h"

LUM_DESCRIBE_ENUM(Hub::ComicCreation::EditMode, Idle, Move, Rotate, ScaleTopLeft, ScaleTop,
                  ScaleTopRight, ScaleLeft, ScaleRight, ScaleBottomLeft, ScaleBottom,
                  ScaleBottomRight)
LUM_DESCRIBE(Hub::ComicCreation::ComicElementEditor, Engine::Behaviour,
             Fields(m_RectTransform, m_ComicRect, m_CanvasTransform), Watched(m_EditMode))
LUM_DESCRIBE(Hub::ComicCreation::ComicElementEditorHandle, Engine::Behaviour,
             Fields(m_ElementEditor, m_EditMode))
LUM_DESCRIBE(Hub::ComicCreation::ToolOnClick, Engine::Behaviour, Fields(image, editor))

namespace Hub::ComicCreation {

namespace {

constexpr float DegreesPerRadian = 57.29578f;
constexpr float RadiansPerDegree = 0.017453292f;
constexpr float TinyTurn = 1e-15f;

/// The scale change of a grip and the shift of the centre that keeps the opposite side in place,
/// in the element's own frame.
struct Resize {
    float k = 0;
    float r = 0;
    float v = 0;
};

// lx and ly are pointer travel along the element's own axes as fractions of the area; size is the
// unscaled element. For a size of 0.4 by 0.2 at ScaleTopRight with 0.1 travelled both ways, right
// is 0.25 and up 0.5, so the smaller gives k = 0.25 and a shift of (0.05, 0.025). The width grows
// by 0.1 and the centre moves half of that, so the left edge stays put.
Resize ResizeFor(EditMode mode, float lx, float ly, Vector2 size) {
    const float right = lx / size.x;
    const float up = ly / size.y;
    const auto make = [&](float k, float sx, float sy) {
        return Resize{k, sx * k * size.x / 2, sy * k * size.y / 2};
    };
    switch (mode) {
    case EditMode::ScaleTopLeft:
        return make(std::min(-right, up), -1, 1);
    case EditMode::ScaleTop:
        return make(up, 0, 1);
    case EditMode::ScaleTopRight:
        return make(std::min(right, up), 1, 1);
    case EditMode::ScaleLeft:
        return make(-right, -1, 0);
    case EditMode::ScaleRight:
        return make(right, 1, 0);
    case EditMode::ScaleBottomLeft:
        return make(std::min(-right, -up), -1, -1);
    case EditMode::ScaleBottom:
        return make(-up, 0, -1);
    case EditMode::ScaleBottomRight:
        return make(std::min(right, -up), 1, -1);
    default:
        return {};
    }
}

bool IsResize(EditMode mode) {
    // Relies on the Scale values standing side by side in EditMode; a mode inserted among them
    // would count as a resize.
    return mode >= EditMode::ScaleTopLeft && mode <= EditMode::ScaleBottomRight;
}

}

void ComicElementEditor::OnCreate() {
    if (!m_RectTransform)
        m_RectTransform = GetComponent<RectTransform>();
    // The screen's canvas lies outside the creator's own content.
    if (const Ref<Canvas> canvas = GetComponentInParent<Canvas>(Search::WithInactive);
        !m_CanvasTransform && canvas)
        m_CanvasTransform = canvas->GetRootCanvas()->GetComponent<RectTransform>();
}

void ComicElementEditor::SetElement(Ref<ComicElementDisplay> a_ElementDisplay,
                                    std::shared_ptr<ComicElement> a_Element) {
    if (!a_ElementDisplay) {
        RemoveElement();
        return;
    }
    GetObject()->SetActive(true);
    m_ElementDisplay = a_ElementDisplay;
    m_MouseDownElementPosition = a_Element->Position;
    m_MouseDownElementRotation = a_Element->Rotation;
    m_MouseDownElementScale = a_Element->Scale;
    UpdateHandleTransform();
}

void ComicElementEditor::RemoveElement() {
    GetObject()->SetActive(false);
    m_ElementDisplay = nullptr;
    m_EditMode = EditMode::Idle;
}

void ComicElementEditor::UpdateHandleTransform() {
    if (!m_ElementDisplay)
        return;
    const Vector2 half = m_ElementDisplay->Size() * m_ElementDisplay->Scale() / 2;
    const Vector2 centre = m_ElementDisplay->Position();
    // Anchors carry the whole rectangle and the offsets are zero. A centre of 0.5, a width of 0.4
    // and a scale of 1.5 give x anchors of 0.2 and 0.8.
    m_RectTransform->SetAnchors(centre - half, centre + half);
    m_RectTransform->SetOffsets({}, {});
    GetObject()->SetLocalRotation(m_ElementDisplay->GetObject()->GetLocalRotation());
}

void ComicElementEditor::OnHandlePressed(EditMode a_EditMode, const PointerEvent& a_EventData) {
    if (!m_ElementDisplay)
        return;
    // Keeps the event itself, not a copy of its position, because the steps read the pointer's
    // current place from it on later frames.
    m_EventData = &a_EventData;
    m_EditMode = a_EditMode;
    m_MouseDownElementPosition = m_ElementDisplay->Position();
    m_MouseDownElementRotation = m_ElementDisplay->Rotation();
    m_MouseDownElementScale = m_ElementDisplay->Scale();
}

void ComicElementEditor::OnFrame() {
    if (m_EditMode == EditMode::Idle || !m_ElementDisplay || !m_EventData)
        return;
    if (m_EditMode == EditMode::Move)
        MoveStep();
    else if (m_EditMode == EditMode::Rotate)
        TurnStep();
    else
        ResizeStep(m_EditMode);
}

Vector2 ComicElementEditor::PointerPosition() const {
    return m_EventData->position;
}

Vector2 ComicElementEditor::PressPosition() const {
    return m_EventData->pressPosition;
}

float ComicElementEditor::AreaScale() const {
    return m_ComicRect->GetObject()->GetWorldScale().x;
}

Vector2 ComicElementEditor::AreaSize() const {
    return m_ComicRect->GetSize();
}

void ComicElementEditor::MoveStep() {
    const float s = AreaScale();
    const Vector2 area = AreaSize();
    const Vector2 moved = PointerPosition() - PressPosition();
    m_ElementDisplay->SetPosition(m_MouseDownElementPosition +
                                  Vector2(moved.x / s / area.x, moved.y / s / area.y));
    UpdateHandleTransform();
}

Vector2 ComicElementEditor::ToPanelPoint(Vector2 screenPoint) const {
    const float s = AreaScale();
    const Vector2 area = AreaSize();
    const Vector2 canvas = m_CanvasTransform->GetSize();
    const Vector2 margin = (canvas - area) / 2;
    // Takes the area to be centred in the canvas. With a canvas 1000 wide, an area 600 wide and a
    // scale of 2, screen x 1000 becomes 500, less the margin of 200 is 300, and so 0.5.
    return {(screenPoint.x / s - margin.x) / area.x, (screenPoint.y / s - margin.y) / area.y};
}

void ComicElementEditor::TurnStep() {
    const Vector2 centre = m_ElementDisplay->Position();
    const Vector2 a = ToPanelPoint(PressPosition()) - centre;
    const Vector2 b = ToPanelPoint(PointerPosition()) - centre;
    const float lengths = std::sqrt(a.SquaredLength() * b.SquaredLength());
    // A press or pointer on the centre has no direction, so it counts as no turn instead of
    // dividing by zero. The clamp is needed because rounding can push the cosine just past 1,
    // where acos gives NaN.
    const float angle =
        lengths < TinyTurn ? 0
                           : std::acos(std::clamp((a.x * b.x + a.y * b.y) / lengths, -1.0f, 1.0f)) *
                                 DegreesPerRadian;
    // acos gives 0 to 180 degrees without a direction; the sign of the cross product supplies it.
    // From (0.1, 0) to (0, 0.1) it is positive, so the turn is +90.
    const float sign = a.x * b.y - b.x * a.y >= 0 ? 1 : -1;
    m_ElementDisplay->SetRotation(m_MouseDownElementRotation + sign * angle);
    UpdateHandleTransform();
}

void ComicElementEditor::ResizeStep(EditMode mode) {
    if (!IsResize(mode))
        return;
    const float s = AreaScale();
    const Vector2 area = AreaSize();
    const Vector2 d = (PointerPosition() - PressPosition()) / s;
    const float t = m_ElementDisplay->Rotation() * RadiansPerDegree;
    // Turns the travel back by the element's rotation before dividing by the area, so that a grip
    // on a tilted element still follows its own axes.
    const float lx = (d.x * std::cos(-t) - d.y * std::sin(-t)) / area.x;
    const float ly = (d.x * std::sin(-t) + d.y * std::cos(-t)) / area.y;
    const Resize change = ResizeFor(mode, lx, ly, m_ElementDisplay->Size());
    m_ElementDisplay->SetScale(m_MouseDownElementScale + change.k);
    constexpr float A = ComicElementDisplay::AspectRatio;
    // Width and height fractions are different lengths, so v is divided by A to put both in widths
    // before the rotation, and the y result is multiplied by A to return to heights. At 90
    // degrees, a shift of r alone becomes (0, r * A).
    const Vector2 shift{change.r * std::cos(t) - (change.v / A) * std::sin(t),
                        (change.r * std::sin(t) + (change.v / A) * std::cos(t)) * A};
    m_ElementDisplay->SetPosition(m_MouseDownElementPosition + shift);
    UpdateHandleTransform();
}

void ComicElementEditorHandle::OnPointerDown(const PointerEvent& pointer) {
    if (m_ElementEditor)
        m_ElementEditor->OnHandlePressed(m_EditMode, pointer);
}

void ComicElementEditorHandle::OnPointerUp(const PointerEvent&) {
    if (m_ElementEditor)
        m_ElementEditor->OnHandleReleased();
}

void ToolOnClick::OnPointerDown(const PointerEvent& pointer) {
    if (editor)
        editor->OnPointerDown(pointer);
}

void ToolOnClick::OnPointerUp(const PointerEvent&) {
    if (editor)
        editor->OnPointerUp();
}

}
