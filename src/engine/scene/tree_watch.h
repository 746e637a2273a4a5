#pragma once

#include <cstdint>

namespace Engine {

class SceneObject;

/// Lets a cache that was built by walking part of the tree learn when that part changes, for the
/// price of a number on each object that the walk read. Every object is one watcher's at most:
/// the one that last read it. The watcher turns stale when one of its objects, or a child of one,
/// is posed, resized, moved in the tree, switched on or off, destroyed, or gains, loses, starts or
/// stops a component, and when an owner of such a component says that it changed.
class TreeWatch {
public:
    using Watcher = uint32_t;

    /// A new watcher, stale until it is first marked fresh.
    static Watcher Open();
    static void Close(Watcher watcher);

    /// Forgets what turned it stale, as the walk that reads its objects begins.
    static void MarkFresh(Watcher watcher);
    static bool IsStale(Watcher watcher);
    static void Watch(const SceneObject& object, Watcher watcher);
    static Watcher GetWatcher(const SceneObject& object);

    /// Something that a walk reads changed on the object.
    static void Report(const SceneObject& object);
};

}
