/*
 * Connects input, button clicks and collider reports to an event. The triggers all end in the base
 * FireEvent, which fires the assigned event with the trigger as runner. For colliders a profile
 * asset stands in between: it prepares the collider once, then decides for each report whether to
 * call the action it is given.
 */
#include "ui/events/triggers.h"

#include "engine/input/input.h"
#include "engine/ui/widgets/button.h"

LUM_DESCRIBE(Ui::vyxEvent_Trigger, Engine::Behaviour, Fields(m_eventObject), Methods(FireEvent))
LUM_DESCRIBE(Ui::vyxEvent_AnyKeyTrigger, Ui::vyxEvent_Trigger)
LUM_DESCRIBE(Ui::vyxEvent_ButtonTrigger, Ui::vyxEvent_Trigger)
LUM_DESCRIBE(Ui::vyxEvent_CollisionProfile, Engine::DataAsset)
LUM_DESCRIBE_ENUM(Ui::OverlapWithTag_CollisionProfile::TRIGGER, ON_ENTER, ON_EXIT, ON_STAY,
                  ON_ENTER_EXIT, ON_ALL)
LUM_DESCRIBE(Ui::OverlapWithTag_CollisionProfile, Ui::vyxEvent_CollisionProfile,
             Fields(m_tagToTrigger, m_triggerSettings))
LUM_DESCRIBE(Ui::vyxEvent_CollisionTrigger, Ui::vyxEvent_Trigger, Fields(m_collisionProfile))

namespace Ui {

void vyxEvent_Trigger::FireEvent() {
    // Passing this as the runner means that routines started by the event's actions run on this
    // component.
    if (m_eventObject)
        m_eventObject->FireEvent(this);
}

void vyxEvent_AnyKeyTrigger::OnFrame() {
    if (Input::WasAnyKeyPressed())
        FireEvent();
}

void vyxEvent_ButtonTrigger::OnEnable() {
    // Needs a Button on the same object. Added on enable and removed on disable, so that repeated
    // enabling does not stack up handlers.
    GetComponent<Button>()->OnClick.Add(this, &Self::FireEvent);
}

void vyxEvent_ButtonTrigger::OnDisable() {
    // Checked here, unlike in OnEnable, as the button may already be gone.
    if (const Ref<Button> button = GetComponent<Button>())
        button->OnClick.RemoveAllOf(this);
}

void OverlapWithTag_CollisionProfile::Setup(Ref<Collider> a_colliderToSetup) {
    a_colliderToSetup->SetEnabled(true);
    a_colliderToSetup->SetTrigger(true);
}

void OverlapWithTag_CollisionProfile::OnContact(Moment, const Contact&, const Action<>&) {
    throw std::logic_error("An overlap profile does not support solid contacts.");
}

void OverlapWithTag_CollisionProfile::OnOverlap(Moment moment, Ref<Collider> a_other,
                                                const Action<>& a_triggerAction) {
    // The tag is compared for the other collider's object, and just for moments that the setting
    // lets through.
    if (FiresAt(moment) && a_other->GetObject()->GetTag() == m_tagToTrigger)
        a_triggerAction();
}

bool OverlapWithTag_CollisionProfile::FiresAt(Moment moment) const {
    switch (m_triggerSettings) {
    case TRIGGER::ON_ENTER:
        return moment == Moment::Enter;
    case TRIGGER::ON_EXIT:
        return moment == Moment::Exit;
    case TRIGGER::ON_STAY:
        return moment == Moment::Stay;
    case TRIGGER::ON_ENTER_EXIT:
        // Of the three moments this leaves Enter and Exit.
        return moment != Moment::Stay;
    case TRIGGER::ON_ALL:
        return true;
    }
    // Reached just for a value outside the enumerators.
    return false;
}

void vyxEvent_CollisionTrigger::OnCreate() {
    // Needs both a profile and a collider on this object.
    m_collisionProfile->Setup(GetComponent<Collider>());
}

void vyxEvent_CollisionTrigger::Report(Moment moment, const Contact& contact) {
    // The action is bound to this trigger and handed over with the report, so the profile need not
    // know whom it serves.
    m_collisionProfile->OnContact(moment, contact, {this, &Self::FireEvent});
}

void vyxEvent_CollisionTrigger::Report(Moment moment, Ref<Collider> other) {
    m_collisionProfile->OnOverlap(moment, other, {this, &Self::FireEvent});
}

}
