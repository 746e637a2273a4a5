/*
 * Gives an object a canvas with its own sorting, or takes that canvas away again.
 */
#include "minigames/framework/util/sorting_override.h"

#include "engine/ui/canvas/canvas.h"

namespace Dudu {

Ref<Canvas> SetSortingOverride(Ref<SceneObject> object, Ref<Canvas> canvas,
                               std::string_view layerName, int sortingOrder) {
    if (!canvas)
        canvas = object->AddComponent<Canvas>();
    const std::optional<SortingLayer> layer = ParseEnum<SortingLayer>(layerName);
    if (!layer)
        Log::Error("There is no sorting layer named {}", layerName);
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayer(layer.value_or(SortingLayer::Default));
    canvas->SetSortingOrder(sortingOrder);
    return canvas;
}

void ClearSortingOverride(Ref<Canvas>& canvas) {
    if (canvas)
        DestroyNow(canvas);
    // Leaves the caller's reference empty, so handing it to SetSortingOverride later adds a new
    // canvas instead of using the destroyed one.
    canvas = {};
}

}
