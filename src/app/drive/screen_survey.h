#pragma once

#include "engine/base/value.h"

namespace App {

/// The answer to `look`: every visible text and tappable thing, and where it is on the screen.
Engine::ValueMap SurveyScreen();

}
