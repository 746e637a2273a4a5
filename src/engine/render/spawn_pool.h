#pragma once

#include "engine/content/template.h"
#include "engine/scene/component.h"

namespace Engine {

/// Keeps copies of effect templates for reuse. A scene needs one only to make copies ahead of time:
/// `SpawnPool: {templates: [effects/sparkles], copies: 4}`.
class SpawnPool final : public Component {
public:
    /// A free copy, which is activated and so plays afresh; a new one when none is free. A copy is
    /// free once it is inactive, or its particles have died. The copies go with the pool's scene.
    static Ref<SceneObject> Take(Ref<Template> effect);
    static Ref<SceneObject> Take(Ref<Template> effect, Vector3 position);

    /// False while the scene's pool has yet to make its copies.
    static bool IsReady();

private:
    void OnCreate() override;
    void OnStart() override;
    Ref<SceneObject> AddCopy(Ref<Template> effect);

    std::vector<Ref<Template>> m_Templates;
    int m_Copies = 2;
    std::map<Ref<Template>, std::vector<Ref<SceneObject>>> m_Stock;
    bool m_IsStocked = false;

    LUM_TYPE(SpawnPool)
};

}
