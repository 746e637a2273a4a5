#pragma once

#include <string_view>

namespace Engine {

/// The axes and buttons that controls drawn on the screen feed, by name ("Horizontal", "Jump"),
/// beside the keyboard's and a controller's own. Several controls may feed one axis, which reads
/// the sum of their shares limited to -1..1; a button is held while any control holds it.
namespace OnScreenInput {

/// The share of `source` in the axis; 0 takes it out.
void SetAxisShare(const void* source, std::string_view axis, float value);
/// 0 for an axis that no control feeds.
float GetAxis(std::string_view axis);

void PressButton(const void* source, std::string_view button);
void ReleaseButton(const void* source, std::string_view button);
bool IsButtonHeld(std::string_view button);
/// In the frame in which the first control took hold of it.
bool WasButtonPressed(std::string_view button);
/// In the frame in which the last control let go.
bool WasButtonReleased(std::string_view button);

}

}
