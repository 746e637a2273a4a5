/*
 * Turns the number of burning floor tiles into the room's danger and acts on it each frame. The
 * count is taken once at creation and then moved by the game manager's tile event. The frame
 * update derives a danger category from it, which decides whether the character heals or is hurt
 * and whether the ignition clock runs. Timers and flags live in the game manager's session data;
 * the HUD widgets only display them and may be absent. When the ignition clock and the alarm after
 * it have run out, the fire spreads and the cycle restarts.
 */
#include "minigames/brinkwell/fire_rescue/danger_status.h"

#include "minigames/brinkwell/fire_rescue/character.h"
#include "minigames/brinkwell/fire_rescue/game_manager.h"
#include "minigames/brinkwell/fire_rescue/local_player.h"
#include "minigames/brinkwell/fire_rescue/scene_environment.h"
#include "minigames/brinkwell/fire_rescue/status_widgets.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE(Brinkwell::FireRescue::SceneDangerStatusManager, Dudu::DisabledWhilePaused,
             Fields(onMaxDangerCategoryStarted, onMaxDangerCategoryEnded, ignitionTimeFactor,
                    healthDamageFactor, healthRecoverFactor),
             Watched(activeFireCount, isActive))
LUM_DESCRIBE(Brinkwell::FireRescue::RoomSmokeEffects, Engine::Behaviour,
             Watched(isEmissionEnabled, emissionRateFactor, destroyOnDone))

