/*
 * Keeps an entry for each touching pair and turns the difference between steps into begin, stay
 * and end notices. `Expire` marks old touches as stale, the two report methods renew those that
 * still hold, and `Announce` compares the result with what listeners last heard. Notices hold
 * their own copy of the touch, so an entry may be gone by the time its notice is delivered.
 */
#include "engine/physics/contact_ledger.h"

#include "engine/object/action.h"
#include "engine/physics/physics_body.h"

namespace Engine {

namespace {

constexpr float SamePointDistance = 0.01f;

}

ColliderTouch ColliderTouch::SeenFromOtherSide() const {
    ColliderTouch mirrored = *this;
    std::swap(mirrored.own, mirrored.other);
    mirrored.relativeVelocity = -relativeVelocity;
    for (ContactPointOf<Vector3>& point : mirrored.points)
        point.normal = -point.normal;
    return mirrored;
}

// A stale entry stays in the map, because `Announce` still needs it to post the end.
void ContactLedger::Expire(const TouchTest& test) {
    for (auto& [key, entry] : m_Entries)
        entry.isCurrent = entry.isCurrent && !test(entry.touch);
}

ColliderTouch& ContactLedger::Renew(PhysicsCollider& a, PhysicsCollider& b, bool isOverlap) {
    Entry& entry =
        m_Entries[{std::min(a.m_Serial, b.m_Serial), std::max(a.m_Serial, b.m_Serial), isOverlap}];
    // Only the first report after an expiry clears the points; later ones add to them. The lower
    // serial becomes `own`, whichever way round the pair is reported.
    if (!std::exchange(entry.isCurrent, true)) {
        entry.touch.own = a.m_Serial < b.m_Serial ? &a : &b;
        entry.touch.other = a.m_Serial < b.m_Serial ? &b : &a;
        entry.touch.isOverlap = isOverlap;
        entry.touch.points.clear();
    }
    return entry.touch;
}

void ContactLedger::ReportOverlap(PhysicsCollider& a, PhysicsCollider& b) {
    Renew(a, b, true);
}

void ContactLedger::ReportContact(PhysicsCollider& a, PhysicsCollider& b,
                                  ContactPointOf<Vector3> point, Vector3 relativeVelocity) {
    ColliderTouch& touch = Renew(a, b, false);
    // With serials 7 for `a` and 3 for `b`, `own` is `b`, so a normal of (0, 1, 0) is stored as
    // (0, -1, 0).
    const float side = touch.own == &a ? 1 : -1;
    if (touch.points.empty())
        touch.relativeVelocity = relativeVelocity * side;
    const auto isSame = [&](const ContactPointOf<Vector3>& known) {
        return Vector3::Distance(known.point, point.point) < SamePointDistance;
    };
    if (std::ranges::none_of(touch.points, isSame))
        touch.points.push_back({point.point, point.normal * side});
}

void ContactLedger::Announce(const TouchTest& counts) {
    // Listeners remove entries, so the walk finds its place again by key after each.
    Key key;
    for (auto at = m_Entries.begin(); at != m_Entries.end(); at = m_Entries.upper_bound(key)) {
        key = at->first;
        Entry& entry = at->second;
        if (entry.touch.own->IsDoomed() || entry.touch.other->IsDoomed())
            continue;

        // A new contact posts Begin alone and Stay from the next step on; a new overlap posts both
        // at once. A touch that fails `counts` posts End but keeps its entry while current, so it
        // can begin again later.
        const bool touches = entry.isCurrent && counts(entry.touch);
        const bool touched = std::exchange(entry.isAnnounced, touches);
        if (touches != touched)
            Post(touches ? TouchStage::Begin : TouchStage::End, entry.touch);
        if (touches && (touched || entry.touch.isOverlap))
            Post(TouchStage::Stay, entry.touch);
        // It outlasts this step only between bodies at rest.
        entry.touch.relativeVelocity = {};
        // Erased before delivery, since a listener could remove the entry first and leave `at`
        // invalid.
        if (!entry.isCurrent)
            m_Entries.erase(at);
        DeliverNotices();
    }
}

void ContactLedger::Forget(PhysicsCollider& collider, Ref<PhysicsBody> body, bool announceEnds) {
    // The predicate only posts; listeners may change the map, so they run after the walk.
    std::erase_if(m_Entries, [&](const auto& item) {
        const ColliderTouch& touch = item.second.touch;
        if (touch.own != &collider && touch.other != &collider)
            return false;
        if (announceEnds && item.second.isAnnounced) {
            Post(TouchStage::End, touch.own == &collider ? touch : touch.SeenFromOtherSide());
            // The collider has already left its body, so `Post` could not read it from `m_Body`.
            m_Notices.back().ownBody = body;
        }
        return true;
    });
    DeliverNotices();
}

void ContactLedger::Post(TouchStage phase, const ColliderTouch& touch) {
    m_Notices.push_back({phase, touch, touch.own->m_Body, touch.other->m_Body});
    if (phase == TouchStage::End)
        m_Notices.back().touch.points.clear();
}

void ContactLedger::DeliverNotices() {
    // A call made from within a listener returns here, and the outer loop delivers what it queued.
    if (std::exchange(m_IsDelivering, true))
        return;
    const auto isThere = [](const Ref<PhysicsCollider>& collider) {
        return collider && collider->IsRunning() && !collider->IsDoomed();
    };
    for (; !m_Notices.empty(); m_Notices.pop_front()) {
        const Notice& notice = m_Notices.front();
        // A Stay is dropped once either collider has stopped running, while Begin and End still go
        // on to `Tell`.
        if (notice.phase == TouchStage::Stay &&
            !(isThere(notice.touch.own) && isThere(notice.touch.other)))
            continue;
        Tell(notice.phase, notice.touch, notice.ownBody);
        Tell(notice.phase, notice.touch.SeenFromOtherSide(), notice.otherBody);
    }
    m_IsDelivering = false;
}

void ContactLedger::Tell(TouchStage phase, const ColliderTouch& touch,
                         Ref<PhysicsBody> body) const {
    const auto tellObject = [&](Ref<SceneObject> object) {
        // Walks by index and asks for the size each time, as a listener may add or remove
        // components.
        for (size_t i = 0; object && i < object->ComponentsInPlace().size(); ++i) {
            Component& component = *object->ComponentsInPlace()[i];
            if (object->IsActive() && !component.IsDoomed() && touch.own && touch.other)
                Guarded([&] { m_Herald(component, phase, touch); });
        }
    };
    const Ref<SceneObject> object = touch.own ? touch.own->GetObject() : nullptr;
    tellObject(object);
    if (body && body->GetObject() != object)
        tellObject(body->GetObject());
}

}
