#pragma once

#include "engine/engine.h"

namespace Engine {
class Canvas;
}

namespace Dudu {

/// Draws a part of a canvas on a sorting layer and order of its own, as a card or a piece lifted
/// above its neighbours: the part gets a canvas of its own the first time, which is given back.
/// An unknown layer's name is logged and the default layer taken.
Ref<Canvas> SetSortingOverride(Ref<SceneObject> object, Ref<Canvas> canvas,
                               std::string_view layerName, int sortingOrder);
/// Takes the part's own canvas away at once, so that it is drawn among its neighbours again.
void ClearSortingOverride(Ref<Canvas>& canvas);

}