namespace Brinkwell::FireRescue {

using namespace Dudu;

namespace {

constexpr float CategoryBounceDelay = 0.05f;

}

// The clamp holds the rate at the minimum for a count of 0 or 1 and at the maximum beyond the full
// count. If the full count were 5, 3 burning tiles would give (3 - 1) / (5 - 1) = 0.5, halfway
// between the two rates.
float SceneDangerStatusManager::HealthDamageRate(int activeFires) {
    // From the least at one burning tile to the most at `activeFireMaxDamageCount`.
    return Math::Lerp(
        GameConstants::dangerCharacterHealthDamageMin,
        GameConstants::dangerCharacterHealthDamageMax,
        Math::Clamp01(float(activeFires - 1) / float(GameConstants::activeFireMaxDamageCount - 1)));
}

FireRescueSessionData& SceneDangerStatusManager::Session() const {
    return gameManager->sessionData;
}

void SceneDangerStatusManager::OnCreate() {
    gameManager = FireRescueGameManager::Instance();
    if (!gameManager)
        return;
    sceneEnvironment = gameManager->sceneEnvironment;
    hud = gameManager->hud;
    // The HUD's own, the only ones of the scene.
    ignitionTimerBar = FindComponent<FireRescueIgnitionTimerBar>(Search::WithInactive);
    dangerCategoryInfo = FindComponent<FireRescueDangerCategoryInfo>(Search::WithInactive);
    if (gameManager->localPlayer)
        playerCharacter = gameManager->localPlayer->character;
    activeFireCount = 0;
    // The tile event reports later changes only, so tiles that already burn have to be counted
    // here before the handler is added.
    if (sceneEnvironment) {
        for (const Ref<FloorTile>& tile : sceneEnvironment->floorTiles)
            activeFireCount += tile && tile->isActive ? 1 : 0;
    }
    // Stored directly rather than through UpdateCategory, so the starting category is shown
    // without the bounce and without raising the change events.
    Session().dangerCategory = GetDangerCategoryForActiveFires(activeFireCount);
    if (dangerCategoryInfo)
        dangerCategoryInfo->SetStatus(Session().dangerCategory, false);
    UpdateActiveFiresInfoText();
    gameManager->onFloorTileActiveChanged.Add(this,
                                              &SceneDangerStatusManager::OnFloorTileActiveChanged);
}

void SceneDangerStatusManager::OnDestroy() {
    if (gameManager)
        gameManager->onFloorTileActiveChanged.Remove(
            this, &SceneDangerStatusManager::OnFloorTileActiveChanged);
}

// Moves the count by one per event instead of recounting, so it stays right only if the event is
// raised once for each real change of a tile.
void SceneDangerStatusManager::OnFloorTileActiveChanged(Ref<FloorTile> tile) {
    activeFireCount += tile && tile->isActive ? 1 : -1;
    UpdateActiveFiresInfoText();
}

void SceneDangerStatusManager::UpdateActiveFiresInfoText() {
    if (dangerCategoryInfo)
        dangerCategoryInfo->SetInfoText(FireRescueUtils::GetActiveFiresLabel(activeFireCount));
}

// The order matters: the category is settled first, because the health and ignition steps both
// read what it leaves in the session.
void SceneDangerStatusManager::OnFrame() {
    if (!isActive || !gameManager)
        return;
    const float seconds = Time::Delta();
    UpdateCategory();
    FireRescueSessionData& session = Session();
    if (session.isDangerMax)
        session.dangerPassedTime += seconds;
    UpdateHealth(seconds);
    UpdateIgnition(seconds);
}

// Tile events only move the count; the category follows here, once a frame. Several tiles changing
// within one frame therefore cause at most one category change, and none if the count ends in the
// same category.
void SceneDangerStatusManager::UpdateCategory() {
    FireRescueSessionData& session = Session();
    const int category = GetDangerCategoryForActiveFires(activeFireCount);
    if (category == session.dangerCategory)
        return;
    session.dangerCategory = category;
    if (dangerCategoryInfo) {
        dangerCategoryInfo->SetStatus(category, true);
        dangerCategoryInfo->PlayScaleBounce(CategoryBounceDelay);
    }
    // Entering the highest category hides the timer bar, since the ignition clock stands still
    // there. Leaving it for any other category takes the branch below, which shows the bar again
    // and resets the time spent at the maximum.
    if (category == DangerCategoryValue::HAZARDOUS) {
        session.isDangerMax = true;
        if (ignitionTimerBar)
            ignitionTimerBar->SetVisible(false);
        onMaxDangerCategoryStarted();
    } else if (session.isDangerMax) {
        session.isDangerMax = false;
        session.dangerPassedTime = 0;
        if (ignitionTimerBar)
            ignitionTimerBar->SetVisible(true);
        onMaxDangerCategoryEnded();
    }
    gameManager->onDangerCategoryChanged();
}

// The safe category heals and every other one hurts. The damage follows the exact number of fires,
// not the category, so it can rise while the category stays the same.
void SceneDangerStatusManager::UpdateHealth(float seconds) {
    if (!playerCharacter)
        return;
    if (Session().dangerCategory == DangerCategoryValue::SAFE) {
        if (healthRecoverFactor > 0)
            playerCharacter->AddHealth(healthRecoverFactor *
                                       GameConstants::characterHealthRecoverySpeed * seconds);
    } else if (healthDamageFactor > 0) {
        playerCharacter->RemoveHealth(healthDamageFactor * HealthDamageRate(activeFireCount) *
                                      seconds);
    }
}

// Runs in two stages: the ignition clock fills up to its wait time, then the alarm rings for the
// intensify wait time, and then the fire spreads. The highest category stops only the first stage;
// an alarm that has already started runs on to its end.
void SceneDangerStatusManager::UpdateIgnition(float seconds) {
    FireRescueSessionData& session = Session();
    if (!session.isDangerMax)
        session.ignitionPassedTime = std::min(
            session.ignitionPassedTime + seconds * ignitionTimeFactor, session.ignitionWaitTime);
    // A wait time of 0 shows a full bar instead of dividing by zero.
    if (ignitionTimerBar)
        ignitionTimerBar->target = session.ignitionWaitTime > 0
                                       ? session.ignitionPassedTime / session.ignitionWaitTime
                                       : 1;
    // The exact comparison of floats works because std::min above returns the wait time itself
    // once it is passed: with a wait of 20, 19.99 + 0.02 is stored as 20. The flag makes the alarm
    // start once per cycle.
    if (!session.hasIgnitionStarted && session.ignitionPassedTime == session.ignitionWaitTime) {
        session.hasIgnitionStarted = true;
        if (ignitionTimerBar) {
            ignitionTimerBar->PlayBellRing();
            ignitionTimerBar->PlayColorPulse();
            ignitionTimerBar->PlayScaleBounce();
        }
    }
    if (!session.hasIgnitionStarted)
        return;
    session.intensifyPassedTime =
        std::min(session.intensifyPassedTime + seconds, GameConstants::intensifyWaitTime);
    if (session.intensifyPassedTime < GameConstants::intensifyWaitTime)
        return;
    IntensifyRoomDanger();
    if (ignitionTimerBar) {
        ignitionTimerBar->StopBellRing();
        ignitionTimerBar->StopColorPulse();
    }
    // All three values are reset together; leaving the flag set would skip the ignition wait in
    // the next cycle.
    session.ignitionPassedTime = 0;
    session.intensifyPassedTime = 0;
    session.hasIgnitionStarted = false;
}

void SceneDangerStatusManager::IntensifyRoomDanger() {
    if (!sceneEnvironment)
        return;
    // The burning tiles are collected before any is lit, so a tile lit in this pass does not
    // spread further in the same pass. With 3 tiles burning, spreading picks at most 3 more.
    std::vector<Ref<FloorTile>> burning;
    for (const Ref<FloorTile>& tile : sceneEnvironment->floorTiles) {
        if (tile && tile->isActive)
            burning.push_back(tile);
    }
    // Candidates are gathered anew for each burning tile, so a neighbour that has become active in
    // the meantime is left out. A tile with no free neighbour spreads nothing.
    for (const Ref<FloorTile>& tile : burning) {
        std::vector<Ref<FloorTile>> candidates;
        for (const Ref<FloorTile>& near : tile->nearbyFloorTiles) {
            if (near && near->isAvailable && !near->isActive)
                candidates.push_back(near);
        }
        if (!candidates.empty())
            RandomUtil::GetValue(candidates)->SetActivated(true, 0);
    }
    for (const Ref<FloorFireIgnitionTile>& tile : sceneEnvironment->ignitionFloorTiles) {
        if (tile && !tile->isActive)
            tile->SetActivated(true, 0);
    }
    gameManager->onRoomFireIntensify();
}

void RoomSmokeEffects::OnCreate() {
    m_Emitters.Collect(*this);
}

void RoomSmokeEffects::SetEmissionEnabled(bool value) {
    if (value == isEmissionEnabled)
        return;
    isEmissionEnabled = value;
    m_Emitters.SetEmissionEnabled(value);
}

void RoomSmokeEffects::SetEmissionRate(float value) {
    if (value == emissionRateFactor)
        return;
    emissionRateFactor = value;
    m_Emitters.SetEmissionRate(value);
}

// Starts from the current factor, so a fade begun in the middle of another does not jump. Each
// step goes through SetEmissionRate, which keeps emissionRateFactor in line with what the emitters
// show.
void RoomSmokeEffects::TransitionEmissionRateTo(float target, float startDelay, float duration) {
    auto fade = MakeMotion<NumberMotion>({duration, Quadratic::easeOut, startDelay},
                                         emissionRateFactor, target);
    fade->onApply.Add(this, &RoomSmokeEffects::SetEmissionRate);
    ComponentExtensions::AddMotionBehaviour(this, fade, EmissionRateMotionId);
}

// Waits for the last particle to vanish, so smoke already in the air is not cut off when the
// object is to go.
void RoomSmokeEffects::OnFrame() {
    if (destroyOnDone && !m_Emitters.HasLiveParticles())
        Destroy(GetObject());
}

}
