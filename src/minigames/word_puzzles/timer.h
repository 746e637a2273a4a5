#pragma once

#include "engine/engine.h"

namespace Engine {
class Text;
}

namespace WordPuzzles {

using namespace Lumtree;

/// Shows a number of seconds as minutes and seconds: 2:05.
class Timer : public Behaviour {
public:
    float GetTime() const { return time; }
    void SetTime(float seconds);

private:
    float time = 0;
    Ref<Text> display;

    LUM_TYPE(Timer)
};

}
