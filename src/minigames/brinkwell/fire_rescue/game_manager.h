#pragma once

#include "minigames/brinkwell/base/brinkwell_base.h"
#include "minigames/brinkwell/fire_rescue/game_data.h"
#include "minigames/framework/audio/audio_manager.h"
#include "minigames/framework/audio/music_track.h"
#include "minigames/framework/data/settings_data.h"
#include "minigames/framework/util/scene_lookup.h"
#include "minigames/framework/util/state_slot.h"
#include "minigames/host/minigame_data.h"

namespace Dudu {
class AudioPlayer;
class ScreenFlash;
}

namespace Brinkwell::FireRescue {

class Bomb;
class FireRescueCharacterDamageBorder;
class FireRescueGameManager;
class FireRescueHud;
class FireTarget;
class FloorTile;
class GameCamera;
class LocalPlayer;
class RoomSmokeEffects;
class SceneArrowMarker;
class SceneEnvironment;

/// Which start-up menu the active state opens first.
enum class SettingsMenuScreen { DIFFICULTY = 0, LEVEL = 1 };

/// A step of the game's flow: loading a room, playing it, its result.
class FireRescueGameState : public Behaviour {
public:
    virtual void Startup() = 0;
    virtual void Shutdown() = 0;

    LUM_TYPE(FireRescueGameState)
};

/// The two templates that the game makes at run time besides its screens.
class FireRescueTemplateManager : public Behaviour,
                                  public Dudu::SceneLookup<FireRescueTemplateManager> {
public:
    Ref<Template> PlayerTemplate;
    Ref<Template> ExtinguisherTemplate;

    using SceneLookup::Instance;

protected:
    void OnDestroy() override { ForgetInstance(this); }

    LUM_TYPE(FireRescueTemplateManager)
};

/// The fire rescue: the host's hooks, the flow of states, the loaded room, the level's record,
/// music, story scenes, overlays and the options screens. The room's objects report to the states
/// through its events.
class FireRescueGameManager : public BrinkwellMiniGameBaseManager,
                              public Dudu::SceneLookup<FireRescueGameManager> {
public:
    using FloorTileEvent = Event<Ref<FloorTile>>;
    using FireTargetEvent = Event<Ref<FireTarget>>;
    using BombEvent = Event<Ref<Bomb>>;

    static constexpr int TargetFrameRate = 60;
    static constexpr Vector3 Gravity{0, -20, 0};
    static constexpr float ShadowDistance = 40;
    static constexpr int ShadowMapSize = 1024;

    Event<> onPlayerCharacterAdded;
    Event<> onPlayerCharacterRemoved;
    Event<> onPlayerCharacterHealthRemoved;
    FloorTileEvent onFloorTileFireActivated;
    FloorTileEvent onFloorTileFireDeactivated;
    FloorTileEvent onFloorTileActiveChanged;
    FireTargetEvent onFireTargetAdded;
    FireTargetEvent onFireTargetRemoved;
    Event<> onBombDropAreaCollected;
    Event<> onRoomFireIntensify;
    Event<> onDangerCategoryChanged;
    BombEvent onBombExploded;
    Event<> onRoomDoorOpened;
    Event<> onRoomDoorClosed;
    Event<> onLevelCompleteAreaTriggered;
    Event<> onLevelCompleted;

    Ref<Template> ResultPassedMessageTemplate;
    Ref<Template> ResultFailedMessageTemplate;
    Ref<Template> OptionsMenuTemplate;
    Ref<Template> InstructionsScreenTemplate;
    Ref<Template> ObjectivesMessageTemplate;
    Ref<Template> StorySceneTemplate;
    Ref<Template> BlackFaderTemplate;
    Ref<Template> CharacterDamageBorderTemplate;
    Ref<Template> SmokeEffectsTemplate;
    Ref<Template> SceneArrowMarkerTemplate;
    Ref<Template> ScreenFlashTemplate;

    Ref<FireRescueDataAsset> gameData;
    FireRescueLevelData levelData;
    FireRescueSessionData sessionData;
    Ref<FireRescueHud> hud;
    /// Menus, messages and overlays.
    Ref<SceneObject> canvasTransform;
    /// The HUD's container, whose anchors draw in at the highest danger.
    Ref<RectTransform> canvasContainerTransform;
    /// The arrows and panels that hang over the room's objects.
    Ref<SceneObject> canvasOverlayTransform;
    /// The loaded room and the player.
    Ref<SceneObject> environmentTransform;
    Ref<SceneEnvironment> sceneEnvironment;
    Ref<LocalPlayer> localPlayer;
    Ref<GameCamera> gameCamera;
    Ref<FireRescueCharacterDamageBorder> characterDamageBorder;
    Ref<RoomSmokeEffects> roomSmokeEffects;
    /// One layer each.
    LayerMask characterLayerMask;
    LayerMask environmentCollisionLayerMask;
    Ref<AudioClip> menuMusicAudioClip;
    Ref<AudioClip> gameMusic1AudioClip;
    Ref<AudioClip> gameMusic2AudioClip;
    Ref<AudioClip> gameStartMusicAudioClip;
    Ref<AudioClip> gameEndMusicAudioClip;
    /// Every music volume is taken by this.
    float musicVolume = 0.6f;
    Ref<Dudu::AudioPlayer> audioPlayer;
    Ref<SceneObject> audioObject;

    int currentLevel = 0;
    DifficultyOption currentDifficulty = DifficultyOption::NONE;
    Dudu::MusicTrack music;
    bool isPlayingStory = false;
    /// A level is being played; the options' restart is offered only then.
    bool isPlayingGame = false;
    bool isTouchEnabled = false;
    /// Level and difficulty come from the saved record at the start.
    bool isPlayerPrefenceEnabled = true;

    using SceneLookup::Instance;
    using SceneLookup::IsAvailable;

    bool HasLocalPlayer() const { return bool(localPlayer); }

    void SetLevel(int area, int level) override { currentLevel = level; }
    void SetDifficulty(DifficultyOption difficulty) override { currentDifficulty = difficulty; }
    void SetRandomLevel(int area) override;
    void SetLevel(int area) override { SetRandomLevel(area); }
    void SetTutorialLevel() override { currentLevel = 0; }

    void SetInteractionEnabled(bool value) override;

    template <std::derived_from<FireRescueGameState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    Ref<FireRescueGameState> GetCurrentState() const { return m_State.Get(); }

    void StartLoadingEnvironment(Action<> onComplete);
    void StopLoadingEnvironment();
    bool IsLoadingEnvironment() const { return m_LoadEnvironment.IsRunning(); }
    void ClearEnvironment();
    void ClearCanvasOverlays();

    /// The clip that plays already only takes the volume and looping.
    void PlayMusic(Ref<AudioClip> audioClip, float volume = 1, bool looping = true,
                   Action<> onComplete = {});
    void FadeMusicTo(float target, float duration, float startDelay = 0, Action<> onComplete = {});
    void StopMusic();
    void PlayAudio(const std::string& name, float volume = 1, float pitch = 1,
                   Dudu::AudioLayerType layerType = Dudu::AudioLayerType::SFX);

    void PlayStoryScene(const std::string& nodeName, Action<> onComplete = {});

    /// The caller gives it its colour.
    Ref<Dudu::ScreenFlash> PlayScreenFlash(float startDelay, float duration);
    Ref<SceneArrowMarker> AddSceneMarkerArrow(const std::string& id, Ref<SceneObject> target,
                                              Vector3 offset, Vector2 anchorLocalOffset);
    void RemoveSceneMarkerArrow(std::string_view id);
    Ref<FireRescueCharacterDamageBorder> ShowCharacterDamageBorder(float startDelay,
                                                                   Action<> onComplete = {});
    void HideCharacterDamageBorder();
    void RemoveCharacterDamageBorder();
    void ShowSmokeEffects();
    void HideSmokeEffects();
    void RemoveSmokeEffects();
    void SetCanvasContainerAnchorOffset(Vector2 offsetMin, Vector2 offsetMax, bool isAnimated,
                                        float startDelay = 0, float duration = 0.3f);
    void ResetCanvasContainerAnchorOffset();

    void ShowTitleScreen(Action<> onComplete) override;
    void ShowObjectivesMessage(float startDelay, Action<> onClosed);
    void ShowInstructions(float startDelay, Action<> onClosed);
    void ShowOptionsMenu();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void DoLoadGame() override;
    void DoStartGame() override;
    void DoEndGame() override;
    /// A restarted rescue plays at once, so the rescuer takes input as soon as it starts.
    bool TakesInputOnRestart() const override { return true; }

private:
    void ApplyPhysicsAndLighting();
    void IgnoreEnvironmentCollisions();
    void StartWhenLoaded(const Minigames::MinigameInputData&);
    Routine StartGameWhenReady();
    Routine LoadEnvironment(std::string scenePath, Action<> onComplete);

    Dudu::StateSlot<FireRescueGameState> m_State;
    RoutineHandle m_LoadEnvironment;
    Dudu::LightingSettingsData m_DefaultLightingSettings;

    LUM_TYPE(FireRescueGameManager)
};

}
