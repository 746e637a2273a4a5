#pragma once

#include "engine/physics3d/collider.h"
#include "ui/events/vyx_event.h"

namespace Ui {

/// The base of the components that fire an event when something happens.
class vyxEvent_Trigger : public Behaviour {
public:
    /// Nothing happens without an event.
    void FireEvent();

    Ref<vyxEventBase> GetEventObject() const { return m_eventObject; }
    void SetEventObject(Ref<vyxEventBase> event) { m_eventObject = event; }

private:
    Ref<vyxEventBase> m_eventObject;

    LUM_TYPE(vyxEvent_Trigger)
};

/// Fires when any key or mouse button goes down.
class vyxEvent_AnyKeyTrigger : public vyxEvent_Trigger {
    void OnFrame() override;

    LUM_TYPE(vyxEvent_AnyKeyTrigger)
};

/// Fires when the button on its object is clicked.
class vyxEvent_ButtonTrigger : public vyxEvent_Trigger {
    void OnEnable() override;
    void OnDisable() override;

    LUM_TYPE(vyxEvent_ButtonTrigger)
};

/// Chooses which contacts and overlaps of a collider count.
class vyxEvent_CollisionProfile : public DataAsset {
public:
    enum class Moment { Enter, Exit, Stay };

    virtual void Setup(Ref<Collider> a_colliderToSetup) = 0;
    virtual void OnContact(Moment moment, const Contact& a_collision,
                           const Action<>& a_collisionAction) = 0;
    virtual void OnOverlap(Moment moment, Ref<Collider> a_other,
                           const Action<>& a_triggerAction) = 0;

    LUM_TYPE(vyxEvent_CollisionProfile)
};

/// Makes the collider a trigger volume, and counts overlaps with objects that carry a tag.
class OverlapWithTag_CollisionProfile : public vyxEvent_CollisionProfile {
public:
    enum class TRIGGER { ON_ENTER, ON_EXIT, ON_STAY, ON_ENTER_EXIT, ON_ALL };

    void Setup(Ref<Collider> a_colliderToSetup) override;
    /// Throws: a trigger volume has no solid contacts.
    void OnContact(Moment moment, const Contact& a_collision,
                   const Action<>& a_collisionAction) override;
    void OnOverlap(Moment moment, Ref<Collider> a_other, const Action<>& a_triggerAction) override;

private:
    bool FiresAt(Moment moment) const;

    std::string m_tagToTrigger;
    TRIGGER m_triggerSettings = TRIGGER::ON_ENTER;

    LUM_TYPE(OverlapWithTag_CollisionProfile)
};

/// Fires for the contacts and overlaps of its collider that its profile lets through.
class vyxEvent_CollisionTrigger : public vyxEvent_Trigger,
                                  public ContactListener,
                                  public TriggerListener {
    using Moment = vyxEvent_CollisionProfile::Moment;

    void OnCreate() override;
    void OnContactBegin(const Contact& contact) override { Report(Moment::Enter, contact); }
    void OnContactStay(const Contact& contact) override { Report(Moment::Stay, contact); }
    void OnContactEnd(const Contact& contact) override { Report(Moment::Exit, contact); }
    void OnOverlapBegin(Ref<Collider> other) override { Report(Moment::Enter, other); }
    void OnOverlapStay(Ref<Collider> other) override { Report(Moment::Stay, other); }
    void OnOverlapEnd(Ref<Collider> other) override { Report(Moment::Exit, other); }

    void Report(Moment moment, const Contact& contact);
    void Report(Moment moment, Ref<Collider> other);

    Ref<vyxEvent_CollisionProfile> m_collisionProfile;

    LUM_TYPE(vyxEvent_CollisionTrigger)
};

}
