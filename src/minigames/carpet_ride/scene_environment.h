#pragma once

#include "minigames/carpet_ride/scene_contracts.h"
#include "minigames/carpet_ride/scene_time.h"

namespace Tellmoor::MagicCarpetRide {

/// The directory of a loaded room, on its root "Environment": the area the camera may show and the
/// room's speed, which the wish lowers.
///
/// The room's spawners, gems, start mirror and the sweep that ends a play join it as those pieces
/// are built.
class SceneEnvironment : public Behaviour {
public:
    /// What the game camera may show.
    Bounds cameraBounds = Bounds::FromSize({}, {20, 10, 0});
    TimeData timeInfo;
    Ref<SceneObject> currentTransform;

    /// The room of the scene, or none between rooms.
    static Ref<SceneEnvironment> Find();

    /// Every component under the room that keeps the contract `T`, active ones only.
    template <class T>
    std::vector<Ref<T>> FindUnder() const {
        return GetObject()->GetComponentsInChildren<T>(Search::Active);
    }

private:
    void OnCreate() override { currentTransform = GetObject(); }

    LUM_TYPE(SceneEnvironment)
};

}
