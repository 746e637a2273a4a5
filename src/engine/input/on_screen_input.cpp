/*
 * Merges what several on-screen controls feed into one named axis or button, telling the controls
 * apart by address. Entries are made by the first write to a name, and reading an unknown name
 * adds none. The state is shared by the whole program, and nothing in it expires: a source must
 * withdraw its own share or hold.
 */
#include "engine/input/on_screen_input.h"

#include "engine/runtime/time.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace Engine::OnScreenInput {
namespace {

struct ButtonState {
    std::set<const void*> holders;
    int pressedFrame = -1;
    int releasedFrame = -1;
};

// The transparent comparison lets a string_view be looked up without building a string.
std::map<std::string, std::map<const void*, float>, std::less<>> Axes;
std::map<std::string, ButtonState, std::less<>> Buttons;

const ButtonState* FindButton(std::string_view button) {
    const auto found = Buttons.find(button);
    return found == Buttons.end() ? nullptr : &found->second;
}

}

void SetAxisShare(const void* source, std::string_view axis, float value) {
    auto shares = Axes.find(axis);
    if (shares == Axes.end())
        shares = Axes.emplace(std::string(axis), std::map<const void*, float>()).first;
    if (value == 0)
        shares->second.erase(source);
    else
        shares->second[source] = value;
}

float GetAxis(std::string_view axis) {
    const auto shares = Axes.find(axis);
    if (shares == Axes.end())
        return 0;
    float sum = 0;
    for (const auto& [source, share] : shares->second)
        sum += share;
    // Shares of 0.8 and 0.7 sum to 1.5 and read as 1.
    return std::clamp(sum, -1.0f, 1.0f);
}

void PressButton(const void* source, std::string_view button) {
    auto state = Buttons.find(button);
    if (state == Buttons.end())
        state = Buttons.emplace(std::string(button), ButtonState()).first;
    // Only the first holder stamps the frame; a second press by the same source changes nothing.
    if (state->second.holders.insert(source).second && state->second.holders.size() == 1)
        state->second.pressedFrame = Time::FrameCount();
}

void ReleaseButton(const void* source, std::string_view button) {
    const auto state = Buttons.find(button);
    // A source that does not hold the button erases nothing, so it causes no release.
    if (state != Buttons.end() && state->second.holders.erase(source) > 0 &&
        state->second.holders.empty())
        state->second.releasedFrame = Time::FrameCount();
}

bool IsButtonHeld(std::string_view button) {
    const ButtonState* state = FindButton(button);
    return state && !state->holders.empty();
}

bool WasButtonPressed(std::string_view button) {
    const ButtonState* state = FindButton(button);
    return state && state->pressedFrame == Time::FrameCount();
}

bool WasButtonReleased(std::string_view button) {
    const ButtonState* state = FindButton(button);
    return state && state->releasedFrame == Time::FrameCount();
}

}
