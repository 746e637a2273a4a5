#pragma once

#include "engine/base/value.h"

namespace App {

/// The answer to `look`: every visible text and tappable thing, and where it is on the screen. A
/// check surveys the screen a second time reading every graphic afresh, and fails when the two
/// answers differ.
Engine::ValueMap SurveyScreen(bool check = false);

}
