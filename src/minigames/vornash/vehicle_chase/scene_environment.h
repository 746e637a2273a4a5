#pragma once

#include "minigames/framework/paths/bezier_spline.h"
#include "minigames/vornash/vehicle_chase/scene_contracts.h"

namespace Vornash::ZoboRacers {

/// The root of everything built for a race: the placed track, its background and spawners.
class SceneEnvironment : public Behaviour {
public:
    Ref<Dudu::Paths::BezierSpline> pathBezierSpline;

    /// The one in the scene, hidden or not.
    static Ref<SceneEnvironment> Current();

    /// Makes a path along the first ground piece, for the designer to follow the track with.
    void CreatePathSpline();
    /// The track objects of one contract under the environment, hidden ones too.
    template <class T>
    std::vector<T*> Collect() const {
        std::vector<T*> found;
        for (const Ref<Component>& component :
             GetObject()->GetComponentsInChildren<Component>(Search::WithInactive))
            if (auto* contract = dynamic_cast<T*>(component.Get()))
                found.push_back(contract);
        return found;
    }

    LUM_TYPE(SceneEnvironment)
};

}
