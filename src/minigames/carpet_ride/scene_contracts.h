#pragma once

#include "minigames/carpet_ride/brand/tellmoor_brand.h"

namespace Tellmoor::MagicCarpetRide {

/// Something of a room that the room switches on as play begins and off when it ends.
class ISceneActivateable {
public:
    virtual void SetIsActive(bool value) = 0;

protected:
    ~ISceneActivateable() = default;
};

/// Something of a room that can be put back as it was when the room began.
class ISceneResettable {
public:
    virtual void ResetToStart() = 0;

protected:
    ~ISceneResettable() = default;
};

/// Something of a room that runs at a speed of its own, on top of the room's.
class ISceneTimeSpeedUpdateable {
public:
    virtual void SetTimeSpeedFactor(float value) = 0;

protected:
    ~ISceneTimeSpeedUpdateable() = default;
};

}
