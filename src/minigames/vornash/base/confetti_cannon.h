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

    /// Its shout comes up, and puts away the shout of every cannon at its edge that came before
    /// it, so that one shout reads at a time as volleys follow one another.
    void OnAnimEventShout();
    void OnAnimEventFire();
    void OnAnimEventPlayComplete() { Destroy(GetObject()); }
    void Pause() override;
    void Resume() override;

private:
    void OnStart() override;

    /// Its shout has come up.
    bool m_HasShouted = false;

    LUM_TYPE(ConfettiCannon)
};

}
