/*
 * Runs a visit to the fire rescue, from its physics and lighting set-up through loading a room to
 * playing it. OnStart picks the level and listens for the load event; a routine then waits for the
 * room's SceneEnvironment before it calls StartGame. The remaining methods serve the game while it
 * runs: they swap rooms, play music and sounds, and show or remove overlays, effects and menus.
 * What OnCreate saves of the surrounding program's settings, OnDestroy puts back, so a setting
 * newly changed in one must be restored in the other.
 */
#include "minigames/brinkwell/fire_rescue/game_manager.h"
#include "minigames/brinkwell/base/brinkwell_base.h"

#include "engine/base/text.h"
#include "engine/physics3d/physics3d.h"
#include "minigames/brinkwell/fire_rescue/active_game_state.h"
#include "minigames/brinkwell/fire_rescue/danger_status.h"
#include "minigames/brinkwell/fire_rescue/game_camera.h"
#include "minigames/brinkwell/fire_rescue/hud.h"
#include "minigames/brinkwell/fire_rescue/load_state.h"
#include "minigames/brinkwell/fire_rescue/local_player.h"
#include "minigames/brinkwell/fire_rescue/markers.h"
#include "minigames/brinkwell/fire_rescue/scene_environment.h"
#include "minigames/brinkwell/fire_rescue/status_widgets.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/effects/screen_flash.h"
#include "minigames/framework/loading/level_scene.h"
#include "minigames/framework/menus/buttons.h"
#include "minigames/framework/menus/options_menu.h"
#include "minigames/framework/messages/instruction_panels.h"
#include "minigames/framework/messages/objectives_messages.h"
#include "minigames/framework/messages/prompt_messages.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/game_util.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE(Brinkwell::FireRescue::FireRescueGameState, Engine::Behaviour)
LUM_DESCRIBE(Brinkwell::FireRescue::FireRescueTemplateManager, Engine::Behaviour,
             Fields(PlayerTemplate, ExtinguisherTemplate))
LUM_DESCRIBE(Brinkwell::FireRescue::FireRescueGameManager, Brinkwell::BrinkwellMiniGameBaseManager,
             Fields(onPlayerCharacterAdded, onPlayerCharacterRemoved,
                    onPlayerCharacterHealthRemoved, onFloorTileFireActivated,
                    onFloorTileFireDeactivated, onFloorTileActiveChanged, onFireTargetAdded,
                    onFireTargetRemoved, onBombDropAreaCollected, onRoomFireIntensify,
                    onDangerCategoryChanged, onBombExploded, onRoomDoorOpened, onRoomDoorClosed,
                    onLevelCompleteAreaTriggered, onLevelCompleted, ResultPassedMessageTemplate,
                    ResultFailedMessageTemplate, OptionsMenuTemplate, InstructionsScreenTemplate,
                    ObjectivesMessageTemplate, StorySceneTemplate, BlackFaderTemplate,
                    CharacterDamageBorderTemplate, SmokeEffectsTemplate, SceneArrowMarkerTemplate,
                    ScreenFlashTemplate, gameData, hud, canvasTransform, canvasContainerTransform,
                    canvasOverlayTransform, environmentTransform, gameCamera, characterLayerMask,
                    environmentCollisionLayerMask, menuMusicAudioClip, gameMusic1AudioClip,
                    gameMusic2AudioClip, gameStartMusicAudioClip, gameEndMusicAudioClip,
                    musicVolume, audioPlayer, audioObject, currentLevel, currentDifficulty,
                    isPlayerPrefenceEnabled),
             Watched(levelData, sessionData, sceneEnvironment, localPlayer, characterDamageBorder,
                     roomSmokeEffects, isPlayingStory, isPlayingGame, isTouchEnabled),
             Methods(ShowOptionsMenu))

