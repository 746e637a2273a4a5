#pragma once

#include "engine/physics/contact.h"
#include "support/engine_test.h"

/// Writes down what a physics listener hears, as "begin Floor" or "leave Gate".
template <class ColliderType, class Vector>
class WitnessOf : public Behaviour,
                  public ContactListenerOf<ColliderType, Vector>,
                  public TriggerListenerOf<ColliderType> {
public:
    using Heard = ContactOf<ColliderType, Vector>;

    std::vector<std::string> Take() { return std::exchange(m_Lines, {}); }

    Heard firstContact;
    int stays = 0;
    std::function<void()> onBegin = [] {};

private:
    void OnContactBegin(const Heard& contact) override {
        firstContact = firstContact.other ? firstContact : contact;
        Note("begin", contact.other);
        onBegin();
    }
    void OnContactStay(const Heard&) override { ++stays; }
    void OnContactEnd(const Heard& contact) override { Note("end", contact.other); }
    void OnOverlapBegin(Ref<ColliderType> other) override {
        Note("enter", other);
        onBegin();
    }
    void OnOverlapStay(Ref<ColliderType>) override { ++stays; }
    void OnOverlapEnd(Ref<ColliderType> other) override { Note("leave", other); }

    void Note(const std::string& what, Ref<ColliderType> other) {
        m_Lines.push_back(what + " " + other->GetName());
    }

    std::vector<std::string> m_Lines;
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    const Vector3 actual = arg;
    *result_listener << fmt::format("is ({}, {}, {})", actual.x, actual.y, actual.z);
    return Vector3::Distance(actual, expected) <= tolerance;
}

template <class Hits>
std::vector<std::string> NamesOf(const Hits& hits) {
    std::vector<std::string> names;
    for (const auto& hit : hits) {
        if constexpr (requires { hit.collider; })
            names.push_back(hit.collider->GetName());
        else
            names.push_back(hit->GetName());
    }
    return names;
}
