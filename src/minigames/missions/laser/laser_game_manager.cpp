/*
 * Runs the laser game from level choice to the return to the hub, with one state component at a
 * time in charge. The level's rooms load one by one, each moved so that its start meets the end of
 * the one before, and wait inactive in roomObjects, oldest first. Activation goes forward along
 * that list from lastActiveRoomObject, while removal takes the earliest room still active, so the
 * active rooms form a window that slides along the chain. The respawn point travels with the
 * window. A level has to be set before LoadGame, which copies the data that the room loading
 * reads.
 */
#include "minigames/missions/laser/laser_game_manager.h"
#include "minigames/framework/menus/options_menu.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/framework/audio/audio_manager.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/data/names.h"
#include "minigames/framework/developer/frame_rate_monitor.h"
#include "minigames/framework/loading/level_scene.h"
#include "minigames/framework/messages/instruction_panels.h"
#include "minigames/framework/messages/prompt_messages.h"
#include "minigames/host/story/story_manager.h"
#include "minigames/missions/hub/vantrix_minigame.h"
#include "minigames/missions/laser/laser_hazards.h"
#include "minigames/missions/laser/laser_hud.h"
#include "minigames/missions/laser/laser_player.h"
#include "minigames/missions/laser/laser_rooms.h"
#include "minigames/missions/laser/laser_states.h"
#include "minigames/missions/shared/mission_levels.h"
#include "minigames/missions/shared/mission_panels.h"

LUM_DESCRIBE(Dudu::MissionLaser::MissionLaserGameState, Engine::Behaviour)
LUM_DESCRIBE_RECORD(Dudu::MissionLaser::CharacterTemplateItem, Fields(characterType, Template))
LUM_DESCRIBE_RECORD(Dudu::MissionLaser::CharacterBadgeTemplateItem, Fields(branchType, Template))
LUM_DESCRIBE(Dudu::MissionLaser::MissionLaserTemplateManager, Engine::Behaviour,
             Fields(characterTemplateItems, badgeTemplateItems))
LUM_DESCRIBE(Dudu::MissionLaser::MissionLaserGameManager, Dudu::Vantrix::VantrixMiniGameBaseManager,
             Fields(ResultPassedMessageTemplate, ResultFailedMessageTemplate, AlarmEffectTemplate,
                    StopCameraScrollingTriggerTemplate, gameData, audioPlayer, floorTileMaterial,
                    environmentTransform, uiCamera, roomEndPosition, frameRateMonitor,
                    LaserPowerBarMaterial),
             Watched(sessionData, roomActivatedCount), Methods(ShowOptionsMenu))

