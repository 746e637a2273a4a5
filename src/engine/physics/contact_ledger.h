#pragma once

#include "engine/physics/contact.h"
#include "engine/physics/physics_collider.h"

#include <functional>
#include <map>
#include <typeinfo>
#include <unordered_map>

namespace Engine {

/// A contact or an overlap of two colliders, as `own` sees it.
struct ColliderTouch : ContactOf<PhysicsCollider, Vector3> {
    bool isOverlap = false;

    ColliderTouch SeenFromOtherSide() const;
};

enum class TouchStage { Begin, Stay, End };

/// Remembers which colliders touch from step to step, and tells listeners of the differences.
class ContactLedger {
public:
    /// Calls the listener's method, if the component has one for such a touch.
    using Herald = void (*)(Component& listener, TouchStage phase, const ColliderTouch& touch);
    using TouchTest = std::function<bool(const ColliderTouch&)>;

    explicit ContactLedger(Herald herald) : m_Herald(herald) {}

    /// The touches that pass the test end, unless they are reported again before `Announce`.
    void Expire(const TouchTest& test);
    void ReportOverlap(PhysicsCollider& a, PhysicsCollider& b);
    /// `point` and `relativeVelocity` are as `a` sees them. A step's first velocity is kept.
    void ReportContact(PhysicsCollider& a, PhysicsCollider& b, ContactPointOf<Vector3> point,
                       Vector3 relativeVelocity);

    /// Runs the listeners. A touch that fails `counts` is treated as over.
    void Announce(const TouchTest& counts);
    /// Drops the touches of a collider that has left `body` and the simulation.
    void Forget(PhysicsCollider& collider, Ref<PhysicsBody> body, bool announceEnds);

private:
    using Key = std::tuple<uint64_t, uint64_t, bool>;

    struct Entry {
        ColliderTouch touch;
        bool isCurrent = false;
        bool isAnnounced = false;
    };

    struct Notice {
        TouchStage phase;
        ColliderTouch touch;
        Ref<PhysicsBody> ownBody;
        Ref<PhysicsBody> otherBody;
    };

    ColliderTouch& Renew(PhysicsCollider& a, PhysicsCollider& b, bool isOverlap);
    void Post(TouchStage phase, const ColliderTouch& touch);
    void DeliverNotices();
    void Tell(TouchStage phase, const ColliderTouch& touch, Ref<PhysicsBody> body) const;

    Herald m_Herald;
    std::map<Key, Entry> m_Entries;
    /// What a listener causes waits here until both sides have heard what came before.
    std::deque<Notice> m_Notices;
    bool m_IsDelivering = false;
};

/// The listener that the component is, if it is one, as `dynamic_cast` finds it. Each notice of a
/// touch goes to every component of the objects that touch, few of which listen: whether a kind of
/// component does is asked only once, and only those that do are cast.
template <class Listener>
Listener* AsListener(Component& component) {
    static std::unordered_map<const std::type_info*, bool> listens;
    const auto [kind, isNew] = listens.try_emplace(&typeid(component), false);
    if (!isNew && !kind->second)
        return nullptr;
    Listener* listener = dynamic_cast<Listener*>(&component);
    kind->second = listener != nullptr;
    return listener;
}

/// The herald for the listeners of one kind of collider.
template <class ColliderType, class Vector>
void TellListener(Component& component, TouchStage phase, const ColliderTouch& touch) {
    using TriggerListener = TriggerListenerOf<ColliderType>;
    using ContactListener = ContactListenerOf<ColliderType, Vector>;
    constexpr std::array overlapHooks = {&TriggerListener::OnOverlapBegin,
                                         &TriggerListener::OnOverlapStay,
                                         &TriggerListener::OnOverlapEnd};
    constexpr std::array contactHooks = {&ContactListener::OnContactBegin,
                                         &ContactListener::OnContactStay,
                                         &ContactListener::OnContactEnd};
    const auto narrow = [](Vector3 vector) {
        if constexpr (std::is_same_v<Vector, Vector2>)
            return vector.XY();
        else
            return vector;
    };

    const auto other = Ref<ColliderType>::FromId(touch.other.GetObjectId());
    if (touch.isOverlap) {
        if (auto* listener = AsListener<TriggerListener>(component))
            (listener->*overlapHooks[static_cast<int>(phase)])(other);
    } else if (auto* listener = AsListener<ContactListener>(component)) {
        ContactOf<ColliderType, Vector> contact{other,
                                                Ref<ColliderType>::FromId(touch.own.GetObjectId()),
                                                narrow(touch.relativeVelocity)};
        for (const auto& [point, normal] : touch.points)
            contact.points.push_back({narrow(point), narrow(normal)});
        (listener->*contactHooks[static_cast<int>(phase)])(contact);
    }
}

}
