/*
 * Adds one option to the developer menu for each level in the game data, and handles the presses
 * that inspect or change a running ride. The handlers reach the ride through the game manager's
 * instance, and most of them do nothing when there is none. The camera and limb line toggles
 * finish by destroying the menu's own object, while the music and record presses leave it open.
 * The two hub record presses meet in ShowHubRecord, which prints whatever record the manager then
 * holds in memory.
 */
#include "minigames/escape_ride/developer_menu.h"

#include "engine/ui/text/text.h"

#include "minigames/escape_ride/character_pose.h"
#include "minigames/escape_ride/game_camera.h"
#include "minigames/escape_ride/game_manager.h"
#include "minigames/escape_ride/motorbike.h"
#include "minigames/escape_ride/player.h"
#include "minigames/framework/audio/audio_manager.h"
#include "minigames/framework/menus/buttons.h"

LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontConfigMenu, Dudu::MinigameConfigMenu,
             Fields(hubRecordTextField),
             Methods(OnEventResetPlayerDataPress, OnEventToggleTestCameraPress,
                     OnEventToggleLimbLinesPress, OnEventToggleMenuMusicPress,
                     OnEventKeepHubRecordPress, OnEventReadHubRecordPress))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontTestHud, Dudu::MinigameTestHud)

namespace Dudu::Gorvane::EscapeQuelmont {

void EscapeQuelmontConfigMenu::OnCreate() {
    const Ref<EscapeQuelmontGameManager> manager = EscapeQuelmontGameManager::Instance();
    if (!manager || !manager->gameData || !ConfigOptionTemplate)
        return;
    for (const EscapeQuelmontLevelData& level : manager->gameData->levels) {
        // The id is copied into the callback, because `level` is only a reference inside this loop
        // and the press comes long after it.
        AddOption(level.name, {this, [this, id = level.id] { Choose(id); }});
    }
}

void EscapeQuelmontConfigMenu::Choose(int levelId) {
    const Ref<EscapeQuelmontGameManager> manager = EscapeQuelmontGameManager::Instance();
    if (!manager)
        return;
    // The level must be set first: PlayChosenLevel is handed the manager but no level id, so the
    // choice reaches it only through the manager.
    manager->SetLevel(0, levelId);
    // The manager's own load leaves the load event to the load state, once the track stands.
    PlayChosenLevel(manager, GAME_SETTINGS_MENU, ChosenLevelStart::FirstLoadCall,
                    Minigames::MinigameInputData(std::string()));
}

// Both saved records are cleared before InvalidatePlayer is handed the manager's game data.
// Without a manager the records are still cleared.
void EscapeQuelmontConfigMenu::OnEventResetPlayerDataPress() {
    GorvaneUtil::ClearPlayer();
    EscapeQuelmontUtils::ClearPlayer();
    if (const Ref<EscapeQuelmontGameManager> manager = EscapeQuelmontGameManager::Instance())
        EscapeQuelmontUtils::InvalidatePlayer(*manager->gameData);
}

void EscapeQuelmontConfigMenu::OnEventToggleTestCameraPress() {
    const Ref<GameCamera> camera = FindComponent<GameCamera>();
    if (!camera || !EscapeQuelmontGameManager::HasLocalPlayer())
        return;
    // The component's presence is the toggle's only state: if the camera carries a test camera it
    // is removed, otherwise one is added, provided the local player has a bike.
    if (const Ref<TestGameCamera> test = camera->GetComponent<TestGameCamera>()) {
        Destroy(test);
    } else if (const Ref<Motorbike> bike =
                   EscapeQuelmontGameManager::Instance()->localPlayer->vehicle) {
        const Ref<TestGameCamera> added = camera->AddComponent<TestGameCamera>();
        // A bike without a camera target is followed by its own object.
        added->target = bike->cameraTarget ? bike->cameraTarget : bike->GetObject();
        added->offset = TestCameraOffset;
    }
    Destroy(GetObject());
}

void EscapeQuelmontConfigMenu::OnEventToggleLimbLinesPress() {
    // Limbs on inactive objects are included, so they already carry the setting when they become
    // active.
    const std::vector<Ref<CharacterLimbConstraint>> limbs =
        FindComponents<CharacterLimbConstraint>(Search::WithInactive);
    // The first limb decides for all, so a mixed set ends up alike: with the first off and the
    // rest on, one press turns every limb on.
    const bool show = !limbs.empty() && !limbs.front()->showGizmos;
    for (const Ref<CharacterLimbConstraint>& limb : limbs)
        limb->showGizmos = show;
    Destroy(GetObject());
}

void EscapeQuelmontConfigMenu::OnEventToggleMenuMusicPress() {
    const Ref<EscapeQuelmontGameManager> manager = EscapeQuelmontGameManager::Instance();
    if (!manager)
        return;
    // A channel on the manager counts as music playing, whoever started it, so this press then
    // stops it.
    if (manager->musicAudioChannel) {
        manager->StopMusic();
        return;
    }
    if (!AudioManager::IsAvailable() || !manager->menuMusicAudioClip)
        return;
    // The channel is kept on the manager rather than on the menu, so the next press finds it even
    // from a newly opened menu.
    manager->musicAudioChannel = AudioManager::Instance()->PlayAudioOn(
        manager->audioObject, manager->menuMusicAudioClip, manager->musicVolume,
        AudioLayerType::MUSIC, 1, 0, true, false);
}

void EscapeQuelmontConfigMenu::OnEventKeepHubRecordPress() {
    const Ref<EscapeQuelmontGameManager> manager = EscapeQuelmontGameManager::Instance();
    if (!manager)
        return;
    // GetPlayerData gives access to the manager's own record, so this replaces all of it in
    // memory. It has to come before SavePlayerData, which takes no record of its own.
    manager->GetPlayerData() = EscapeQuelmontUtils::GetPlayer();
    manager->SavePlayerData();
    ShowHubRecord();
}

void EscapeQuelmontConfigMenu::OnEventReadHubRecordPress() {
    const Ref<EscapeQuelmontGameManager> manager = EscapeQuelmontGameManager::Instance();
    if (!manager)
        return;
    manager->ReadPlayerData();
    // Loaded now, so it is shown at once.
    manager->ListenToPlayerDataLoad({this, &EscapeQuelmontConfigMenu::ShowHubRecord});
}

// Reads the manager's record in memory, not the saved one, so it shows what the last keep or read
// left there.
void EscapeQuelmontConfigMenu::ShowHubRecord() {
    const Ref<EscapeQuelmontGameManager> manager = EscapeQuelmontGameManager::Instance();
    if (!manager || !hubRecordTextField)
        return;
    const EscapeQuelmontPlayerGameData& record = manager->GetPlayerData();
    hubRecordTextField->SetText(
        fmt::format("Hub record: rider {}, level {}, {} results, {} tap restarts",
                    EnumName(record.preferredCharacter), record.selectedLevelId,
                    record.levelResults.size(), record.tapToReplayInteractionCount));
}

}