namespace Dudu::MissionLaser {

namespace {

constexpr int TargetFrameRate = 60;
constexpr float ReopenDelay = 0.5f;
// Both the name passed to LoadLevelRoot for a scene's root and the prefix for the loaded rooms,
// which become Room1, Room2 and so on.
constexpr std::string_view RoomRootName = "Room";
constexpr std::string_view ObjectivesInfo =
    "Getting the droid to the access point earns you stars.\nAdvance the droid as far as you can "
    "through the <color=#FFDE00>rooms</color> and avoid the lasers to collect the most stars.";
constexpr std::string_view TouchInstructions =
    "Swipe in any direction to move forwards, backwards, left, or right";
constexpr std::string_view KeyInstructions =
    "Use arrow keys, up, down, left and right to move in that direction";

}

// The list is searched in order, so of two items for the same model the first is used.
Ref<Template> MissionLaserTemplateManager::GetCharacterTemplate(CharacterType type) const {
    const auto found =
        std::ranges::find(characterTemplateItems, type, &CharacterTemplateItem::characterType);
    if (found == characterTemplateItems.end())
        throw std::out_of_range(fmt::format("No droid of the model {}", EnumName(type)));
    return found->Template;
}

Ref<Template>
MissionLaserTemplateManager::GetBadgeTemplate(Vantrix::FamilyBranchType branch) const {
    const auto found =
        std::ranges::find(badgeTemplateItems, branch, &CharacterBadgeTemplateItem::branchType);
    if (found == badgeTemplateItems.end())
        throw std::out_of_range(fmt::format("No droid badge of the branch {}", EnumName(branch)));
    return found->Template;
}

// The lighting is saved here so that OnDestroy can put it back. The scene's roomEndPosition is
// also kept before any room moves it, because ClearRooms needs that value to start a new chain at
// the same place.
void MissionLaserGameManager::OnCreate() {
    isStandalone = false;
    defaultLightingSettings.SaveCurrentLightingSettings();
    Quality::Settings& quality = Quality::GetSettings();
    quality.shadowEdge = Quality::ShadowEdge::Hard;
    quality.shadowDistance = 40;
    // Only a size above 0 is replaced; 0 stays as it is.
    if (quality.shadowMapSize > 0)
        quality.shadowMapSize = 1024;
    isTouchEnabled = Input::IsTouchSupported();
    roomOriginPosition = roomEndPosition;
}

void MissionLaserGameManager::OnStart() {
    Application::SetTargetFrameRate(TargetFrameRate);
    if (AudioManager::IsAvailable())
        AudioManager::ApplyPlayerPreferences();
    // An action that is already set is kept; StartGame is just the default.
    if (!LoadGameAction)
        LoadGameAction = {this, &MissionLaserGameManager::StartGame};
}

void MissionLaserGameManager::OnDestroy() {
    m_State.Remove();
    defaultLightingSettings.ApplySavedLightingSettings();
}

// The choice carries its own area as well as the level, so both are taken from it rather than
// pairing the level with the area asked for.
void MissionLaserGameManager::SetRandomLevel(int area) {
    const Vantrix::LevelChoice choice = Vantrix::MissionLevelSelection::Random(
        *gameData, Vantrix::GameType::MISSION_LASER, area, Vantrix::VantrixPlayerUtil::GetPlayer());
    SetLevel(choice.area, choice.level);
}

void MissionLaserGameManager::SetLevel(int area) {
    const Vantrix::LevelChoice choice = Vantrix::MissionLevelSelection::Next(
        *gameData, Vantrix::GameType::MISSION_LASER, area, Vantrix::VantrixPlayerUtil::GetPlayer());
    SetLevel(choice.area, choice.level);
}

void MissionLaserGameManager::SetTutorialLevel() {
    const Vantrix::LevelChoice choice = Vantrix::MissionLevelSelection::Tutorial(*gameData);
    SetLevel(choice.area, choice.level);
}

// Both records are filled before the state is set, since LoadNextRoom reads its scene names from
// levelData.
void MissionLaserGameManager::LoadGame() {
    areaData = gameData->GetArea(currentArea);
    levelData = gameData->GetLevel(currentArea, currentLevel);
    SetState<MissionLaserLoadGameState>();
}

void MissionLaserGameManager::StartGame() {
    SetState<MissionLaserActiveState>();
}

void MissionLaserGameManager::ReturnToMainMenu() {
    // Every game's return scrolls to the code-breaking game's challenges, which come first.
    ReturnToHub(areaData.name == Vantrix::GameAreaNameConstants::CHALLENGE_AREA,
                Vantrix::GameType::CODE_BREAK);
}

// Loads still running are stopped first, so two chains can't append to roomObjects in turn. Rooms
// that are already there stay; emptying the list is ClearRooms's work. The level needs at least
// one room, as the first lookup throws on an empty list.
void MissionLaserGameManager::LoadAllRooms(Action<> onLoadComplete) {
    StopAllRoomLoading();
    LoadNextRoom(std::make_shared<int>(0), std::move(onLoadComplete));
}

// Starts one load, whose callback starts the next. They can't run side by side, because a room's
// place depends on where the previous one ended. The counter is shared because each callback holds
// its own copy of the pointer and must see the same count.
void MissionLaserGameManager::LoadNextRoom(std::shared_ptr<int> progress, Action<> onLoadComplete) {
    const std::string& sceneName = levelData.rooms.at(size_t(*progress)).sceneName;
    m_LoadingRoutines.push_back(StartRoutine(
        LoadRoom(sceneName, {this, [this, progress, onLoadComplete] {
                                 ++*progress;
                                 std::erase_if(m_LoadingRoutines,
                                               [](const RoutineHandle& each) { return !each; });
                                 // With three rooms the counter reaches 1 and 2, which load the
                                 // rooms at those indices, and then 3, which calls onLoadComplete
                                 // once.
                                 if (*progress != int(levelData.rooms.size()))
                                     LoadNextRoom(progress, onLoadComplete);
                                 else
                                     onLoadComplete();
                             }})));
}

// The scene name is taken by value, so the routine keeps its own copy while it is suspended. If no
// root arrives, the room is skipped but onLoadComplete still runs, so the chain goes on and
// roomObjects ends up shorter than the level's list.
Routine MissionLaserGameManager::LoadRoom(std::string sceneName, Action<> onLoadComplete) {
    const auto load = std::make_shared<LevelSceneLoad>();
    co_await LoadLevelRoot(sceneName, std::string(RoomRootName), environmentTransform,
                           "The laser room", load);
    if (const Ref<SceneObject> roomObject = load->root) {
        const Ref<Room> room = roomObject->GetComponent<Room>();
        for (const Ref<LaserPowerPanelBar>& bar :
             roomObject->GetComponentsInChildren<LaserPowerPanelBar>(Search::WithInactive)) {
            // Bars that already use the shared material are left alone.
            if (bar->renderer && LaserPowerBarMaterial &&
                bar->renderer->GetSharedMaterial() != LaserPowerBarMaterial)
                bar->renderer->SetMaterial(LaserPowerBarMaterial);
        }
        roomObjects.push_back(roomObject);
        roomObject->SetName(fmt::format("{}{}", RoomRootName, roomObjects.size()));
        // The move carries the room's start onto the chain's end, and the new end must be read
        // after it. With the chain ending at z 20 and a start at z 5, the room moves by 15, so an
        // end at z 12 becomes 27 for the next room.
        roomObject->MoveBy(roomEndPosition - room->start->GetPosition());
        roomEndPosition = room->end->GetPosition();
        // The room stays hidden until ActivateNextRoom reaches it; CurrentRoom relies on this to
        // tell rooms in play from waiting ones.
        roomObject->SetActive(false);
    }
    onLoadComplete();
    co_await NextFrame();
}

// A load stopped before its callback doesn't start the next one, so the rest of the chain ends
// with it and its onLoadComplete isn't called.
void MissionLaserGameManager::StopAllRoomLoading() {
    for (RoutineHandle& routine : m_LoadingRoutines)
        routine.Stop();
    m_LoadingRoutines.clear();
}

// Besides destroying the rooms, this resets what the next chain builds on: the position for its
// first room, and the last active room, whose absence makes ActivateNextRoom begin at index 0.
void MissionLaserGameManager::ClearRooms() {
    for (const Ref<SceneObject>& room : roomObjects) {
        if (room)
            Destroy(room);
    }
    roomObjects.clear();
    roomEndPosition = roomOriginPosition;
    lastActiveRoomObject = {};
    roomActivatedCount = 0;
}

// Tells whether the chain's last room has been switched on, not whether the droid has reached it.
// The check for an empty list has to come before back().
bool MissionLaserGameManager::IsLastRoomActivated() const {
    return !roomObjects.empty() && lastActiveRoomObject == roomObjects.back();
}

void MissionLaserGameManager::ActivateNextRoom() {
    if (IsLastRoomActivated() || roomObjects.empty())
        return;
    const auto found = std::ranges::find(roomObjects, lastActiveRoomObject);
    // For rooms A, B and C with B activated last, B is found at index 1 and C is next. When the
    // last active room is unset or no longer in the list, the first room left is taken. The early
    // return above keeps the index within the list.
    const size_t next = found == roomObjects.end() ? 0 : size_t(found - roomObjects.begin()) + 1;
    roomObjects.at(next)->SetActive(true);
    lastActiveRoomObject = roomObjects[next];
    ++roomActivatedCount;
    // Raised last, so listeners already see the new room and count.
    onRoomActivated();
}

// A count beyond the remaining rooms does no harm, as the extra calls return at once.
// onRoomActivated is raised once for each room switched on.
void MissionLaserGameManager::ActivateRooms(int count) {
    for (int index = 0; index < count; ++index)
        ActivateNextRoom();
}

// Removes the earliest active room, and does nothing when none is active. roomActivatedCount isn't
// lowered, so it counts activations rather than rooms now active.
void MissionLaserGameManager::RemoveFirstRoom() {
    if (roomObjects.empty())
        return;
    const Ref<Room> passed = CurrentRoom();
    if (!passed)
        return;
    // Once the passed room is inactive, CurrentRoom returns the following active one. That room
    // takes over the respawn pose, which has to be copied before the passed room is destroyed, so
    // the droid's respawn place stays the same.
    passed->GetObject()->SetActive(false);
    if (const Ref<Room> next = CurrentRoom())
        next->respawn->SetPose(passed->respawn->GetPosition(), passed->respawn->GetRotation());
    std::erase(roomObjects, passed->GetObject());
    Destroy(passed->GetObject());
}

// The first active room in chain order, which is the oldest one not yet removed; later rooms may
// be active too. Empty before the first activation.
Ref<Room> MissionLaserGameManager::CurrentRoom() const {
    for (const Ref<SceneObject>& room : roomObjects) {
        if (room && room->IsActive())
            return room->GetComponent<Room>();
    }
    return {};
}

Ref<Room> MissionLaserGameManager::LastActivatedRoom() const {
    return lastActiveRoomObject ? lastActiveRoomObject->GetComponent<Room>() : Ref<Room>();
}

// Offset 0 is the last room; with five rooms, offset 1 gives index 3. An offset as large as the
// list wraps around to a huge index, so at() throws, as it does for an empty list.
Ref<Room> MissionLaserGameManager::GetRoomFromLast(int offset) const {
    return roomObjects.at(roomObjects.size() - 1 - size_t(offset))->GetComponent<Room>();
}

// Inactive objects are included because rooms that wait for their activation are inactive, and
// their checkpoints must count too.
int MissionLaserGameManager::RoomCheckpointCount() const {
    return int(
        environmentTransform->GetComponentsInChildren<RoomCompleteCheckpoint>(Search::WithInactive)
            .size());
}

std::vector<Ref<ExitDoor>> MissionLaserGameManager::GetExitDoors() const {
    return environmentTransform->GetComponentsInChildren<ExitDoor>(Search::WithInactive);
}

Ref<DataUploadTerminal> MissionLaserGameManager::GetDataUploadTerminal() const {
    return environmentTransform->GetComponentInChildren<DataUploadTerminal>(Search::WithInactive);
}

// Copies the source's pose at this moment, so later moves of the source don't shift the respawn
// point. Without an active room nothing happens.
void MissionLaserGameManager::SetSpawnPosition(Ref<SceneObject> source) {
    if (const Ref<Room> room = CurrentRoom())
        room->respawn->SetPose(source->GetPosition(), source->GetRotation());
}

Ref<SceneObject> MissionLaserGameManager::RoomSpawnTransform() const {
    const Ref<Room> room = CurrentRoom();
    return room ? room->respawn : Ref<SceneObject>();
}

// The count goes up before the HUD and the listeners read it. The scene must hold a
// MissionLaserHud when this is called.
void MissionLaserGameManager::RoomCompleted() {
    const Ref<MissionLaserHud> hud = FindComponent<MissionLaserHud>();
    ++sessionData.currentRoom;
    hud->roomProgress->SetValues(sessionData.currentRoom, sessionData.roomTotal);
    hud->roomProgress->PlayPulse();
    onRoomCompleted();
}

void MissionLaserGameManager::Respawn() {
    if (const Ref<Player> player = FindComponent<Player>())
        player->SetState<PlayerRespawnState>();
}

// Returns an empty reference when there is no audio player, so a caller that keeps the channel has
// to check it.
Ref<AudioChannel> MissionLaserGameManager::PlayAudio(std::string_view name, float volume,
                                                     float pitch, bool looping) {
    if (!audioPlayer)
        return {};
    return audioPlayer->PlayAudio(name, volume, AudioLayerType::SFX, pitch, 0, looping);
}

std::string MissionLaserGameManager::InstructionText() const {
    return std::string(isTouchEnabled ? TouchInstructions : KeyInstructions);
}

void MissionLaserGameManager::ShowInstructions(float startDelay, Action<> onClosed) {
    const auto panel =
        Instantiate<InstructionScreenPanel>(InstructionsScreenTemplate, canvasTransform);
    panel->SetLabel(0, InstructionText());
    panel->onClosed = std::move(onClosed);
    panel->AnimateIn(startDelay);
}

// The first label is fixed, and the others subtract their tier's room offset from the total: with
// 10 rooms and an offset of 2 the text is "8 OR MORE". A tier that the level lacks counts as
// offset 0 and shows the full total.
std::vector<std::string> MissionLaserGameManager::ObjectiveLabels() const {
    const auto tier = [this](size_t index) {
        const auto& tiers = levelData.resultRewards;
        const int offset = index < tiers.size() ? tiers[index].roomOffset : 0;
        return fmt::format("{} OR MORE", sessionData.roomTotal - offset);
    };
    return {"ALL ROOMS", tier(1), tier(2)};
}

void MissionLaserGameManager::ShowObjectivesMessage(float startDelay, Action<> onClosed) {
    Vantrix::ShowMissionObjectives(ObjectivesMessageTemplate, canvasTransform, ObjectiveLabels(),
                                   ObjectivesInfo, startDelay, std::move(onClosed));
}

void MissionLaserGameManager::ShowOptionsMenu() {
    Vantrix::ShowMissionOptionsMenu(this, levelData.HasResultRewards(), ReopenDelay);
}

}
