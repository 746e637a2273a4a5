#pragma once

#include "engine/engine.h"
#include "engine/physics2d/collider2d.h"

namespace Engine {
class Animator;
}

namespace Dudu::Platformer {
class LevelManager;
}

namespace ArcadeRunners::Vulture {

using namespace Lumtree;

/// The level's closing fade: its clip, started by the exit, ends by loading its target scene.
class ExitFadeTrigger : public Behaviour {
public:
    static constexpr const char* FadeTriggerName = "Fade";

    /// Sets the scene to load once the fade is over, and starts the fade.
    void Fade(std::string target);
    /// Only sets the scene to load once the fade is over.
    void SetTargetLevel(std::string target) { targetLevel = std::move(target); }
    const std::string& GetTargetLevel() const { return targetLevel; }
    /// The fade's clip calls it at its end.
    void NextLevel();

private:
    void OnStart() override;

    Ref<Animator> animator;
    std::string targetLevel = "SKRL_GAM_VULT_Win";

    LUM_TYPE(ExitFadeTrigger)
};

/// The level's way out, which only its last obstacle block has: the hero that reaches it gets
/// its health and a thousand on top of its points, and the fade takes it to the win scene.
class Exit : public Behaviour, public TriggerListener2D {
public:
    void End();

private:
    void OnStart() override;
    void OnOverlapBegin(Ref<Collider2D> other) override;

    Ref<Dudu::Platformer::LevelManager> lv;
    Ref<ExitFadeTrigger> fadeTrigger;
    /// It pays once; the hero may touch it again while the fade runs.
    bool m_Ended = false;

    LUM_TYPE(Exit)
};

/// On the hero's model beside its animator: the end of the death clip ends the run and hands
/// its points and medal to the hub, once a run.
class PlayerDeathAnim : public Behaviour {
public:
    static constexpr int BRONZE_SCORE = 10;
    static constexpr int SILVER_SCORE = 75;
    static constexpr int GOLD_SCORE = 125;

    static int MedalFor(int score);

    /// The death clip calls it at its end.
    void Dead();
    bool HasEnded() const { return m_ResultGiven; }

private:
    Ref<SceneObject> fadeTrigger;
    /// The level brings a dead hero back at its checkpoint; a later death pays nothing again.
    bool m_ResultGiven = false;

    LUM_TYPE(PlayerDeathAnim)
};

}
