#pragma once

#include "minigames/framework/util/scene_lookup.h"

namespace Dudu::Vantrix {

using Dudu::SceneLookup;

/// Every component under `root` that offers `Interface`, in scene order: the root first, then
/// depth first, siblings in order. `withInactive` reaches hidden ones too.
template <class Interface>
std::vector<Interface*> FindInterfaces(const SceneObject& root, bool withInactive = false) {
    std::vector<Interface*> found;
    for (const Ref<Component>& component : root.GetComponentsInChildren<Component>(
             withInactive ? Search::WithInactive : Search::Active)) {
        if (auto* each = dynamic_cast<Interface*>(component.Get()))
            found.push_back(each);
    }
    return found;
}

}
