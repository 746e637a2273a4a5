#pragma once

#include <cstdint>
#include <functional>
#include <typeinfo>

namespace Engine {

class Tracked;

/// A place in the table of living things, and which of its tenants is meant. Slot 0 is "none".
struct ObjectId {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool operator==(const ObjectId&) const = default;
    /// Null once the thing is gone.
    Tracked* Find() const;
};

/// Anything that a `Ref` can point at or that can own an `Action`. Scene objects, components and
/// assets are tracked already; a plain class derives from this to get the same safety.
/// Main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    ObjectId GetObjectId() const { return m_ObjectId; }

protected:
    /// Turns every reference to this thing false, ahead of its destructor.
    void Untrack();

private:
    ObjectId m_ObjectId;
};

namespace Detail {

struct Slot {
    Tracked* tenant;
    uint32_t generation;
    uint32_t nextFree;
};

extern Slot Slots[];

[[noreturn]] void ThrowGone(const std::type_info& type, bool wasSet);

}

inline Tracked* ObjectId::Find() const {
    const Detail::Slot& entry = Detail::Slots[slot];
    return entry.generation == generation ? entry.tenant : nullptr;
}

/// What every `Ref` is, whatever it points at.
class RefBase {
public:
    ObjectId GetObjectId() const { return m_Target; }
    explicit operator bool() const { return m_Target.Find() != nullptr; }

    /// Identity: two references to one thing stay equal after it is gone, and differ from others.
    friend bool operator==(const RefBase& a, const RefBase& b) { return a.m_Target == b.m_Target; }
    friend bool operator==(const RefBase& a, std::nullptr_t) { return !a; }
    friend bool operator==(const RefBase& a, const Tracked* b) { return a.m_Target.Find() == b; }
    friend bool operator<(const RefBase& a, const RefBase& b) {
        return std::pair(a.m_Target.slot, a.m_Target.generation) <
               std::pair(b.m_Target.slot, b.m_Target.generation);
    }

protected:
    ObjectId m_Target;

    friend class RefFieldType;
};

/// A reference that turns false when its object is destroyed; `->` then throws. `T` is a tracked
/// class or an interface of one, and may be only declared where the reference is stored.
template <class T>
class Ref : public RefBase {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* object) {
        if constexpr (std::is_base_of_v<Tracked, U>) {
            if (object)
                m_Target = object->GetObjectId();
        } else if (auto* tracked = dynamic_cast<const Tracked*>(object)) {
            m_Target = tracked->GetObjectId();
        }
    }

    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) {
        m_Target = other.GetObjectId();
    }

    /// The caller vouches that the id names a `T`.
    static Ref FromId(ObjectId id) {
        Ref ref;
        ref.m_Target = id;
        return ref;
    }

    /// Null when gone. Good for the running call; never store it.
    T* Get() const {
        if constexpr (std::is_base_of_v<Tracked, T>)
            return static_cast<T*>(m_Target.Find());
        else
            return dynamic_cast<T*>(m_Target.Find());
    }

    T* operator->() const {
        T* object = Get();
        if (!object) [[unlikely]]
            Detail::ThrowGone(typeid(T), m_Target.slot != 0);
        return object;
    }

    T& operator*() const { return *operator->(); }

    /// The same object as a `U`, or none when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(m_Target.Find()) ? Ref<U>::FromId(m_Target) : Ref<U>();
    }
};

template <class T>
Ref(T*) -> Ref<T>;

}

template <class T>
struct std::hash<Engine::Ref<T>> {
    size_t operator()(const Engine::RefBase& ref) const { return ref.GetObjectId().slot; }
};
