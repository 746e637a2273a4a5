#pragma once

#include "engine/engine.h"

namespace Dudu {

/// An on-screen control that keys stand in for on a desktop: its object shows only where the
/// screen takes touches.
class TouchScreenControl : public Behaviour {
private:
    void OnCreate() override;

    LUM_TYPE(TouchScreenControl)
};

}
