#include "engine/input/key.h"

#include <strings.h>

namespace Engine {

namespace {

// clang-format off
constexpr std::string_view Names[] = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Left", "Right", "Up", "Down", "Home", "End", "PageUp", "PageDown",
    "Space", "Return", "KeypadEnter", "Escape", "Tab", "Backspace", "Delete",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "Minus", "Equals", "Comma", "Period", "Slash", "Backquote",
    "ControllerA", "ControllerB", "ControllerX", "ControllerY", "ControllerStart", "ControllerBack",
    "ControllerLeftShoulder", "ControllerRightShoulder",
};
// clang-format on
static_assert(std::size(Names) == static_cast<size_t>(Key::Count));

}

std::optional<Key> FindKey(std::string_view name) {
    for (size_t index = 1; index < std::size(Names); ++index) {
        if (Names[index].size() == name.size() &&
            strncasecmp(Names[index].data(), name.data(), name.size()) == 0)
            return static_cast<Key>(index);
    }
    return std::nullopt;
}

}
