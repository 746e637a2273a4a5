#pragma once

// The bike's engine: a hum that rises with the back wheel's motor while a rider sits on the bike.

#include "minigames/framework/pauseable.h"

namespace Dudu {
class AudioChannel;
}

namespace Dudu::Gorvane::EscapeQuelmont {

using namespace Lumtree;

class Motorbike;

/// Plays its audio player's looping "engine" clip while the bike is ridden: from the rider's
/// mounting until a crash throws them off, the bike breaks or the level is over. Its pitch and
/// volume follow the motor from idle to full throttle; a pause holds it where it is.
class EngineHum : public Behaviour, public IPauseable {
public:
    Ref<Motorbike> motorbike;
    float idlePitch = 0.8f;
    float fullPitch = 1.7f;
    float idleVolume = 0.25f;
    float fullVolume = 0.6f;
    /// How fast the hum follows the motor, per second.
    float followSpeed = 8;
    /// 0 at idle, 1 at full throttle.
    float rev = 0;
    Ref<AudioChannel> engineAudioChannel;

    /// Whether the bike is being ridden now.
    bool IsRidden() const;
    void Pause() override;
    void Resume() override;

private:
    void OnFrame() override;
    void OnDisable() override { StopHum(); }
    void StartHum();
    void StopHum();

    bool m_IsPaused = false;

    LUM_TYPE(EngineHum)
};

}
