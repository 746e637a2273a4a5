#pragma once

#include "engine/engine.h"

namespace Dudu {

/// How a game's parts reach its one manager or template list: the first `T` of the loaded scenes,
/// hidden or not, found once and kept until it is destroyed; none while the scenes have none. A
/// class that forgets itself in its destroy hook lets the next scene's be found at once.
template <class T>
class SceneLookup {
public:
    static Ref<T> Instance() {
        if (!s_Instance)
            s_Instance = FindComponent<T>(Search::WithInactive);
        return s_Instance;
    }
    static bool IsAvailable() { return bool(Instance()); }

protected:
    static void ForgetInstance(const T* self) {
        if (s_Instance == self)
            s_Instance = {};
    }

private:
    static inline Ref<T> s_Instance;
};

}
