#pragma once

#include "core/singletons/component_singleton.h"
#include "floors.h"

namespace World {
class VirtualCamera;
}

namespace Hub {

/// Picks which of an island's cameras films it. The events island has two of its own, for the
/// audience and for whoever is on stage.
class CameraSwitcher : public ComponentSingleton<CameraSwitcher> {
public:
    Ref<World::VirtualCamera> GetActiveCamera() const { return activeCamera; }
    void SetActiveCamera(Ref<World::VirtualCamera> camera);

    void ActivateEventsIslandOnStageCamera() {
        Swap(m_EventsIslandCamera, m_EventsIslandOnStageCamera);
    }
    void DeactivateEventsIslandOnStageCamera() {
        Swap(m_EventsIslandOnStageCamera, m_EventsIslandCamera);
    }

private:
    void OnStart() override;
    void Swap(Ref<World::VirtualCamera> from, Ref<World::VirtualCamera> to);

    std::vector<Ref<World::VirtualCamera>> cameras;
    /// By default the first.
    Ref<World::VirtualCamera> activeCamera;
    Ref<World::VirtualCamera> m_EventsIslandCamera;
    Ref<World::VirtualCamera> m_EventsIslandOnStageCamera;

    LUM_TYPE(CameraSwitcher)
};

}
