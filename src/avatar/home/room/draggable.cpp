/*
 * Turns a press into either a click or a drag, and reports each stage to the On... handlers.
 * BeginInteractionEvent opens the press, OnFrame follows it, and EndInteractionEvent closes it;
 * outside a press the last two do nothing.
 */
#include "avatar/home/room/draggable.h"

#include "engine/input/input.h"

LUM_DESCRIBE(Avatar::Draggable, Engine::Behaviour, Fields(m_DragDetectionThreshold))

namespace Avatar {

Vector2 Draggable::CurrentInputPosition() {
    const std::span<const Touch> touches = Input::GetTouches();
    // Only the first touch counts.
    return touches.empty() ? Vector2() : touches.front().position;
}

void Draggable::BeginInteractionEvent(bool dragAtOnce) {
    if (m_InteractionEventActive)
        return;
    m_StartInputPosition = m_PreviousDragPosition = CurrentInputPosition();
    m_InteractionEventActive = true;
    m_DragEventActive = dragAtOnce;
    OnStartInteraction();
    if (m_DragEventActive)
        OnStartDrag(m_StartInputPosition, CurrentInputPosition());
}

void Draggable::OnFrame() {
    if (!m_InteractionEventActive)
        return;
    const Vector2 position = CurrentInputPosition();
    if (m_DragEventActive && position != m_PreviousDragPosition) {
        OnDrag(position);
        m_PreviousDragPosition = position;
    } else if (Vector2::Distance(m_StartInputPosition, position) >= m_DragDetectionThreshold) {
        m_DragEventActive = true;
        OnDrag(position);
    }
}

void Draggable::EndInteractionEvent() {
    if (!m_InteractionEventActive)
        return;
    // Read before the cancel, so the choice below rests on the press as it was.
    const bool wasDrag = m_DragEventActive;
    CancelInteractionEvent();
    OnEndInteraction();
    if (wasDrag)
        OnEndDrag(CurrentInputPosition());
    else
        OnClick(m_StartInputPosition);
}

}
