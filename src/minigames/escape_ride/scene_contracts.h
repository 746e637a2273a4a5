#pragma once

#include "minigames/escape_ride/game_data.h"
#include "minigames/framework/scenery/scene_resettable.h"

namespace Dudu::Gorvane::EscapeQuelmont {

using Dudu::ISceneResettable;

/// A track object told when the rider can be steered, and when it no longer can: a crash, the
/// rider gone, or the ride over.
class IScenePlayerStateUpdateable {
public:
    virtual void SetPlayerActivated() = 0;
    virtual void SetPlayerDeactivated() = 0;

protected:
    ~IScenePlayerStateUpdateable() = default;
};

/// A track device that stops while the systems are shut down.
class ISceneSystemShutdownable {
public:
    virtual void ShutdownActionStart() = 0;
    virtual void ShutdownActionEnd() = 0;

protected:
    ~ISceneSystemShutdownable() = default;
};

/// Something that a moving platform carries: `delta` is how far it moved in this physics step.
class IScenePlatformMoveable {
public:
    virtual void MoveWithPlatform(Vector3 delta) = 0;

protected:
    ~IScenePlatformMoveable() = default;
};

/// Something that an explosion can hit, by a push whose length is its strength.
class ISceneDamageable {
public:
    virtual void AddDamage(Vector2 force) = 0;

protected:
    ~ISceneDamageable() = default;
};

/// The rider as the track's triggers meet it.
class ISceneRider {
public:
    /// Still riding: a rider thrown off the bike collects nothing on the way.
    virtual bool IsRiderAvailable() const = 0;

protected:
    ~ISceneRider() = default;
};

/// The names by which the track's objects are told apart: part of an object's name, or a tag.
namespace TrackObjectName {
inline constexpr char GROUND[] = "Ground";
/// Ground for the camera only.
inline constexpr char CAMERA_FLOOR[] = "CameraFloor";
inline constexpr char PLATFORM[] = "Platform";
inline constexpr char MOVING_PLATFORM[] = "MovingPlatform";
inline constexpr char OBSTACLE[] = "Obstacle";
inline constexpr char SAW_OBSTACLE[] = "SawObstacle";

/// Whether the object's name holds `part`.
bool IsNamed(const Ref<SceneObject>& object, std::string_view part);
}

}
