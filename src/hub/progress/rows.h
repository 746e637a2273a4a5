#pragma once

#include "engine/engine.h"

namespace Hub {

/// Destroys the objects of `rows`, which are components or objects, and empties the list.
template <class T>
void DestroyRows(std::vector<Ref<T>>& rows) {
    for (const Ref<T>& row : std::exchange(rows, {})) {
        if constexpr (std::is_same_v<T, SceneObject>)
            Destroy(row);
        else if (row)
            Destroy(row->GetObject());
    }
}

}
