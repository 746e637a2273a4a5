#pragma once

#include "engine/engine.h"

namespace Dudu {

/// For the parts of a game that its other parts reach by name: the one made last is current, and
/// `Current()` is false once it has been destroyed. Call `MakeCurrent` in the create hook.
template <class T>
class SceneCurrent {
public:
    static Ref<T> Current() { return s_Current; }

protected:
    static void MakeCurrent(T* self) { s_Current = self; }

private:
    static inline Ref<T> s_Current;
};

}
