#pragma once

#include "minigames/framework/motion/motion_manager.h"
#include "minigames/framework/motion/motions.h"

namespace Tullova {

using namespace Lumtree;

/// The motion driver of a component's object, made on first use.
inline Ref<Dudu::MotionManager> MotionsOf(const Component& component) {
    return component.GetObject()->GetOrAddComponent<Dudu::MotionManager>();
}

/// Plays a motion on the component's object in place of the one of the same id.
inline void AddMotionById(const Component& component, Dudu::MotionPtr motion, const char* id) {
    const Ref<Dudu::MotionManager> motions = MotionsOf(component);
    motions->RemoveById(id);
    motion->id = id;
    motions->Add(motion, false);
}

/// A bounce back to rest after `startDelay`: the object springs back to its own size and turns
/// back straight.
inline Dudu::MotionPtr SettleBounce(const Ref<SceneObject>& object, float startDelay) {
    using namespace Dudu;
    const auto group =
        MakeGroup({MakeMotion<ScaleMotion>({0.3f, Elastic::easeOut}, Vector3::One, object),
                   MakeMotion<RotationMotion>({0.2f}, Vector3(), object, true)},
                  MotionTarget(object));
    group->startDelay = startDelay;
    return group;
}

}
