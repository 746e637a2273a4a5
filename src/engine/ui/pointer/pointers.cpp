/*
 * Once a frame, feeds the mouse and the touches to trackers, one for each of three mouse buttons
 * and one for each finger id, which turn positions and presses into handler calls. A tracker has
 * to be moved before it is pressed or released, because both use the hits that the move found. The
 * receivers are chosen at the press, and a drag that begins can take the press and the click away
 * from other objects. All trackers sit in one shared static together with the switch that turns
 * them off.
 */
#include "engine/ui/pointer/pointers.h"

#include "engine/input/input_feed.h"
#include "engine/runtime/frame_loop.h"
#include "engine/scene/component.h"
#include "engine/ui/immediate/gui_pass.h"

namespace Engine {

namespace {

constexpr float DragThresholdPixels = 10;

// Calls the running handlers of one kind on the object. `Takes...` is not asked again here, so
// once one handler has made the object the receiver, others of that kind on it are called too,
// even if they answered false.
template <class Handler, class Call>
void ForEachHandler(Ref<SceneObject> object, Call call) {
    if (!object)
        return;
    for (const Ref<Handler>& handler : object->GetComponents<Handler>()) {
        // An earlier handler may have destroyed or disabled this one.
        const Ref<Component> component = handler.template As<Component>();
        if (component && component->IsRunning() && !component->IsDoomed())
            Guarded([&] { call(*handler); });
    }
}

template <class Handler>
bool Takes(const SceneObject& object, bool (Handler::*takes)() const) {
    // The handler interfaces do not derive from `Component`, so this casts sideways to another
    // base of the same object. A null `takes` means that any running handler will do, as for the
    // wheel, which has no such question.
    return std::ranges::any_of(object.ComponentsInPlace(), [takes](const Component* component) {
        const auto* handler = dynamic_cast<const Handler*>(component);
        return handler && component->IsRunning() && (!takes || (handler->*takes)());
    });
}

template <class Handler>
Ref<SceneObject> FindReceiver(Ref<SceneObject> hit, bool (Handler::*takes)() const = nullptr) {
    while (hit && !Takes(*hit, takes))
        hit = hit->GetParent();
    return hit;
}

/// Follows one pointer from frame to frame and sends its events.
class PointerTracker {
public:
    PointerTracker(int id, MouseButton button) {
        m_Event.id = id;
        m_Event.button = button;
    }

    bool IsHeld() const { return m_Event.isHeld; }
    bool IsOverUi() const { return m_IsOverGui || m_Event.hit.object; }

    /// `jumped` is for a finger that has just come down, and so has not moved.
    void MoveTo(Vector2 position, bool jumped) {
        // A finger id that comes back gets its old tracker, whose position is where the last touch
        // ended; the difference would be a false movement.
        m_Event.movement = jumped ? Vector2() : position - m_Event.position;
        m_Event.position = position;
        m_IsOverGui = GuiPass::Covers(position);
        // The immediate-mode GUI hides all that is behind it: with no hits, a press there finds no
        // receivers.
        m_Hits = m_IsOverGui ? std::vector<PointerHit>() : Pointers::HitTest(position);
        m_Event.hit = m_Hits.empty() ? PointerHit() : m_Hits.front();
        // The three mouse trackers follow the same position, so if each of them hovered an object
        // would be entered more than once.
        if (m_Event.IsPrimary())
            Hover(m_Event.hit.object);
        if (m_Event.isHeld && m_Event.movement != Vector2())
            Drag();
    }

    void Leave() {
        m_IsOverGui = false;
        m_Event.hit = {};
        StopHovering();
    }

    void StopHovering() { Hover({}); }

    void Press() {
        m_Event.isHeld = true;
        m_Event.pressPosition = m_Event.position;
        m_Event.pressHit = m_Event.hit;
        m_HitsAtPress = m_Hits;
        // The receivers are settled before anyone hears of the press, so a listener that
        // rearranges the tree does not change who gets it.
        m_Receivers = Pointers::FindReceivers(m_Event.hit.object);

        Pointers::OnAnyPress.RaiseGuarded(m_Event);
        Send(m_Receivers.press, &PressHandler::OnPointerDown);
        m_DragsAtOnce = false;
        ForEachHandler<DragHandler>(m_Receivers.drag, [this](DragHandler& handler) {
            // One true answer is enough, and `|=` does not cut the evaluation short, so every
            // handler still gets to prepare.
            m_DragsAtOnce |= handler.PrepareDrag(m_Event);
        });
    }

