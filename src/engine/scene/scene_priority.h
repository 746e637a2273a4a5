#pragma once

#include "engine/scene/scenes.h"

namespace Engine {

/// `Scenes::Load` with a priority. The loads that wait together open by their priority, highest
/// first, and in the order asked among equals; an ordinary load has priority 0. So of two single
/// loads asked for at once, the one of lower priority is the scene that stays.
SceneLoad LoadSceneWithPriority(std::string_view name, SceneMode mode, int priority);

}
