#pragma once

#include "engine/engine.h"

namespace World {

/// Keeps an element of an overlay over an object in the world.
class TrackSceneObject : public Behaviour {
public:
    Ref<SceneObject> TrackObject;

private:
    void OnFrame() override;

    /// In pixels.
    Vector3 m_Offset;
    Vector3 m_worldOffset;
    bool m_ClampToScreenEdge = false;

    LUM_TYPE(TrackSceneObject)
};

class TrackLocalPlayer : public TrackSceneObject {
    void OnEnable() override;

    LUM_TYPE(TrackLocalPlayer)
};

}