    // A cancelled press still gets its `OnPointerUp` and `OnEndDrag`; only the click is withheld.
    // When nothing is held this does nothing, so `Cancel` can be repeated each frame.
    void Release(bool cancelled) {
        if (!std::exchange(m_Event.isHeld, false))
            return;
        // Decided before `OnPointerUp`, since its handlers may disable or move the objects that
        // this check climbs through.
        const bool clicks = !cancelled && IsStillOnClicked();
        Send(std::exchange(m_Receivers.press, {}), &PressHandler::OnPointerUp);
        if (clicks)
            Send(m_Receivers.click, &ClickHandler::OnPointerClick);
        if (m_Event.isDragging)
            Send(m_Receivers.drag, &DragHandler::OnEndDrag);
        m_Event.isDragging = false;
    }

    void TurnWheel(Vector2 notches) {
        m_Event.wheel = notches;
        if (notches != Vector2())
            Send(FindReceiver<WheelHandler>(m_Event.hit.object), &WheelHandler::OnWheel);
    }

private:
    template <class Handler>
    void Send(Ref<SceneObject> object, void (Handler::*hook)(const PointerEvent&)) {
        ForEachHandler<Handler>(object, [&](Handler& handler) { (handler.*hook)(m_Event); });
    }

    void Hover(Ref<SceneObject> front) {
        std::vector<Ref<SceneObject>> chain;
        for (; front; front = front->GetParent())
            chain.push_back(front);
        // Objects in both chains hear nothing. Going from button A to button B in panel P, the
        // chains are A, P and then B, P: A exits, B enters, and P stays hovered.
        const std::vector<Ref<SceneObject>> before = std::exchange(m_Hovered, chain);
        for (const Ref<SceneObject>& object : before) {
            if (std::ranges::count(chain, object) == 0)
                Send(object, &HoverHandler::OnPointerExit);
        }
        for (const Ref<SceneObject>& object : chain) {
            if (std::ranges::count(before, object) == 0)
                Send(object, &HoverHandler::OnPointerEnter);
        }
    }

    // Measured in a straight line from the press to the present position: 6 pixels across and 8 up
    // make exactly 10, which is enough.
    bool HasStrayed() const {
        return Vector2::Distance(m_Event.position, m_Event.pressPosition) >= DragThresholdPixels;
    }

    void Drag() {
        if (!m_Receivers.drag)
            return;
        if (!m_Event.isDragging) {
            if (!m_DragsAtOnce && !HasStrayed())
                return;
            m_Event.isDragging = true;
            Send(m_Receivers.drag, &DragHandler::OnBeginDrag);
            // When a list starts to scroll under a pressed button, the button loses its click and
            // gets its `OnPointerUp` now. The exchange empties the press receiver, so that
            // `Release` does not send a second one. An object that takes both the drag and the
            // click keeps its click.
            if (m_Receivers.click != m_Receivers.drag)
                m_Receivers.click = {};
            if (m_Receivers.press != m_Receivers.drag)
                Send(std::exchange(m_Receivers.press, {}), &PressHandler::OnPointerUp);
        }
        Send(m_Receivers.drag, &DragHandler::OnDrag);
    }

    bool IsStillOnClicked() const {
        const Ref<SceneObject> front = m_Event.hit.object;
        // Compares receivers, not the objects hit, so a release over another child of the same
        // button still counts. If both are empty the answer is true, but the click then goes to
        // nobody.
        if (FindReceiver(front, &ClickHandler::TakesClicks) == m_Receivers.click)
            return true;
        // A button that shrinks from under a resting pointer uncovers what lay behind it.
        return !HasStrayed() && !m_IsOverGui &&
               (!front || std::ranges::count(m_HitsAtPress, front, &PointerHit::object) > 0);
    }

