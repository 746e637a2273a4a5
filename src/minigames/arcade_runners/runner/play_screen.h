#pragma once

#include "minigames/arcade_runners/runner/track_pieces.h"

namespace Engine {
class Text;
}

namespace ArcadeRunners {
class KRVRunnerManager;
}

namespace ArcadeRunners::KRVRunner {

/// The run's heads-up display: score, distance, eggs, the way to the next checkpoint, and a lamp
/// for each power-up that is on.
class KRV_Play_Screen : public Behaviour {
public:
    void ToggleMagnet(bool a_enabled) { Toggle(m_MagnetOn, m_MagnetOff, a_enabled); }
    void ToggleBoost(bool a_enabled) { Toggle(m_BoostOn, m_BoostOff, a_enabled); }
    void ToggleShield(bool a_enabled) { Toggle(m_ShieldOn, m_ShieldOff, a_enabled); }

private:
    void OnFrame() override;
    static void Toggle(const Ref<SceneObject>& on, const Ref<SceneObject>& off, bool enabled);

    Ref<KRVRunnerManager> m_Manager;
    Ref<Text> m_ScoreDisplay;
    Ref<Text> m_DistanceDisplay;
    Ref<Text> m_NumEggsCollected;
    Ref<Text> m_DistToCheckpointsDisplay;
    Ref<SceneObject> m_MagnetOn;
    Ref<SceneObject> m_MagnetOff;
    Ref<SceneObject> m_BoostOn;
    Ref<SceneObject> m_BoostOff;
    Ref<SceneObject> m_ShieldOn;
    Ref<SceneObject> m_ShieldOff;

    LUM_TYPE(KRV_Play_Screen)
};

}
