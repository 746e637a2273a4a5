#pragma once

#include "engine/engine.h"

namespace Avatar {

/// A press of the first finger that becomes a drag once it has moved far enough. A subclass that
/// overrides `OnFrame` calls this one.
class Draggable : public Behaviour {
public:
    /// In screen pixels; zero while nothing touches.
    static Vector2 CurrentInputPosition();

    /// Ignored while a gesture is under way.
    void BeginInteractionEvent(bool dragAtOnce);
    void EndInteractionEvent();
    /// Ends the gesture without telling the subclass.
    void CancelInteractionEvent() { m_InteractionEventActive = m_DragEventActive = false; }
    bool IsInteractionEventActive() const { return m_InteractionEventActive; }

protected:
    void OnFrame() override;

    virtual void OnStartInteraction() {}
    virtual void OnEndInteraction() {}
    virtual void OnClick(Vector2 position) {}
    /// Only for a gesture that drags at once.
    virtual void OnStartDrag(Vector2 start, Vector2 current) {}
    /// Also in still frames, while the finger is away from where it came down.
    virtual void OnDrag(Vector2 current) {}
    virtual void OnEndDrag(Vector2 current) {}

private:
    /// In screen pixels.
    float m_DragDetectionThreshold = 12;

    Vector2 m_StartInputPosition;
    Vector2 m_PreviousDragPosition;
    bool m_InteractionEventActive = false;
    bool m_DragEventActive = false;

    LUM_TYPE(Draggable)
};

}
