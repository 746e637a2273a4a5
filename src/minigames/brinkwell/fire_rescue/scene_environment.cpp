/*
 * Gathers the parts of a room from the objects under it, reports when a character reaches the area
 * that completes the level, and times the exit cutscene. The room's lists are a snapshot that
 * Invalidate rebuilds, so it has to run again after parts are added or removed. The cutscene keeps
 * its own clock beside the timeline's and calls `onComplete` when that clock reaches the
 * timeline's length.
 */
#include "minigames/brinkwell/fire_rescue/scene_environment.h"

#include "engine/animation/timeline/timeline_player.h"
#include "minigames/brinkwell/fire_rescue/building.h"
#include "minigames/brinkwell/fire_rescue/drop_area.h"
#include "minigames/brinkwell/fire_rescue/extinguisher.h"
#include "minigames/brinkwell/fire_rescue/game_manager.h"
#include "minigames/framework/util/transform_extensions.h"

LUM_DESCRIBE(Brinkwell::FireRescue::SceneEnvironment, Engine::Behaviour,
             Fields(floorCollider, wallColliders, playerStartLocation, roomDoors, floorTiles,
                    ignitionFloorTiles, extinguisherPickupAreas, extinguishers,
                    wallMovementGroupManagers, bombDropAreas, bombs, levelCompleteAreaTrigger,
                    cameraBounds),
             Watched(fireTargets), Methods(Invalidate))
LUM_DESCRIBE(Brinkwell::FireRescue::LevelCompleteAreaTrigger, Engine::Behaviour,
             Fields(onCharacterEntered))
LUM_DESCRIBE(Brinkwell::FireRescue::ExitCutsceneDirector, Engine::Behaviour,
             Fields(isPlaying, characterObject, cameraObject, cutsceneDirector),
             Watched(isPaused, passedTime))

namespace Brinkwell::FireRescue {

bool IsCharacterTagged(const Ref<Collider>& collider) {
    return collider && collider->GetObject()->GetTag() == GameTagName::CHARACTER;
}

// The name only has to contain the player character's name, so a copy with something added to its
// name still matches.
bool IsPlayerCharacter(const Ref<Collider>& collider) {
    return IsCharacterTagged(collider) &&
           collider->GetObject()->GetName().find(SceneObjectName::PLAYER_CHARACTER) !=
               std::string::npos;
}

void SceneEnvironment::Invalidate() {
    // Cleared up front, so a room without a walls object ends with an empty list rather than old
    // colliders.
    wallColliders.clear();
    if (const Ref<SceneObject> walls =
            Dudu::TransformExtensions::FindByName(GetObject(), WallsName, true))
        wallColliders = walls->GetComponentsInChildren<Collider>(Search::WithInactive);
    // Replaces each list whole, inactive objects included, so repeated calls leave no duplicates.
    const auto all = [this]<class T>(std::vector<Ref<T>>& list) {
        list = GetComponentsInChildren<T>(Search::WithInactive);
    };
    all(roomDoors);
    all(floorTiles);
    all(ignitionFloorTiles);
    all(extinguisherPickupAreas);
    all(bombs);
    all(bombDropAreas);
    all(wallMovementGroupManagers);
    all(extinguishers);
    levelCompleteAreaTrigger =
        GetComponentInChildren<LevelCompleteAreaTrigger>(Search::WithInactive);
}

void LevelCompleteAreaTrigger::OnOverlapBegin(Ref<Collider> other) {
    // Any collider tagged as a character counts here, not just the player's.
    if (!IsCharacterTagged(other))
        return;
    onCharacterEntered();
    if (FireRescueGameManager::IsAvailable())
        FireRescueGameManager::Instance()->onLevelCompleteAreaTriggered();
}

void ExitCutsceneDirector::OnCreate() {
    // `isPlaying` set beforehand makes the cutscene start as soon as it is created.
    if (isPlaying)
        Play();
}

float ExitCutsceneDirector::Duration() const {
    return cutsceneDirector ? cutsceneDirector->GetDuration() : 0;
}

void ExitCutsceneDirector::Play() {
    isPlaying = true;
    if (characterObject)
        characterObject->SetActive(true);
    if (cameraObject)
        cameraObject->SetActive(true);
    passedTime = 0;
    if (cutsceneDirector) {
        cutsceneDirector->SetEnabled(true);
        cutsceneDirector->SetTime(0);
        cutsceneDirector->Play();
    }
}

// Ends without calling `onComplete`, and hides the character and camera, which a cutscene that
// runs out leaves active.
void ExitCutsceneDirector::Stop() {
    isPlaying = false;
    if (characterObject)
        characterObject->SetActive(false);
    if (cameraObject)
        cameraObject->SetActive(false);
    passedTime = 0;
    if (cutsceneDirector) {
        cutsceneDirector->SetEnabled(false);
        cutsceneDirector->SetTime(0);
    }
}

void ExitCutsceneDirector::OnFrame() {
    if (!isPlaying || isPaused)
        return;
    passedTime += Time::Delta();
    // Without a timeline the duration is 0, so the cutscene completes on its first unpaused frame.
    if (passedTime < Duration())
        return;
    // Holds the clock at the end: with a length of 4, a step from 3.99 to 4.02 is set back to 4.
    passedTime = Duration();
    // Cleared before the callback, so a handler that calls Play again is not undone.
    isPlaying = false;
    if (onComplete)
        onComplete();
}

}
