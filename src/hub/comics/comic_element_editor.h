#pragma once

#include "engine/ui/pointer/pointer_event.h"
#include "hub/comics/comic.h"

namespace Engine {
class Image;
}

namespace Hub::ComicCreation {

class ComicEditor;
class ComicElementDisplay;

/// What a grip of the element handle does while it is held.
enum class EditMode {
    Idle,
    Move,
    Rotate,
    ScaleTopLeft,
    ScaleTop,
    ScaleTopRight,
    ScaleLeft,
    ScaleRight,
    ScaleBottomLeft,
    ScaleBottom,
    ScaleBottomRight,
};

/// The frame over the selected element, with grips to move, turn and resize it.
class ComicElementEditor : public Behaviour {
public:
    /// None detaches it.
    void SetElement(Ref<ComicElementDisplay> a_ElementDisplay,
                    std::shared_ptr<ComicElement> a_Element);
    void RemoveElement();
    /// Fits the frame to the element again.
    void UpdateHandleTransform();
    void OnHandlePressed(EditMode a_EditMode, const PointerEvent& a_EventData);
    void OnHandleReleased() { m_EditMode = EditMode::Idle; }

    Ref<ComicElementDisplay> ElementDisplay() const { return m_ElementDisplay; }
    EditMode GetEditMode() const { return m_EditMode; }

private:
    void OnCreate() override;
    void OnFrame() override;

    void MoveStep();
    void TurnStep();
    void ResizeStep(EditMode mode);
    Vector2 PointerPosition() const;
    Vector2 PressPosition() const;
    /// The comic area's scale along x, and its width and height in its own units.
    float AreaScale() const;
    Vector2 AreaSize() const;
    Vector2 ToPanelPoint(Vector2 screenPoint) const;

    Ref<RectTransform> m_RectTransform;
    Ref<RectTransform> m_ComicRect;
    Ref<RectTransform> m_CanvasTransform;
    Ref<ComicElementDisplay> m_ElementDisplay;
    EditMode m_EditMode = EditMode::Idle;
    Ref<const PointerEvent> m_EventData;
    Vector2 m_MouseDownElementPosition;
    float m_MouseDownElementRotation = 0;
    float m_MouseDownElementScale = 1;

    LUM_TYPE(ComicElementEditor)
};

/// One grip of the element handle.
class ComicElementEditorHandle : public Behaviour, public PressHandler, public DragHandler {
private:
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    /// Holds the drag, so that nothing behind the grip scrolls.
    bool PrepareDrag(const PointerEvent&) override { return true; }

    Ref<ComicElementEditor> m_ElementEditor;
    EditMode m_EditMode = EditMode::Move;

    LUM_TYPE(ComicElementEditorHandle)
};

/// On a tool of the handle: refreshes the panel's small picture once the tool is let go.
class ToolOnClick : public Behaviour, public PressHandler {
private:
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;

    Ref<Image> image;
    Ref<ComicEditor> editor;

    LUM_TYPE(ToolOnClick)
};

}
