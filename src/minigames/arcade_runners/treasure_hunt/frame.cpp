/*
 * Ties the treasure hunt to the hub and moves a run between its start, level and death scenes. Hub
 * starts and panel buttons end in a scene change or a call on the hub's game object, while
 * reaching the exit opens a panel that pauses play. The player's death runs as a routine that
 * collects the score, clears the run's shared state and then reports the result. Points live in
 * the points keeper and health in PersistentHealth, so whoever ends or restarts a run has to put
 * these back.
 */
#include "minigames/arcade_runners/treasure_hunt/frame.h"

#include "engine/animation/animator/animator.h"
#include "engine/audio/audio_clip.h"
#include "minigames/arcade_runners/treasure_hunt/coordinator.h"
#include "minigames/arcade_runners/treasure_hunt/screens.h"
#include "minigames/framework/platformer/character.h"
#include "minigames/framework/platformer/level_manager.h"
#include "minigames/framework/platformer/pickups.h"
#include "minigames/framework/platformer/platformer_input.h"
#include "minigames/framework/platformer/sound_service.h"
#include "minigames/host/mini_game_manager.h"

LUM_DESCRIBE(ArcadeRunners::TreasureHunt::MiniGameController, Minigames::MiniGameBase,
             Fields(startGui, endGui, levelManager))
LUM_DESCRIBE(ArcadeRunners::TreasureHunt::PlayerHealth, Dudu::Platformer::Health,
             Fields(deathSound), Watched(death))
LUM_DESCRIBE(ArcadeRunners::TreasureHunt::GameSceneOptions, Engine::Behaviour,
             Methods(RestartGameButtonPressed, EndGameButtonPressed, QuitGameButtonPressed,
                     RestartFromStart, ContinueToNextLevel, OpenOptions))
LUM_DESCRIBE(ArcadeRunners::TreasureHunt::Exit, Engine::Behaviour)

