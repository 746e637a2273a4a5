#pragma once

#include "engine/engine.h"

namespace Dudu::Vantrix {

/// How the mission games' parts reach one another: the first `T` of the loaded scenes, hidden or
/// not, kept until it is destroyed.
template <class T>
class SceneLookup {
public:
    static Ref<T> Instance() {
        if (!s_Instance)
            s_Instance = FindComponent<T>(Search::WithInactive);
        return s_Instance;
    }
    static bool IsAvailable() { return bool(Instance()); }

private:
    static inline Ref<T> s_Instance;
};

}
