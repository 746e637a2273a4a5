#include "world/player/multi_bool.h"

LUM_DESCRIBE_RECORD(World::MultiBool, Fields(toggles))

namespace World {
namespace {

/// All destroyed holders are alike.
bool IsSame(const Ref<Object>& a, const Ref<Object>& b) {
    return a ? a == b : !b;
}

}

void MultiBool::Set(bool value, Ref<Object> holder) {
    if (!value) {
        size_t released =
            std::erase_if(toggles, [&](auto& entry) { return IsSame(entry, holder); });
        for (; released > 0; --released)
            OnValueChanged(false);
    } else if (!Get(holder)) {
        if (toggles.empty())
            OnValueChanged(true);
        toggles.push_back(holder);
    }
}

bool MultiBool::Get() const {
    const size_t dropped = std::erase_if(toggles, [](const Ref<Object>& entry) { return !entry; });
    for (size_t i = 0; i < dropped; ++i)
        Log::Error(
            "MultiBool had a null reference\nIf something sets this to true, make sure to it "
            "sets it back to false before being destroyed");
    if (dropped > 0)
        OnValueChanged(false);
    return !toggles.empty();
}

bool MultiBool::Get(Ref<Object> holder) const {
    return std::ranges::any_of(toggles, [&](auto& entry) { return IsSame(entry, holder); });
}

void MultiBool::Clear() {
    if (!toggles.empty())
        OnValueChanged(false);
    toggles.clear();
}

}
