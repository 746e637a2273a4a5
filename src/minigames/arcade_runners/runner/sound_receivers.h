#pragma once

#include "minigames/arcade_runners/runner/track_pieces.h"

namespace Hub {
class SoundDefinition;
}

namespace ArcadeRunners::KRVRunner {

class KRVPlayerController;
class PursuitController;

/// Plays a wing beat when the mount's flight clip calls for one, while the run is under way.
class FlightSoundsReceiver : public Behaviour {
public:
    void PlayRandomFlightSound();

private:
    Ref<KRVPlayerController> m_Player;
    std::vector<Ref<Hub::SoundDefinition>> m_FlightSounds;
    Ref<SceneObject> m_TargetToBePlayed;

    LUM_TYPE(FlightSoundsReceiver)
};

/// The dinosaur's growls, footsteps and roar, as its clips call for them.
class TRexSoundReceiver : public Behaviour {
public:
    void PlayGrowl();
    void PlayFootstep();
    void PlayRoar();

private:
    Ref<PursuitController> m_TRex;
    Ref<SceneObject> m_TargetSource;
    Ref<Hub::SoundDefinition> m_RoarSFX;
    std::vector<Ref<Hub::SoundDefinition>> m_GrowlSFX;
    std::vector<Ref<Hub::SoundDefinition>> m_FootstepSFX;

    LUM_TYPE(TRexSoundReceiver)
};

}
