#pragma once

#include "minigames/brinkwell/fire_rescue/game_manager.h"
#include "minigames/framework/pauseable.h"

namespace Brinkwell::FireRescue {

class Pickup;
class RoomDoor;
class SceneDangerStatusManager;

/// A level being played: set up from its room, the start-up menus, the start, the world's reports
/// through the manager's events, the room's doors opening once every barrel is safe and every fire
/// is out, and the end by an explosion, an empty health or the exit. The tutorial plays here too,
/// led by its story.
class FireRescueActiveGameState : public FireRescueGameState, public Dudu::IPauseable {
public:
    static constexpr float MenuMusicVolume = 1;
    static constexpr float QuietMusicVolume = 0.5f;
    static constexpr float TutorialMusicFadeSeconds = 3;
    static constexpr float MusicFadeSeconds = 1;
    static constexpr float HowToPlayDelay = 0.2f;
    static constexpr float GameStartMessageDelay = 1;
    static constexpr float GameMusicVolume = 0.7f;
    static constexpr float HudInDelay = 0.5f;
    static constexpr float TouchHelpDelay = 0.5f;
    static constexpr float ExplosionCameraSeconds = 0.4f;
    static constexpr float ExplosionFailDelay = 2;
    static constexpr float HealthLowAmount = 0.2f;
    static constexpr float HealthLowCooldown = 20;
    static constexpr float ExitRoomWarningDelay = 2;
    static constexpr float ExitRoomWarningAgainDelay = 2.5f;
    static constexpr float DangerWarningDelay = 0.5f;
    static constexpr float WidgetOutSeconds = 0.3f;
    static constexpr float IgnitionBarOutDelay = 0.1f;
    static constexpr float DoorCameraSeconds = 0.3f;
    static constexpr float DoorOpenDelay = 1;
    static constexpr float DoorsOpenMusicVolume = 1.2f;
    static constexpr float DoorsShutMusicVolume = 0.6f;
    static constexpr float CameraBackDelay = 0.5f;
    static constexpr float GetToExitDelay = 2;
    /// How far the HUD draws in from every edge at the highest danger, in canvas units.
    static constexpr float DangerInset = 90;
    static constexpr float DangerInsetSeconds = 0.3f;

    SettingsMenuScreen defaultScreen = SettingsMenuScreen::DIFFICULTY;
    Ref<FireRescueGameManager> gameManager;
    Ref<FireRescueHud> hud;
    FireRescueLevelData levelData;
    Ref<SceneDangerStatusManager> dangerStatusManager;

    void Startup() override;
    void Shutdown() override;
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

    /// Loads the level that the manager holds again, then sets it up and starts it.
    void LoadGame();

    void OnMaxDangerCategoryStarted();
    void OnMaxDangerCategoryEnded();
    void OnBombExploded(Ref<Bomb> bomb);
    void OnRoomFireIntensifyChanged();
    void OnBombDropAreaCollected();
    void OnPlayerCharacterHealthChanged();
    void OnPlayerCharacterHealthRemoved();
    void OnPlayerCharacterPickupChanged(Ref<Pickup> pickup);
    void OnPlayerCharacterPickupRemoved();
    void OnTutorialLevelCompleted();

    /// The room door nearest to a point; none when the room has none.
    static Ref<RoomDoor> NearestDoor(const std::vector<Ref<RoomDoor>>& doors, Vector3 position);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    bool IsTutorial() const { return levelData.isTutorial; }
    void ShowStartupSettingsMenu();
    void ShowDifficultySelectMenu();
    void ShowLevelSelectMenu();
    void OnLevelChosen();
    void LoadGameAtFrameEnd();
    void OnEnvironmentLoaded();
    void SetupLevel();
    void GameStarted();
    void CreatePlayer();
    void StartDangerStatusManager();
    void StartTutorial();
    void StartLevel();
    void OnHowToPlayClosed();
    void OnGameStartMessageClosed();
    void AddListeners();
    void RemoveManagerListeners();
    /// The danger manager, the fire arrows, the HUD's contents and every listener of the game's
    /// events go.
    void StopPlay();
    void OnLevelCompleteAreaEntered();
    void FailAfterExplosion();
    void OpenRoomDoorsWhenFiresOut(Ref<FloorTile> tile);
    void OpenRoomDoors();
    void OnCameraAtDoor();
    void OnCameraBack();
    void OnRoomFireIntensifiedWhileOpen();
    void OnTutorialDoorsClosed();
    void StartLevelZero();

    Vector3 m_CameraPlace;

    LUM_TYPE(FireRescueActiveGameState)
};

}
