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

/// The words of a text that names keys, as a touch screen has them: where the screen takes
/// touches, the text on its object, or else the first under it, reads `text` instead. Left empty,
/// the text keeps its own words, which then name no key.
class TouchScreenWords : public Behaviour {
public:
    std::string text;

private:
    void OnCreate() override;

    LUM_TYPE(TouchScreenWords)
};

}
