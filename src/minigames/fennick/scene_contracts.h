#pragma once

#include "engine/engine.h"
#include "engine/physics2d/collider2d.h"
#include "minigames/framework/util/math_util.h"

namespace Engine {
class BoxCollider2D;
class Collider2D;
class PolygonCollider2D;
}

namespace Fennick {

using namespace Lumtree;
using Dudu::MinMaxRange;

/// A control in the level that the player drags: a launcher's lever, pull or slide.
class ISceneInteractable {
public:
    virtual ~ISceneInteractable() = default;
    virtual void SetInteractionEnabled(bool value) = 0;
    /// `position` in screen coordinates.
    virtual bool InputHitTest(Vector3 position) const = 0;
    virtual void SetVisible(bool value) = 0;
    virtual void PlayAnimateIn(float startDelay) = 0;
    virtual bool IsPressed() const = 0;
};

/// What returns to its start between runs. Higher priorities reset first.
class ISceneResettable {
public:
    virtual ~ISceneResettable() = default;
    virtual void InitialiseReset() = 0;
    virtual void ResetToStart() = 0;
    virtual int ResetPriority() const = 0;
};

}
