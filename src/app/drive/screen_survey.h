#pragma once

#include "engine/base/value.h"

namespace App {

/// The answer to `look`: every visible text and tappable thing, and where it is on the screen. A
/// check surveys the screen a second time reading every graphic afresh, and fails when the two
/// answers differ.
Engine::ValueMap SurveyScreen(bool check = false);

/// Whether a text that `SurveyScreen` would give as uncovered may hold `part`, as a journey
/// compares them: case and runs of spaces aside. A text with a character beyond plain ASCII that
/// the journey may read as ASCII letters or a space, as a sharp s as "ss", may hold it however it
/// is written, and so counts, for the journey to read it itself; any other such character, as an
/// emoji, stands between the words around it. With `check`, as
/// `SurveyScreen`'s, it also reads every graphic afresh and fails where the two answers differ.
bool MayShowText(std::string_view part, bool check = false);

}
