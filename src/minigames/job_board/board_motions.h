#pragma once

#include "minigames/framework/motion/motion_manager.h"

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

}
