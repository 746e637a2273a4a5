#pragma once

#include <string>

namespace Engine {

/// Where an animator stands in one of its states.
struct StateInfo {
    std::string name;
    std::string tag;
    int layer = 0;
    /// The seconds that one pass takes at the state's own speed.
    float length = 0;
    /// 0 at the start and 1 at the end of the first pass; it goes on counting after that.
    float normalizedTime = 0;
    bool loops = false;
};

}
