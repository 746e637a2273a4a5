#pragma once

#include "engine/object/type.h"

namespace Engine {

/// One call that content has tied to an event.
struct WiredCall {
    Ref<Object> target;
    const Method* method = nullptr;
    /// When empty, the method gets the event's first argument.
    Argument fixed;
};

struct WiredCalls {
    std::vector<WiredCall> calls;
    /// How to read the event's first argument; null when it has none that a method could take.
    const FieldType* eventArgument = nullptr;
};

}
