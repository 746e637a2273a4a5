#pragma once

#include "engine/engine.h"

#include <string_view>

namespace Ui {

/// Escape, which a phone's back key also arrives as, presses the close or back button of the
/// window in front, once: the button on an open screen whose object carries the tag, unless
/// something above it, such as a dialog or a loading screen, covers it. A press while the window
/// in front is still opening is kept for it and answered as soon as it has opened, so that a
/// child who presses at once is not ignored; a press while it closes does nothing, and neither
/// does one that the screen stack or a menu has answered in the same frame.
namespace BackKey {

constexpr std::string_view ButtonTag = "BackButton";
/// A button that Escape presses only where no button with `ButtonTag` can answer, as the island
/// HUD's options on an island with no window up, under a notice whose close button takes it first.
constexpr std::string_view FallbackTag = "FallbackButton";

/// Whether a tap at the middle of the button would reach it, rather than something in front.
bool IsTappable(const SceneObject& object);
/// For whoever answers Escape in its own way: the press is spent for the rest of the frame.
void TakeKey();
/// For an open list on a sheet (`ui/sheet`), which Escape folds away as a tap beside it does: when
/// the key is free and a tap at the middle of the screen would reach the sheet or what stands on
/// it, takes the key. Under a window that came up over the sheet, whether it covers the middle or
/// has a back button that can be pressed, the key is left to the window; a toast over the middle
/// takes nothing from it. Whether it was taken.
bool TakeForSheet(const Ref<SceneObject>& sheet);
/// Whether Escape went down in this frame and nothing has answered it yet.
bool IsKeyFree();
/// Late in a frame in which the key is free: an open dropdown's list folds away; else while a
/// window with such a button, or a fallback, is up, takes the key and presses the button, if any
/// can answer, or else the fallback; otherwise leaves the key free. A dialog of a game that stands
/// over every window and has such a button of its own is left to answer for itself.
void Answer();
/// Late in a frame: answers the press kept for a window that was opening, once it has opened. The
/// press is dropped if the window closes, or is covered by a child, before it has opened.
void AnswerOwed();
/// For a scene that stands on no window of its own, such as the book scanner: when the key is
/// free, takes it and presses the button with the tag in front that a tap would reach, as the
/// close button of a picker over the scene. Whether one was pressed.
bool PressFrontmost();

}

}
