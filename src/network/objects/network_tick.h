#pragma once

#include "engine/engine.h"

namespace Network {

/// Beats ten times a second of game time, and at most once a frame. One is made at start-up.
class NetworkTick : public Behaviour {
public:
    [[clang::no_destroy]] static inline constinit Event<> OnTick;

    void SetTickRate(float ticksPerSecond) { m_Interval = 1 / ticksPerSecond; }

private:
    void OnFrame() override;

    float m_Interval = 0.1f;
    float m_Accumulated = 0;

    LUM_TYPE(NetworkTick)
};

}