namespace ArcadeRunners::TreasureHunt {
namespace {

using Dudu::Platformer::PointsKeeper;

constexpr int PlayerLayer = 9;
constexpr float DeathPause = 2;

// Null when there is no keeper or it is of another type, so every caller tests the result.
Ref<TreasurePointsKeeper> Keeper() {
    return PointsKeeper::Instance().As<TreasurePointsKeeper>();
}

bool IsShowing(std::string_view scene) {
    const Ref<Scene> active = Scenes::GetActive();
    return active && active->GetName() == scene;
}

}

// Looks the manager up until one is found and then keeps it, so later calls cost nothing.
Ref<Dudu::Platformer::LevelManager> MiniGameController::FindLevelManager() {
    if (!levelManager)
        levelManager = Dudu::Platformer::LevelManager::Instance();
    return levelManager;
}

// The active scene decides the route. A level first goes back to the start scene, with "reload"
// left in the coordinator for it to act on, while the start and death scenes let their own screens
// begin the run.
void MiniGameController::DoStartGame() {
    if (IsShowing(LevelScene)) {
        if (const auto level = FindLevelManager())
            level->GoToLevel(StartScene);
        if (const Ref<TreasureCoordinator> coordinator = TreasureCoordinator::Find())
            coordinator->SetSceneLoadAction("reload");
    } else if (IsShowing(StartScene)) {
        if (!startGui)
            startGui = FindComponent<StartGui>();
        if (startGui)
            startGui->New();
    } else if (IsShowing(DeathScene)) {
        if (!endGui)
            endGui = FindComponent<EndGui>();
        if (endGui)
            endGui->BackToGame();
    } else {
        Log::Error("Error");
    }
}

void MiniGameController::DoTogglePause(bool) {
    throw std::logic_error("[MiniGameController] The treasure hunt pauses only by its own panels");
}

// Tests the highest threshold first, and each threshold is inclusive: 200 gives 3, 199 gives 2, 30
// gives 1 and 29 gives 0.
int PlayerHealth::MedalFor(int score) {
    if (score >= GoldScore)
        return 3;
    if (score >= SilverScore)
        return 2;
    if (score >= BronzeScore)
        return 1;
    return 0;
}

void PlayerHealth::OnStart() {
    animator = GetComponentInChildren<Animator>();
    Health::OnStart();
}

// Cuts off a death still in its pause, so no result reaches the hub from a disabled component.
void PlayerHealth::OnDisable() {
    co.Stop();
}

void PlayerHealth::Damage(int damage, Ref<SceneObject> instigator, float flickerDuration,
                          float invincibilityDuration) {
    // A character already at zero takes no more hits, which keeps a second hit from starting the
    // death again. The test on the initial health exempts one that was set up with none.
    if (m_Invulnerable || (m_CurrentHealth <= 0 && m_InitialHealth != 0))
        return;
    TakeHit(damage, std::move(instigator), flickerDuration, invincibilityDuration);
    // Sent before the death is handled, so the killing hit is heard too. LevelBuilder stores this
    // health for the next level, and Death later resets it.
    On::PlayerHealth(float(m_CurrentHealth), float(damage));
    if (m_CurrentHealth > 0)
        return;
    m_CurrentHealth = 0;
    UpdateHealthBar();
    // Only the player gets the death routine and a result; anything else is killed at once.
    if (!m_Character ||
        m_Character->GetCharacterType() != Dudu::Platformer::CharacterType::Player) {
        Kill();
        return;
    }
    co.Stop();
    co = StartRoutine(Death());
}

void PlayerHealth::DeathAnim() {
    // The flag lets the input lock and the animation be set only once, and IsDead reports it from
    // then on.
    if (death)
        return;
    if (m_Character && m_Character->GetInput())
        m_Character->GetInput()->SetDoNotMove(true);
    if (m_Character)
        m_Character->SetAnimatorBool("Death", true);
    death = true;
    Log::Info("death");
}

Routine PlayerHealth::Death() {
    if (const Ref<Dudu::Platformer::SoundService> sound =
            Dudu::Platformer::SoundService::Instance()) {
        sound->SilenceMusic();
        sound->PlayLoop(deathSound, {});
    }
    DeathAnim();
    co_await Seconds(DeathPause);
    const Ref<TreasurePointsKeeper> keeper = Keeper();
    // The score is read before the points are zeroed below, or the hub would be sent 0 and no
    // medal.
    const int score = keeper ? keeper->GetPoints() : 0;
    // The corner keeps the run's score behind its result.
    if (const Ref<Dudu::Platformer::PlatformerHud> hud =
            Dudu::Platformer::PlatformerHud::Instance())
        hud->HoldPoints();
    if (keeper)
        keeper->SetPoints(0);
    PersistentHealth::Reset();
    if (const Ref<Minigames::MiniGameBase> game = Minigames::MiniGameBase::Instance())
        game->EndGame(Minigames::MinigameOutputData(Minigames::MiniGameManager::GetMinigameSaveID(),
                                                    score,
                                                    Minigames::MinigameMedal(MedalFor(score))));
}

void GameSceneOptions::RestartGameButtonPressed() {
    // The stored health outlives the scenes, so it is reset before the new run can read it.
    PersistentHealth::Reset();
    if (const Ref<Minigames::MiniGameBase> game = Minigames::MiniGameBase::Instance())
        game->StartGame();
}

void GameSceneOptions::EndGameButtonPressed() {
    PersistentHealth::Reset();
    // Giving up reports a score of 0 and no medal, whatever points the run had.
    if (const Ref<Minigames::MiniGameBase> game = Minigames::MiniGameBase::Instance())
        game->EndGame(Minigames::MinigameOutputData(Minigames::MiniGameManager::GetMinigameSaveID(),
                                                    0, Minigames::MinigameMedal::NONE));
}

void GameSceneOptions::QuitGameButtonPressed() {
    PersistentHealth::Reset();
    if (const Ref<Minigames::MiniGameBase> game = Minigames::MiniGameBase::Instance())
        game->QuitGame();
}

void GameSceneOptions::RestartFromStart() {
    if (const Ref<TreasurePointsKeeper> keeper = Keeper()) {
        // The options panel's pause is lifted before the scene is left, and the treasure
        // bookkeeping is reset so that the new run doesn't inherit it.
        keeper->UnpausePanel("options");
        keeper->ResetTreasures();
    }
    if (const Ref<TreasureCoordinator> coordinator = TreasureCoordinator::Find())
        coordinator->SetSceneLoadAction("reload");
    Scenes::Load(MiniGameController::StartScene);
}

void GameSceneOptions::ContinueToNextLevel() {
    if (const auto level = Dudu::Platformer::LevelManager::Instance())
        level->GoToLevel(MiniGameController::LevelScene);
}

void GameSceneOptions::OpenOptions() {
    if (const Ref<TreasurePointsKeeper> keeper = Keeper())
        keeper->PausePanel("options");
}

void Exit::OnOverlapBegin(Ref<Collider2D> other) {
    // Other things that touch the exit, such as enemies on another layer, must not end the level.
    if (other->GetObject()->GetLayer() != PlayerLayer)
        return;
    if (const Ref<TreasurePointsKeeper> keeper = Keeper())
        keeper->PausePanel("level");
}

}
