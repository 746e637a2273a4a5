/*
 * Settles what a dropped item does when it meets the player or the floor. A caught penalty or
 * power-up goes on to its break and a caught point item adds to the score. A missed point item
 * raises the meter and stirs the coffin, and the miss that takes the meter over its maximum ends
 * the round. Both entries go through ItemThatCounts, so nothing counts once GameIsRunning is
 * false.
 */
#include "engine/animation/animator/animator.h"
#include "engine/render/spawn_pool.h"
#include "engine/ui/widgets/slider.h"
#include "minigames/arcade_runners/haunted_house/cameras.h"
#include "minigames/arcade_runners/haunted_house/drop_item.h"
#include "minigames/arcade_runners/haunted_house/game_controller.h"
#include "minigames/arcade_runners/haunted_house/grimbo.h"
#include "minigames/arcade_runners/haunted_house/player_character.h"
#include "minigames/arcade_runners/haunted_house/sound_manager.h"

namespace ArcadeRunners::HauntedHouse {
namespace {

/// Where the coffin's ghost and the escaping souls rise, in the controller's space.
constexpr Vector3 CoffinSpot{-0.23f, -3.09f, 3.958f};
constexpr float CatchMeterSeconds = 0.3f;
// The last step a miss can reach; the trigger "shake4" is kept for the end of the round.
constexpr int WildestCoffin = 3;

}

// Returns the list itself, so the caller can change it. The score value decides first, and the
// flags matter just for values other than 10, 15 and 25.
std::vector<Ref<SceneObject>>& GameController::ActiveOnStage(int scoreValue, bool isPenalty,
                                                             bool isPowerUp) {
    switch (scoreValue) {
    case 25:
        return ActiveItems25OnStage;
    case 15:
        return ActiveItems15OnStage;
    case 10:
        return ActiveItems10OnStage;
    default:
        return isPenalty ? ActivePenaltyOnStage : ActivePowerUpOnStage;
    }
}

// Gives null when the round is over or the object itself carries no item script; children are not
// searched.
Ref<DropItemScript> GameController::ItemThatCounts(const Ref<SceneObject>& item) const {
    return GameIsRunning ? item->GetComponent<DropItemScript>() : nullptr;
}

void GameController::DroppedItemHitPlayer(Ref<SceneObject> item) {
    const Ref<DropItemScript> script = ItemThatCounts(item);
    if (!script)
        return;
    if (script->isPenalty) {
        CatchPenalty(*script);
        return;
    }
    if (script->isPowerUp) {
        CatchPowerUp(*script);
        return;
    }
    if (sparkles)
        SpawnPool::Take(sparkles, item->GetPosition());
    int value = script->ScoreValue;
    if (doublePoints) {
        value *= 2;
        // Written back to the item, so that whoever reads it later finds the doubled value: 20 for
        // a 10.
        script->ScoreValue = value;
    }
    CurrentGameScore += value;
    ShowScore();
}

// A missed penalty or power-up costs nothing; it frees its place so that DropItemTime may throw
// another.
void GameController::DroppedItemHitFloor(Ref<SceneObject> item) {
    const Ref<DropItemScript> script = ItemThatCounts(item);
    if (!script)
        return;
    if (script->isPenalty) {
        PenaltyIsPresent = false;
        return;
    }
    if (script->isPowerUp) {
        PowerUpIsPresent = false;
        return;
    }
    if (!TooCloseToLevelSwitch() && GrimboScript)
        GrimboScript->CheckForSnarkyComment();
    CurrentSpookOMeterScore += script->MissValue;
    // Reaching the maximum exactly still plays on. The return keeps the ordinary coffin reaction
    // from running on top of the one in EndByTheMeter.
    if (CurrentSpookOMeterScore > SpookOMeterMaxValue) {
        EndByTheMeter();
        return;
    }
    ReactWithCoffin();
    MoveMeter(float(CurrentSpookOMeterScore), CatchMeterSeconds);
}

// Each step has its own trigger and sound, and step 3 adds the ghost. After step 3 the level
// stands at 4; the next miss sets it back to 3 without a shake, and the one after shakes at 3
// again.
void GameController::ReactWithCoffin() {
    if (penaltyLevel > WildestCoffin) {
        penaltyLevel = WildestCoffin;
        return;
    }
    if (coffinAnimation)
        coffinAnimation->SetTrigger(fmt::format("shake{}", penaltyLevel));
    SoundManagerScript::Play(SoundManagerScript::List::Anims, penaltyLevel);
    if (penaltyLevel == WildestCoffin && coffinGhost)
        SpawnPool::Take(coffinGhost, GetObject()->TransformPoint(CoffinSpot));
    ++penaltyLevel;
}

void GameController::EndByTheMeter() {
    // Lowered first, so that items still falling no longer count.
    GameIsRunning = false;
    // Read before the spinners are finished, because StopPenaltyFromRunning clears both the flag
    // and the name.
    const bool wasGlorp = PenaltyActionIsRunning && CurrentRunningPenaltyAction == "Glorp";
    FinishSpinners();
    if (wasGlorp && cameraController)
        cameraController->GlorpCameraFX(false);
    if (PlayerScript)
        PlayerScript->PauseAvatar(true);
    if (PlayerAvatar)
        PlayerAvatar->SetActive(false);
    CurrentSpookOMeterScore = 2 * SpookOMeterMaxValue;
    if (SpookOMeter)
        SpookOMeter->SetValue(float(SpookOMeterMaxValue));
    // A slide of an earlier miss may still be under way: this one, towards the doubled value,
    // replaces it and holds the meter full.
    MoveMeter(float(CurrentSpookOMeterScore), CatchMeterSeconds);
    if (coffinAnimation)
        coffinAnimation->SetTrigger("shake4");
    SoundManagerScript::Play(SoundManagerScript::List::Anims, WildestCoffin);
    if (soulsEscape)
        SpawnPool::Take(soulsEscape, GetObject()->TransformPoint(CoffinSpot));
    if (cameraController)
        cameraController->StartEndCameraZoom();
    // Grimbo goes to the middle and waits; GameIsOver is called once his game-over line has
    // finished.
    if (GrimboScript)
        GrimboScript->ZoomedCommentActiontime("gameover_waiting");
}

}
