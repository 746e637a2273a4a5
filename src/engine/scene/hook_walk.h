#pragma once

#include "engine/object/action.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <vector>

namespace Engine {

/// A running component in the list of a per-frame hook, beside its object and the walk of its
/// class: a component never changes its object or class, so the walk finds all three where it
/// stands in the list, and asks for the component and its object ahead without waiting for one
/// to find the other. A gap that a component left is all null.
struct HookEntry {
    Component* component;
    SceneObject* object;
    HookWalk walk;
};

/// The walk of one class's hook: a loop over the run of its components that stand together in
/// the list, calling the class's own hook without a virtual call, so that the compiler can put
/// the hook's body in the loop. Each turn reads its entry afresh, as a hook may grow the list, and
/// so move it, or leave a gap in it; the run ends at a gap or at a component of another class.
template <void (*Call)(Component&)>
std::size_t WalkHook(std::vector<HookEntry>& list, std::size_t i, std::size_t end) {
    // Memory is on its way while the hooks before it run. What a move touches lies in the
    // object's first 48 bytes, and an object starts a cache line.
    constexpr std::size_t Ahead = 6;
    for (; i < end && list[i].walk == &WalkHook<Call>; ++i) {
        if (i + Ahead < end) {
            const HookEntry& ahead = list[i + Ahead];
            // Counted as a number, since a gap's object is null and no pointer may step from null.
            const std::uintptr_t object = reinterpret_cast<std::uintptr_t>(ahead.object);
            __builtin_prefetch(ahead.component);
            __builtin_prefetch(reinterpret_cast<const void*>(object));
        }
        Component* component = list[i].component;
        if (!component->IsDoomed())
            Guarded([component] { Call(*component); });
    }
    return i;
}

}
