#pragma once

#include "minigames/framework/util/scene_lookup.h"

namespace Dudu::Vantrix {

using Dudu::SceneLookup;

}
