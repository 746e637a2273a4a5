#pragma once

#include "engine/engine.h"

namespace World {

/// Keeps an element of an overlay over an object in the world.
class TrackSceneObject : public Behaviour {
public:
    Ref<SceneObject> TrackObject;

protected:
    void OnEnable() override;

private:
    void OnDisable() override;
    void OnFrame() override;
    /// How far up or down the screen, in pixels, the element stands best from `shown`, where it
    /// would stand over its object: clear of every icon floating over a prop, as a portal's, and,
    /// where any such place leaves it so, of the others that give way too; within the screen, and
    /// as near its own place as that leaves it.
    float FindRoomBesideTheIcons(const Rect& shown) const;

    /// In pixels.
    Vector3 m_Offset;
    Vector3 m_worldOffset;
    bool m_ClampToScreenEdge = false;
    /// Whether it gives way to the icons that float over props, as a landmark's label to the
    /// icon over a portal beside the landmark: it stands above or below where it would hide the
    /// icon, rather than make it fade under it, as a child looks for the ways into the games.
    bool m_GivesWayToIcons = false;

    /// Those that give way to the icons, switched on.
    static inline std::vector<Ref<TrackSceneObject>> s_GivingWay;

    LUM_TYPE(TrackSceneObject)
};

class TrackLocalPlayer : public TrackSceneObject {
    void OnEnable() override;

    LUM_TYPE(TrackLocalPlayer)
};

}
