/*
 * Lists the keys' names for the engine's description of the enum, and finds a key from text by
 * those names.
 */
#include "engine/input/key.h"

#include "engine/object/describe.h"

// clang-format off
LUM_DESCRIBE_ENUM(Engine::Key,
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Left, Right, Up, Down, Home, End, PageUp, PageDown,
    Space, Return, KeypadEnter, Escape, Tab, Backspace, Delete,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Minus, Equals, Comma, Period, Slash, Backquote,
    ControllerA, ControllerB, ControllerX, ControllerY, ControllerStart, ControllerBack,
    ControllerLeftShoulder, ControllerRightShoulder)
// clang-format on

namespace Engine {

std::optional<Key> FindKey(std::string_view name) {
    // The cast matters, as isdigit is undefined for a negative char.
    const bool isDigit = name.size() == 1 && std::isdigit(static_cast<unsigned char>(name[0]));
    // A lone digit is looked up under its full name: "7" as "Digit7".
    const auto key = ParseEnum<Key>(isDigit ? fmt::format("Digit{}", name) : name, true);
    // An empty optional compares less than any key, so a failed parse fails the first test.
    return key > Key::None && key < Key::Count ? key : std::nullopt;
}

}
