#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Goes in the scene of a game that has mouse controls of its own. While one runs, the mouse does
/// not act as a touch.
class MouseControls : public Component {
    void OnEnable() override;
    void OnDisable() override;

    LUM_TYPE(MouseControls)
};

}
