#pragma once

#include <cstdint>

namespace Engine {

/// Which objects are whose children and which components each carries, as one number that differs
/// after every change of either: for those who keep an answer that follows from them alone.
class TreeShape {
public:
    static uint64_t GetStamp();
    static void Change();
};

}
