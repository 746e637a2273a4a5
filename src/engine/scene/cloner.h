#pragma once

#include "engine/scene/scene_object.h"

namespace Engine {

/// Copies trees. Game code calls `Instantiate`.
class Cloner {
public:
    struct Pose {
        Vector3 position;
        Quaternion rotation;
    };

    /// Runs the copy's hooks once it stands under `parent`, at `worldPose` if one is given.
    /// Returns the copy of `wanted`, which is `original` or a part of it.
    static ObjectId Clone(const SceneObject& original, SceneObject& parent, const Pose* worldPose,
                          ObjectId wanted);
    /// References from one child's tree into another's are remapped too.
    static void CloneChildren(const SceneObject& original, SceneObject& parent);

private:
    SceneObject& CopyTree(const SceneObject& original, SceneObject& parent);
    void CopyFields();
    void Clear();

    CloneMap m_Clones;
    std::vector<std::pair<const Component*, Component*>> m_Components;
    const SceneObject* m_Root = nullptr;
};

}
