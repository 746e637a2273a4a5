#pragma once

#include "engine/engine.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class Animator;
}

namespace Vornash {

using namespace Engine;

/// A cannon at one edge of the screen that fires confetti over a result and goes.
class ConfettiCannon : public Behaviour, public Dudu::IPauseable {
public:
    enum class AlignType { LEFT = 0, RIGHT = 1 };

    Ref<Template> ConfettiEffectTemplate;
    AlignType alignType = AlignType::LEFT;
    Ref<Animator> currentAnimator;
    Ref<SceneObject> containerTransform;
    Ref<SceneObject> fireTransform;
    Ref<SceneObject> kablamLabelTransform;

    /// One cannon at each edge under `parent`, a canvas object, both at one height a little
    /// above or below their place, so that the volleys of several stars spread. The cannons
    /// made, or none without a template.
    static std::vector<Ref<ConfettiCannon>> FireFromBothEdges(const Ref<Template>& cannonTemplate,
                                                              Ref<SceneObject> parent);

    void OnAnimEventFire();
    void OnAnimEventPlayComplete() { Destroy(GetObject()); }
    void Pause() override;
    void Resume() override;

private:
    void OnStart() override;

    LUM_TYPE(ConfettiCannon)
};

}
