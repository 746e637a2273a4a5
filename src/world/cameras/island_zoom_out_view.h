#pragma once

#include "core/singletons/component_singleton.h"

namespace Engine {
class Viewpoint;
}

namespace World {

class IslandPlayer;
class TrackSceneObject;

/// Shows the whole island from above, with its landmarks' labels, and holds the player meanwhile.
class IslandZoomOutView : public ComponentSingleton<IslandZoomOutView> {
public:
    /// With a blend, and with a cut.
    void ToggleActive(bool on);
    void ToggleImmediateActive(bool on);
    void ToggleLandmarkUI(bool on);
    bool IsActive() const { return m_isActive; }

private:
    void OnStart() override;
    void OnDestroy() override { SetHolding(false); }
    void Switch(bool on, Ref<Viewpoint> camera);
    void SetHolding(bool holding);

    /// By default every label below this object.
    std::vector<Ref<TrackSceneObject>> m_LandmarkList;
    Ref<Viewpoint> m_ZoomOutCamera;
    Ref<Viewpoint> m_ZoomOutCutCamera;
    Ref<Viewpoint> m_SuperZoomOutCamera;

    bool m_isActive = false;
    Ref<IslandPlayer> m_HeldPlayer;

    LUM_TYPE(IslandZoomOutView)
};

}