    PointerEvent m_Event;
    bool m_IsOverGui = false;
    std::vector<PointerHit> m_Hits;
    std::vector<PointerHit> m_HitsAtPress;
    /// The object in front and its ancestors.
    std::vector<Ref<SceneObject>> m_Hovered;
    Pointers::Receivers m_Receivers;
    bool m_DragsAtOnce = false;
};

struct Trackers {
    std::array<PointerTracker, 3> mouse{{{PointerEvent::MouseId, MouseButton::Primary},
                                         {PointerEvent::MouseId, MouseButton::Secondary},
                                         {PointerEvent::MouseId, MouseButton::Middle}}};
    /// By finger id. None is ever dropped, so a record that someone kept stays readable.
    std::map<int, PointerTracker> fingers;
    bool enabled = true;
};

Trackers& TheTrackers() {
    static Trackers trackers;
    return trackers;
}

void TrackMouse() {
    const MouseState& mouse = InputFeed::GetMouse();
    for (size_t index = 0; index < mouse.buttons.size(); ++index) {
        PointerTracker& tracker = TheTrackers().mouse[index];
        const MouseState::Button& button = mouse.buttons[index];
        const bool hovers = index == 0 && mouse.present;
        // The other buttons are followed only while in use, which saves a hit test for each idle
        // one. A held button is followed even when the mouse is no longer present.
        if (!hovers && !button.pressed && !tracker.IsHeld()) {
            tracker.Leave();
            continue;
        }
        tracker.MoveTo(mouse.position, false);
        // If both are reported in one frame, the press goes first, so that the release finds the
        // pointer held.
        if (button.pressed)
            tracker.Press();
        if (button.released)
            tracker.Release(button.cancelled);
    }
    TheTrackers().mouse[0].TurnWheel(Input::GetWheel());
}

void TrackFinger(const Touch& touch) {
    PointerTracker& tracker =
        TheTrackers()
            .fingers.try_emplace(touch.fingerId, touch.fingerId, MouseButton::Primary)
            .first->second;
    tracker.MoveTo(touch.position, touch.phase == TouchPhase::Began);
    if (touch.phase == TouchPhase::Began)
        tracker.Press();
    if (touch.IsOver()) {
        tracker.Release(touch.phase == TouchPhase::Cancelled);
        // Unlike `Leave`, this keeps the last hit, so `IsOverUi` can still answer for the finger
        // in the frame in which it lifts.
        tracker.StopHovering();
    }
}

void Cancel(PointerTracker& tracker) {
    // Released first, so that the handlers still find the last hit in the record.
    tracker.Release(true);
    tracker.Leave();
}

void Update() {
    // `SetEnabled` only sets the flag, so presses in progress end here, at the next update, and
    // not inside that call.
    if (!TheTrackers().enabled) {
        std::ranges::for_each(TheTrackers().mouse, Cancel);
        for (auto& [id, tracker] : TheTrackers().fingers)
            Cancel(tracker);
        return;
    }
    TrackMouse();
    for (const Touch& touch : Input::GetTouches()) {
        if (!touch.isMouse)
            TrackFinger(touch);
    }
}

}

namespace Pointers {

Event<const PointerEvent&> OnAnyPress;

bool IsOverUi(int fingerId) {
    for (const Touch& touch : Input::GetTouches()) {
        if (touch.fingerId != fingerId && fingerId != PointerEvent::MouseId)
            continue;
        // A touch without a tracker so far counts as not over the UI. The answer is as old as the
        // last update.
        const auto finger = TheTrackers().fingers.find(touch.fingerId);
        return touch.isMouse ? TheTrackers().mouse[0].IsOverUi()
                             : finger != TheTrackers().fingers.end() && finger->second.IsOverUi();
    }
    return fingerId == PointerEvent::MouseId && TheTrackers().mouse[0].IsOverUi();
}

Receivers FindReceivers(Ref<SceneObject> hit) {
    return {FindReceiver(hit, &PressHandler::TakesPresses),
            FindReceiver(hit, &ClickHandler::TakesClicks),
            FindReceiver(hit, &DragHandler::TakesDrags)};
}

bool IsReceiver(const SceneObject& object) {
    return Takes(object, &PressHandler::TakesPresses) ||
           Takes(object, &ClickHandler::TakesClicks) || Takes(object, &DragHandler::TakesDrags);
}

void SetEnabled(bool enabled) {
    TheTrackers().enabled = enabled;
}

bool IsEnabled() {
    return TheTrackers().enabled;
}

}

}

LUM_FRAME_STEP(Pointer, &Engine::Update)
