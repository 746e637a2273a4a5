#pragma once

#include "engine/physics2d/collider2d.h"
#include "minigames/framework/scenery/scene_resettable.h"
#include "minigames/vornash/vehicle_chase/game_data.h"

namespace Vornash::ZoboRacers {

using Dudu::ISceneResettable;

/// A track object that stops reacting while a wrecked vehicle flies off.
class ISceneActivatable {
public:
    virtual void SetIsAvailable(bool value) = 0;

protected:
    ~ISceneActivatable() = default;
};

/// A track object told when the whole track stands.
class ISceneObject {
public:
    virtual void SetIsReady() = 0;

protected:
    ~ISceneObject() = default;
};

/// A track object that works itself out once the whole track stands.
class ISceneInvalidatable {
public:
    virtual void Invalidate() = 0;

protected:
    ~ISceneInvalidatable() = default;
};

/// Whether the collider's object carries the tag.
bool HasTag(const Ref<Collider2D>& collider, std::string_view tag);
/// Whether it is the vehicle's or the rider's.
bool IsRacer(const Ref<Collider2D>& collider);

}
