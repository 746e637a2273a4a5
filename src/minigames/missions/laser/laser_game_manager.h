#pragma once

#include "minigames/framework/data/settings_data.h"
#include "minigames/framework/util/state_slot.h"
#include "minigames/missions/laser/laser_data.h"
#include "minigames/missions/shared/scene_lookup.h"
#include "minigames/missions/shared/vantrix_game_manager.h"

namespace Engine {
class Camera;
class Material;
}

namespace Dudu {
class AudioChannel;
class AudioPlayer;
class FrameRateMonitor;
}

namespace Dudu::MissionLaser {

class DataUploadTerminal;
class ExitDoor;
class Room;

/// One state of the game's manager at a time: loading, playing, then the completion.
class MissionLaserGameState : public Behaviour {
public:
    virtual void Startup() {}
    virtual void Shutdown() {}

private:
    LUM_TYPE(MissionLaserGameState)
};

struct CharacterTemplateItem {
    CharacterType characterType = CharacterType::A7;
    Ref<Template> Template;

    LUM_RECORD(CharacterTemplateItem)
};

struct CharacterBadgeTemplateItem {
    Vantrix::FamilyBranchType branchType = Vantrix::FamilyBranchType::NONE;
    Ref<Template> Template;

    LUM_RECORD(CharacterBadgeTemplateItem)
};

/// The droid models and the family badges that they wear.
class MissionLaserTemplateManager : public Behaviour,
                                    public Vantrix::SceneLookup<MissionLaserTemplateManager> {
public:
    std::vector<CharacterTemplateItem> characterTemplateItems;
    std::vector<CharacterBadgeTemplateItem> badgeTemplateItems;

    /// Throws for a model or branch that it lacks.
    Ref<Template> GetCharacterTemplate(CharacterType type) const;
    Ref<Template> GetBadgeTemplate(Vantrix::FamilyBranchType branch) const;

private:
    LUM_TYPE(MissionLaserTemplateManager)
};

/// The laser-room game: it picks the level that the hub asks for, loads the level's rooms into a
/// chain behind a black cover, plays it through its states, offers the panels, tells the game's
/// stories and goes back to the hub.
class MissionLaserGameManager : public Vantrix::VantrixMiniGameBaseManager,
                                public Vantrix::SceneLookup<MissionLaserGameManager> {
public:
    using Vantrix::SceneLookup<MissionLaserGameManager>::Instance;
    using Vantrix::SceneLookup<MissionLaserGameManager>::IsAvailable;

    Ref<Template> ResultPassedMessageTemplate;
    Ref<Template> ResultFailedMessageTemplate;
    Ref<Template> AlarmEffectTemplate;
    Ref<Template> StopCameraScrollingTriggerTemplate;
    Event<> onLifeLost;
    Event<> onRoomCompleted;
    Event<> onRoomActivated;
    Ref<MissionLaserDataAsset> gameData;
    MissionLaserLevelData levelData;
    MissionLaserAreaData areaData;
    MissionLaserGameSessionData sessionData;
    Ref<AudioPlayer> audioPlayer;
    /// The floor tiles' one material, whose shine the droid's entry and victory change.
    Ref<Material> floorTileMaterial;
    Ref<SceneObject> environmentTransform;
    Ref<Camera> uiCamera;
    /// Where the next room's start goes; as set in the scene, the chain's origin.
    Vector3 roomEndPosition;
    int roomActivatedCount = 0;
    Ref<FrameRateMonitor> frameRateMonitor;
    LightingSettingsData defaultLightingSettings;
    /// Oldest first.
    std::vector<Ref<SceneObject>> roomObjects;
    Ref<SceneObject> lastActiveRoomObject;
    Vector3 roomOriginPosition;
    /// Every power bar of the rooms shares it.
    Ref<Material> LaserPowerBarMaterial;
    bool isTouchEnabled = false;

    using Vantrix::VantrixMiniGameBaseManager::SetLevel;
    void SetRandomLevel(int area) override;
    void SetLevel(int area) override;
    void SetTutorialLevel() override;
    void LoadGame() override;
    void StartGame() override;
    void ReturnToMainMenu() override;

    template <std::derived_from<MissionLaserGameState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    Ref<MissionLaserGameState> GetState() const { return m_State.Get(); }

    // The room chain.
    void LoadAllRooms(Action<> onLoadComplete);
    Routine LoadRoom(std::string sceneName, Action<> onLoadComplete);
    void StopAllRoomLoading();
    void ClearRooms();
    void ActivateNextRoom();
    void ActivateRooms(int count);
    void RemoveFirstRoom();
    bool IsLastRoomActivated() const;
    Ref<Room> CurrentRoom() const;
    Ref<Room> LastActivatedRoom() const;
    Ref<Room> GetRoomFromLast(int offset) const;
    int LoadedRoomCount() const { return int(roomObjects.size()); }
    int RoomCheckpointCount() const;
    std::vector<Ref<ExitDoor>> GetExitDoors() const;
    Ref<DataUploadTerminal> GetDataUploadTerminal() const;

    void SetSpawnPosition(Ref<SceneObject> source);
    Ref<SceneObject> RoomSpawnTransform() const;
    void RoomCompleted();
    void Respawn();
    Ref<AudioChannel> PlayAudio(std::string_view name, float volume, float pitch,
                                bool looping = false);

    void ShowInstructions(float startDelay, Action<> onClosed);
    void ShowObjectivesMessage(float startDelay, Action<> onClosed);
    void ShowOptionsMenu();
    /// The objectives' three texts, best first.
    std::vector<std::string> ObjectiveLabels() const;
    /// The instructions' words, by how the device is played.
    std::string InstructionText() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void LoadNextRoom(std::shared_ptr<int> progress, Action<> onLoadComplete);

    StateSlot<MissionLaserGameState> m_State;
    std::vector<RoutineHandle> m_LoadingRoutines;

    LUM_TYPE(MissionLaserGameManager)
};

}
