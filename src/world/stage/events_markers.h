/*
 * Gathers the scene references of the stage in one singleton, and offers a flag that its own
 * trigger callbacks keep, which other classes can read but not set.
 */
#pragma once

#include "core/singletons/component_singleton.h"
#include "engine/physics3d/collider.h"

namespace Engine {
class Renderer;
class Texture;
}

namespace World {

class PlayerInteractable;

/// The places, couches and screens of the events island's stage. Its volume covers the stage.
class EventsMarkers : public ComponentSingleton<EventsMarkers>, public TriggerListener {
public:
    Ref<SceneObject> StageLook, FocusLook, OnStage, OffStage, StageLeft, StageRight;
    Ref<PlayerInteractable> CouchLeft, CouchRight;
    Ref<Renderer> ScreenLeft, ScreenRight;

    bool IsLocalPlayerOnStage() const { return LocalPlayerOnStage; }
    void SetLeftScreenImage(Ref<Texture> texture);
    void SetRightScreenImage(Ref<Texture> texture);

private:
    void OnOverlapBegin(Ref<Collider> other) override;
    void OnOverlapEnd(Ref<Collider> other) override;

    // Starts false and follows the begin and end of overlaps; the player's position is not polled
    // here.
    bool LocalPlayerOnStage = false;

    LUM_TYPE(EventsMarkers)
};

}
