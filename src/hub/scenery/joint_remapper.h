#pragma once

#include "engine/engine.h"
#include "floors.h"

namespace Engine {
class SkinnedMeshRenderer;
}

namespace Hub {

/// Moves a skinned mesh over to the joints of the same names in another's skeleton.
class SkinnedMeshJointRemapper : public Behaviour {
public:
    /// Notes the joints of the renderer whose skeleton is to be shared.
    static void AnalyseSkinMeshes(Ref<SkinnedMeshRenderer> main);
    /// The joint's index in that skeleton; -1 when it has none of that name.
    static int RemapJoint(const std::string& jointName);
    /// Also destroys the skeleton "Root" beside `toRemap`. After a failure nothing has changed.
    static bool RemapSkinnedMeshRendererJoints(Ref<SceneObject> main, Ref<SceneObject> toRemap);

    void EditorRemapSkinnedMeshRendererJoints();

private:
    static inline std::map<std::string, int> jointMap;

    Ref<SkinnedMeshRenderer> m_main;
    Ref<SkinnedMeshRenderer> m_onetoremap;

    LUM_TYPE(SkinnedMeshJointRemapper)
};

}
