/*
 * Ends a run in one of two ways. When the hero touches the exit, End pays the bonus and starts the
 * fade, whose clip calls NextLevel to load the target scene; when the hero dies, its death clip
 * calls Dead, which hands score and medal to the running game. End and Dead both raise a flag on
 * their first call, so repeats pay nothing.
 */
#include "minigames/arcade_runners/vulture_escape/level_exit.h"

#include "engine/animation/animator/animator.h"
#include "minigames/arcade_runners/vulture_escape/coordinator.h"
#include "minigames/arcade_runners/vulture_escape/mini_game_controller.h"
#include "minigames/framework/platformer/character.h"
#include "minigames/framework/platformer/health.h"
#include "minigames/framework/platformer/level_manager.h"
#include "minigames/framework/platformer/pickups.h"
#include "minigames/host/mini_game_manager.h"

LUM_DESCRIBE(ArcadeRunners::Vulture::ExitFadeTrigger, Engine::Behaviour,
             Fields(animator, targetLevel), Methods(Fade, NextLevel))
LUM_DESCRIBE(ArcadeRunners::Vulture::Exit, Engine::Behaviour, Fields(lv, fadeTrigger), Methods(End))
LUM_DESCRIBE(ArcadeRunners::Vulture::PlayerDeathAnim, Engine::Behaviour, Fields(fadeTrigger),
             Watched(m_ResultGiven), Methods(Dead))

namespace ArcadeRunners::Vulture {
namespace {

/// The hero's layer.
constexpr int ExitHeroLayer = 9;
constexpr int ExitBonus = 1000;

}

void ExitFadeTrigger::OnStart() {
    if (!animator)
        animator = GetComponent<Animator>();
}

void ExitFadeTrigger::Fade(std::string target) {
    // Set before the fade starts, since NextLevel reads it; without an animator no clip would call
    // NextLevel, so it is called at once.
    targetLevel = std::move(target);
    if (animator)
        animator->SetTrigger(FadeTriggerName);
    else
        NextLevel();
}

void ExitFadeTrigger::NextLevel() {
    if (const Ref<Dudu::Platformer::PlatformerHud> hud =
            Dudu::Platformer::PlatformerHud::Instance())
        hud->SetSplash(true);
    if (const Ref<VultureCoordinator> coordinator = VultureCoordinator::Instance())
        coordinator->GotoScene(targetLevel, false);
}

void Exit::OnStart() {
    if (!lv)
        lv = Dudu::Platformer::LevelManager::Instance();
    if (!fadeTrigger)
        fadeTrigger = FindComponent<ExitFadeTrigger>();
}

void Exit::OnOverlapBegin(Ref<Collider2D> other) {
    if (other->GetObject()->GetLayer() == ExitHeroLayer)
        End();
}

void Exit::End() {
    // Guarded here and not in OnOverlapBegin, as End can also be called from outside.
    if (std::exchange(m_Ended, true))
        return;
    const Ref<Dudu::Platformer::PointsKeeper> keeper = Dudu::Platformer::PointsKeeper::Instance();
    int health = 0;
    // Without a level, a player or its health, the health share is 0 and the rest is still paid.
    if (lv && !lv->GetPlayers().empty() && lv->GetPlayers().front()) {
        if (const auto life = lv->GetPlayers().front()->GetComponent<Dudu::Platformer::Health>())
            health = life->GetCurrentHealth();
    }
    // With 80 points and 60 health the total becomes 80 + 60 + 1000 = 1140.
    if (keeper)
        keeper->SetPoints(keeper->GetPoints() + health + ExitBonus);
    if (fadeTrigger)
        fadeTrigger->Fade(MiniGameController::WinScene);
}

int PlayerDeathAnim::MedalFor(int score) {
    // Tested from the top down, each bound included: 125 gives 3, 124 gives 2, 10 gives 1 and 9
    // gives 0. Dead casts the number to MinigameMedal, so it has to match that enum's values.
    if (score >= GOLD_SCORE)
        return 3;
    if (score >= SILVER_SCORE)
        return 2;
    if (score >= BRONZE_SCORE)
        return 1;
    return 0;
}

void PlayerDeathAnim::Dead() {
    // Done on every call, a second death included; only the result below is given once.
    if (const Ref<Animator> animator = GetComponent<Animator>())
        animator->SetLayerWeight(0, 1);
    if (std::exchange(m_ResultGiven, true))
        return;
    const Ref<Dudu::Platformer::PointsKeeper> keeper = Dudu::Platformer::PointsKeeper::Instance();
    const int score = keeper ? keeper->GetPoints() : 0;
    // The corner keeps what the run scored behind its result, whatever the keeper counts after.
    if (const Ref<Dudu::Platformer::PlatformerHud> hud =
            Dudu::Platformer::PlatformerHud::Instance())
        hud->HoldPoints();
    if (const Ref<Minigames::MiniGameBase> game = Minigames::MiniGameBase::Instance())
        game->EndGame(Minigames::MinigameOutputData(Minigames::MiniGameManager::GetMinigameSaveID(),
                                                    score,
                                                    Minigames::MinigameMedal(MedalFor(score))));
}

}