namespace Brinkwell::FireRescue {

using namespace Dudu;

namespace {

constexpr char QuitAccept[] = "QUIT";
// The id by which a running anchor blend is found again, so that a new call can remove it first.
constexpr char AnchorMotionId[] = "anchorOffset";
constexpr float MenuReopenDelay = 0.5f;
constexpr float TitleScreenDelay = 0.5f;
constexpr float DimmedAlpha = 0.5f;
constexpr float SmokeOutSeconds = 0.3f;
constexpr float BorderOutDelay = 0.2f;
constexpr char TouchInstructions[] = "Press and drag in a direction to move";
constexpr char KeyInstructions[] = "Use the arrow keys to move";

}

void FireRescueGameManager::OnCreate() {
    BrinkwellMiniGameBaseManager::OnCreate();
    Application::SetTargetFrameRate(TargetFrameRate);
    // Decides which instruction text ShowInstructions puts on its panel.
    isTouchEnabled = Input::IsTouchSupported();
    ApplyPhysicsAndLighting();
    // Unless this is set again before OnStart, the manager does not load the game itself but waits
    // for OnGameLoad.
    isStandalone = false;
}

void FireRescueGameManager::ApplyPhysicsAndLighting() {
    // Saved before the first change below, because OnDestroy applies these values again; saved any
    // later, they would already be the game's own.
    m_DefaultLightingSettings.SaveCurrentLightingSettings();
    // The whole of the physics settings, the stepping and the layers with them, so that the
    // island gets its own physics back.
    SavePhysicsSettings();
    // Starts from layers that all collide, so pairs switched off before the visit have no effect
    // here. It must come before IgnoreEnvironmentCollisions, whose exceptions it would otherwise
    // wipe out.
    PhysicsSettingData::SetAllCollisonEnabled();
    Quality::Settings& quality = Quality::GetSettings();
    quality.shadowEdge = Quality::ShadowEdge::Hard;
    quality.shadowDistance = ShadowDistance;
    // A size of zero or less is left as it is; only a size already set is replaced.
    if (quality.shadowMapSize > 0)
        quality.shadowMapSize = ShadowMapSize;
    IgnoreEnvironmentCollisions();
    PhysicsSettings& physics = Physics3D::Settings();
    // From here on the physics advances only when a script steps it, until OnDestroy hands the
    // stepping back.
    physics.steppedByScript = true;
    physics.gravity = Gravity;
}

// The environment's own colliders stop the character and nothing else.
void FireRescueGameManager::IgnoreEnvironmentCollisions() {
    Dudu::PhysicsSettingData::CollideOnlyWith(environmentCollisionLayerMask, characterLayerMask);
}

void FireRescueGameManager::OnStart() {
    AudioManager::ApplyPlayerPreferences();
    // Runs before the selection is read, so that the level and difficulty below come from the
    // repaired record.
    FireRescueUtils::InvalidatePlayer(*gameData);
    if (isPlayerPrefenceEnabled) {
        const FireRescuePlayerData player = FireRescueUtils::GetPlayer();
        // Keeps the selection from pointing past the last playable level: a selected 9 with a
        // highest playable level of 7 gives 7.
        currentLevel = std::min(player.selectedLevelId, gameData->GetMaxLevel());
        currentDifficulty = player.selectedDifficulty;
    }
    // Emptied first so that StartWhenLoaded is the only listener, and filled before LoadGame so
    // that an event raised during the load is not missed.
    OnGameLoad.RemoveAll();
    OnGameLoad.Add(this, &FireRescueGameManager::StartWhenLoaded);
    if (isStandalone)
        LoadGame(Minigames::MinigameInputData());
}

void FireRescueGameManager::StartWhenLoaded(const Minigames::MinigameInputData&) {
    // Stops listening, so that a later load event does not start a second waiting routine.
    OnGameLoad.RemoveAll();
    StartRoutine(StartGameWhenReady());
}

Routine FireRescueGameManager::StartGameWhenReady() {
    // LoadEnvironment sets sceneEnvironment, which may happen after the load event. Looks once a
    // frame with no time limit, and goes straight on when the room is already there.
    while (!sceneEnvironment)
        co_await NextFrame();
    StartGame();
}

void FireRescueGameManager::OnDestroy() {
    ForgetInstance(this);
    Physics3D::Settings().steppedByScript = false;
    m_DefaultLightingSettings.ApplySavedLightingSettings();
    // Comes after the line that clears steppedByScript, so the stepping that stays is the one
    // saved on creation and not simply off.
    RestorePhysicsSettings();
    // The base is taken down last, the reverse of OnCreate, where it is set up first.
    BrinkwellMiniGameBaseManager::OnDestroy();
}

// The argument is not used. The picker gets the whole level list and the current id.
void FireRescueGameManager::SetRandomLevel(int) {
    currentLevel = RandomUtil::GetRandomId(gameData->levels, currentLevel);
}

void FireRescueGameManager::DoLoadGame() {
    // Set before the state changes, because StartLoadingEnvironment builds the room's path from
    // it.
    levelData = gameData->GetLevel(currentLevel);
    SetState<FireRescueLoadGameState>();
}

void FireRescueGameManager::DoStartGame() {
    SetState<FireRescueActiveGameState>();
}

void FireRescueGameManager::DoEndGame() {
    RaiseGameEnd();
}

// With no character present the call is dropped and not remembered, so a character that appears
// later does not pick the value up from here.
void FireRescueGameManager::SetInteractionEnabled(bool value) {
    if (localPlayer)
        localPlayer->SetInteractionEnabled(value);
}

void FireRescueGameManager::StartLoadingEnvironment(Action<> onComplete) {
    // A load still under way would otherwise add its room beside the new one.
    StopLoadingEnvironment();
    for (const Ref<SceneObject>& child : environmentTransform->GetChildren())
        Destroy(child);
    m_LoadEnvironment =
        StartRoutine(LoadEnvironment(gameData->GetScenePath(levelData), {this, [this, onComplete] {
                                                                             // The handle is cleared before the callback runs.
                                                                             // The other way round, a callback that starts
                                                                             // another load would have its new handle wiped, and
                                                                             // StopLoadingEnvironment could no longer stop that
                                                                             // load.
                                                                             m_LoadEnvironment = {};
                                                                             if (onComplete)
                                                                                 onComplete();
                                                                         }}));
}

// A load stopped here does not reach its onComplete, so a caller must not wait for it after this.
void FireRescueGameManager::StopLoadingEnvironment() {
    m_LoadEnvironment.Stop();
    m_LoadEnvironment = {};
}

Routine FireRescueGameManager::LoadEnvironment(std::string scenePath, Action<> onComplete) {
    // Shared with the nested load, so that the result stays alive across the suspension whichever
    // of the two lets go of it first.
    const auto loaded = std::make_shared<LevelSceneLoad>();
    // The room's own camera and light are dropped with the emptied scene: the game's stay.
    loaded->requiredRoots = {SceneObjectName::MAIN_CAMERA, SceneObjectName::DIRECTIONAL_LIGHT};
    co_await LoadLevelRoot(std::move(scenePath), SceneObjectName::ENVIRONMENT, environmentTransform,
                           "The fire rescue's room", loaded);
    // Without a root, onComplete is not called and sceneEnvironment is not touched.
    if (!loaded->root)
        co_return;
    // The room is off while its environment is looked up, so sceneEnvironment is already set when
    // the room is switched on again, and behaviours that run at that moment can find it through
    // the manager.
    loaded->root->SetActive(false);
    sceneEnvironment = loaded->root->GetComponent<SceneEnvironment>();
    loaded->root->SetActive(true);
    if (onComplete)
        onComplete();
}

void FireRescueGameManager::ClearEnvironment() {
    // Uses DestroyNow where StartLoadingEnvironment uses Destroy, so that the room is gone by the
    // time this returns.
    for (const Ref<SceneObject>& child : environmentTransform->GetChildren())
        DestroyNow(child);
}

void FireRescueGameManager::ClearCanvasOverlays() {
    if (!canvasOverlayTransform)
        return;
    for (const Ref<SceneObject>& child : canvasOverlayTransform->GetChildren())
        DestroyNow(child);
}

void FireRescueGameManager::PlayMusic(Ref<AudioClip> audioClip, float volume, bool looping,
                                      Action<> onComplete) {
    // A request for the clip that the channel already holds changes only volume and looping, so
    // the music does not start over. The onComplete of such a call is not taken on.
    if (music.channel && music.GetClip() == audioClip) {
        music.channel->SetVolume(musicVolume * volume);
        music.channel->SetLooping(looping);
        return;
    }
    // The volume is a share of musicVolume: 0.5 with a musicVolume of 0.4 plays at 0.2.
    music.Play(audioObject, audioClip, musicVolume * volume, looping, true, std::move(onComplete));
}

// A fade takes over from one under way, and goes with the clip that it fades.
void FireRescueGameManager::FadeMusicTo(float target, float duration, float startDelay,
                                        Action<> onComplete) {
    // The target is a share as well, so a fade to 1 ends at musicVolume and not at full loudness.
    music.FadeTo(*this, musicVolume * target, {duration, Quadratic::easeOut, startDelay},
                 std::move(onComplete));
}

void FireRescueGameManager::StopMusic() {
    music.Stop();
}

void FireRescueGameManager::PlayAudio(const std::string& name, float volume, float pitch,
                                      AudioLayerType layerType) {
    // The audio player takes the layer before the pitch, the reverse of this method's own order.
    if (audioPlayer)
        audioPlayer->PlayAudio(name, volume, layerType, pitch);
}

void FireRescueGameManager::PlayStoryScene(const std::string& nodeName, Action<> onComplete) {
    PlayBrandStoryScene(StorySceneTemplate, nodeName, isPlayingStory, std::move(onComplete));
}

Ref<ScreenFlash> FireRescueGameManager::PlayScreenFlash(float startDelay, float duration) {
    const auto flash = Instantiate<ScreenFlash>(ScreenFlashTemplate, canvasTransform);
    flash->startDelay = startDelay;
    flash->duration = duration;
    return flash;
}

Ref<SceneArrowMarker> FireRescueGameManager::AddSceneMarkerArrow(const std::string& id,
                                                                 Ref<SceneObject> target,
                                                                 Vector3 offset,
                                                                 Vector2 anchorLocalOffset) {
    // Placed on the overlay canvas, where RemoveSceneMarkerArrow searches for it by id and
    // ClearCanvasOverlays clears it away with everything else.
    const auto marker =
        Instantiate<SceneArrowMarker>(SceneArrowMarkerTemplate, canvasOverlayTransform);
    marker->id = id;
    marker->targetTransform = target;
    marker->targetOffset = offset;
    marker->anchorLocalOffset = anchorLocalOffset;
    return marker;
}

void FireRescueGameManager::RemoveSceneMarkerArrow(std::string_view id) {
    if (!canvasOverlayTransform)
        return;
    // Inactive markers are searched too, so a hidden arrow goes as well. The loop does not stop at
    // the first match: arrows that share an id are removed together.
    for (const Ref<SceneArrowMarker>& marker :
         canvasOverlayTransform->GetComponentsInChildren<SceneArrowMarker>(Search::WithInactive)) {
        if (marker->id == id)
            Destroy(marker->GetObject());
    }
}

Ref<FireRescueCharacterDamageBorder>
FireRescueGameManager::ShowCharacterDamageBorder(float startDelay, Action<> onComplete) {
    // The field holds one border, and a new one takes its place without removing the last, so hide
    // or remove that one before showing another.
    characterDamageBorder = Instantiate<FireRescueCharacterDamageBorder>(
        CharacterDamageBorderTemplate, canvasTransform);
    characterDamageBorder->AnimateIn(startDelay, std::move(onComplete));
    return characterDamageBorder;
}

void FireRescueGameManager::HideCharacterDamageBorder() {
    // The field is emptied before the border fades, so a second call finds nothing to do, and a
    // border shown during the fade is not affected by it.
    if (const Ref<FireRescueCharacterDamageBorder> border =
            std::exchange(characterDamageBorder, {}))
        border->AnimateOut(BorderOutDelay);
}

// Takes the border away without a fade. It goes by the field, so a border that
// HideCharacterDamageBorder is already fading out is not reached from here.
void FireRescueGameManager::RemoveCharacterDamageBorder() {
    if (const Ref<FireRescueCharacterDamageBorder> border =
            std::exchange(characterDamageBorder, {}))
        Destroy(border->GetObject());
}

void FireRescueGameManager::ShowSmokeEffects() {
    // The smoke is made under the camera's object so that it moves with the view; without a camera
    // it gets an empty parent.
    const Ref<SceneObject> camera = gameCamera ? gameCamera->GetObject() : Ref<SceneObject>();
    roomSmokeEffects = Instantiate<RoomSmokeEffects>(SmokeEffectsTemplate, camera);
}

void FireRescueGameManager::HideSmokeEffects() {
    if (const Ref<RoomSmokeEffects> smoke = std::exchange(roomSmokeEffects, {})) {
        // The field no longer holds the smoke, so RemoveSmokeEffects cannot reach it; the effect
        // has to destroy itself once it has run out.
        smoke->destroyOnDone = true;
        smoke->TransitionEmissionRateTo(0, 0, SmokeOutSeconds);
    }
}

void FireRescueGameManager::RemoveSmokeEffects() {
    if (const Ref<RoomSmokeEffects> smoke = std::exchange(roomSmokeEffects, {}))
        Destroy(smoke->GetObject());
}

void FireRescueGameManager::SetCanvasContainerAnchorOffset(Vector2 offsetMin, Vector2 offsetMax,
                                                           bool isAnimated, float startDelay,
                                                           float duration) {
    // Done before either early return: a blend still running would go on to overwrite anchors that
    // are set at once.
    ComponentExtensions::RemoveMotionBehavioursById(this, AnchorMotionId);
    if (!canvasContainerTransform)
        return;
    if (!isAnimated) {
        canvasContainerTransform->SetAnchors(offsetMin, offsetMax);
        return;
    }
    // Read from where the container stands at the call, so a blend that replaces a half-finished
    // one goes on from there without a jump.
    const Vector2 fromMin = canvasContainerTransform->GetAnchorMin();
    const Vector2 fromMax = canvasContainerTransform->GetAnchorMax();
    auto blend = MakeMotion<NumberMotion>({duration, Quadratic::easeOut, startDelay}, 0.0f, 1.0f);
    // One number drives both corners: at a share of 0.5, a lower anchor on its way from (0, 0) to
    // (0.1, 0.2) stands at (0.05, 0.1).
    blend->onApply.Add(this, [this, fromMin, fromMax, offsetMin, offsetMax](float value) {
        const float share = Math::Clamp01(value);
        // Tested again at each step, because the container may be destroyed while the blend runs.
        if (canvasContainerTransform)
            canvasContainerTransform->SetAnchors(Vector2::Lerp(fromMin, offsetMin, share),
                                                 Vector2::Lerp(fromMax, offsetMax, share));
    });
    ComponentExtensions::AddMotionBehaviour(this, blend, AnchorMotionId);
}

void FireRescueGameManager::ResetCanvasContainerAnchorOffset() {
    // A running blend has to go first, or its next step would pull the anchors away from the full
    // stretch set below.
    ComponentExtensions::RemoveMotionBehavioursById(this, AnchorMotionId);
    if (canvasContainerTransform)
        canvasContainerTransform->SetAnchors({0, 0}, {1, 1});
}

void FireRescueGameManager::ShowTitleScreen(Action<> onComplete) {
    // The character ignores the player from this call on, the title's delay included. Interaction
    // returns before onComplete runs, so that callback may switch it off again and have the last
    // word.
    SetInteractionEnabled(false);
    hud->ShowTitleScreen(TitleScreenDelay, {this, [this, onComplete] {
                                                SetInteractionEnabled(true);
                                                if (onComplete)
                                                    onComplete();
                                            }});
}

void FireRescueGameManager::ShowObjectivesMessage(float startDelay, Action<> onClosed) {
    ShowObjectivesRequirementMessage(this, std::nullopt, SharedStrings::OBJECTIVES_INFO, startDelay,
                                     std::move(onClosed));
}

void FireRescueGameManager::ShowInstructions(float startDelay, Action<> onClosed) {
    // The label is set on the panel as soon as it is returned, without waiting for startDelay.
    ShowInstructionScreen(this, startDelay, {}, std::move(onClosed))
        ->SetLabel(0, isTouchEnabled ? TouchInstructions : KeyInstructions);
}

void FireRescueGameManager::ShowOptionsMenu() {
    // The callback lets the menu open the instructions with a delay and a closing action of its
    // own choosing.
    const auto menu = ShowBrandOptionsMenu(this, DimmedAlpha, MenuReopenDelay,
                                           [this](float startDelay, Action<> onClosed) {
                                               ShowInstructions(startDelay, std::move(onClosed));
                                           });
    // Outside a running game there is no level to restart, so the button is shown as disabled.
    if (!isPlayingGame)
        OptionsMenu::ShowDisabled(menu->restartLevelButton);
    // The level selection opens only when the menu has finished animating out, so the two are not
    // on screen together.
    menu->onLevelSelectPress = {
        this, [this, menu] { menu->AnimateOut({this, &FireRescueGameManager::ShowLevelSelect}); }};
    // Quitting asks first, and the menu is not animated out here, so it is still there behind the
    // question.
    menu->onQuitPress = {this, [this] { AskToQuitGame(this, QuitAccept); }};
}

}
