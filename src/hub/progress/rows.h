#pragma once

#include "engine/engine.h"

namespace Hub {

/// Destroys the objects of `rows`, which are components or objects, and empties the list. Each is
/// put out of sight at once, so that a list laid out again in the same frame, before the objects
/// are gone, measures only the rows that stay.
template <class T>
void DestroyRows(std::vector<Ref<T>>& rows) {
    for (const Ref<T>& row : std::exchange(rows, {})) {
        Ref<SceneObject> object;
        if constexpr (std::is_same_v<T, SceneObject>)
            object = row;
        else if (row)
            object = row->GetObject();
        if (!object)
            continue;
        object->SetActive(false);
        Destroy(object);
    }
}

}
