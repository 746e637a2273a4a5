#pragma once

#include "engine/physics2d/collider2d.h"
#include "minigames/framework/platformer/health.h"
#include "minigames/host/mini_game_base.h"

namespace Engine {
class AudioClip;
class Animator;
}

namespace Dudu::Platformer {
class LevelManager;
}

namespace ArcadeRunners::TreasureHunt {

using namespace Lumtree;

class EndGui;
class StartGui;

/// The treasure hunt as the hub sees it: none of the hub's controls and no avatar of the player's.
/// A start from the hub begins a new run from whichever of the game's scenes is showing.
class MiniGameController : public Minigames::MiniGameBase {
public:
    static constexpr const char* StartScene = "QNBY_GAM_THUN_TreasureStart";
    static constexpr const char* LevelScene = "QNBY_GAM_THUN_TreasureHunt";
    static constexpr const char* DeathScene = "QNBY_GAM_THUN_Death";

    bool UseCommonGUI() const override { return false; }
    bool UsePlayerAvatar() const override { return false; }

private:
    void DoLoadGame() override {}
    void DoStartGame() override;
    void DoEndGame() override { FindLevelManager(); }
    void DoQuitGame() override { FindLevelManager(); }
    /// The game pauses only by its own panels; the hub's pause, which it declines, never calls.
    void DoTogglePause(bool paused) override;
    Ref<Dudu::Platformer::LevelManager> FindLevelManager();

    Ref<StartGui> startGui;
    Ref<EndGui> endGui;
    Ref<Dudu::Platformer::LevelManager> levelManager;

    LUM_TYPE(MiniGameController)
};

/// The health that a run's levels keep between them, back to its start value at a new run.
struct PersistentHealth {
    static inline float Value = 15;
    static inline float ResetValue = 15;
    static void Reset() { Value = ResetValue; }
};

/// The player's health in the treasure hunt: every hit is told to the run, and the last one plays
/// the death, after which the run's points go to the hub with their medal.
class PlayerHealth : public Dudu::Platformer::Health {
public:
    static constexpr int BronzeScore = 30;
    static constexpr int SilverScore = 100;
    static constexpr int GoldScore = 200;

    static int MedalFor(int score);
    void Damage(int damage, Ref<SceneObject> instigator, float flickerDuration,
                float invincibilityDuration) override;
    bool IsDead() const { return death; }

private:
    void OnStart() override;
    void OnDisable() override;
    Routine Death();
    void DeathAnim();

    Ref<AudioClip> deathSound;
    RoutineHandle co;
    Ref<Animator> animator;
    bool death = false;

    LUM_TYPE(PlayerHealth)
};

/// The options panel of a level: a new run, an end with no score, or home; and the platform's own
/// restart from the start screen.
class GameSceneOptions : public Behaviour {
public:
    void RestartGameButtonPressed();
    void EndGameButtonPressed();
    void QuitGameButtonPressed();
    void RestartFromStart();
    /// The pause panel's continue: the next level.
    void ContinueToNextLevel();
    void OpenOptions();

    LUM_TYPE(GameSceneOptions)
};

/// The level's way out: the player who reaches it pauses the game on the level panel, whose
/// continue goes on to the next level.
class Exit : public Behaviour, public TriggerListener2D {
private:
    void OnOverlapBegin(Ref<Collider2D> other) override;

    LUM_TYPE(Exit)
};

}
