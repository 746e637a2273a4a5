#include "minigames/dragon/race/game_manager.h"

#include "core/singletons/component_singleton.h"
#include "engine/audio/audio_clip.h"
#include "minigames/dragon/race/game_camera.h"
#include "minigames/dragon/race/hud.h"
#include "minigames/dragon/race/track.h"
#include "minigames/framework/developer/frame_rate_monitor.h"
#include "minigames/framework/util/random_util.h"
#include "world/tutorial/tutorial_flags.h"

LUM_DESCRIBE(DragonRacing::RaceGameState, Engine::Behaviour)
LUM_DESCRIBE(DragonRacing::DragonRacingGameManager, Skarnel::SkarnelMiniGameBaseManager,
             Fields(onMapLoaded, ResultMessageTemplate, ConfirmMessageTemplate, TrackTemplate,
                    LoadNextTrackTemplate, UnloadLastTrackTemplate, gameData, currentLevel,
                    currentDifficulty, environmentTransform, optionsMenuTransform, gameCamera, hud,
                    sceneContainer, menuMusicAudioClip, raceStartMusicAudioClip, gameMusicAudioClip,
                    frameRateMonitor, settingOptions, isPlayerPrefenceEnabled),
             Watched(isLevelSelected, isPlayingLevel, isTouchEnabled))

namespace DragonRacing {
namespace {

Ref<DragonRacingGameManager> s_Instance;

}

void RaceGameState::OnCreate() {
    gameManager = GetComponent<DragonRacingGameManager>();
}

Ref<DragonRacingGameManager> DragonRacingGameManager::Instance() {
    if (!s_Instance)
        s_Instance = FindComponent<DragonRacingGameManager>(Search::WithInactive);
    return s_Instance;
}

void DragonRacingGameManager::OnCreate() {
    // The race's object goes with its scene, but the hub must still find it as its game.
    Core::Detail::RegisterSingleton(m_Instance, *this, Minigames::MiniGameBase::StaticType(),
                                    "ComponentSingletonPersistent");
    isStandalone = false;
    isTouchEnabled = Input::IsTouchSupported();
    if (World::TutorialFlags::TutorialActive) {
        isPlayerPrefenceEnabled = false;
        SetDemoLevel();
    }
    for (const Ref<Camera>& camera : FindComponents<Camera>(Search::WithInactive))
        cameraDictionary[camera->GetObject()->GetName()] = camera;
}

void DragonRacingGameManager::OnDestroy() {
    if (s_Instance == this)
        s_Instance = {};
}

void DragonRacingGameManager::SetLevel(int, int level) {
    currentLevel = level;
    InvalidateLevel();
}

void DragonRacingGameManager::SetRandomLevel(int) {
    std::vector<int> ids;
    for (const DragonRacingLevelData& level : gameData->levels)
        ids.push_back(level.id);
    SetLevel(0, Dudu::RandomUtil::GetValue(ids));
}

void DragonRacingGameManager::SetLevel(int) {
    SetLevel(0, gameData->GetMinLevel(currentDifficulty));
}

void DragonRacingGameManager::SetTutorialLevel() {
    SetLevel(0, gameData->GetTutorialLevel(currentDifficulty));
}

void DragonRacingGameManager::SetDemoLevel() {
    SetLevel(0, gameData->GetDemoLevel());
}

void DragonRacingGameManager::SetInteractionEnabled(bool value) {
    if (const Ref<class LocalPlayer> local = LocalPlayer())
        local->SetInteractionEnabled(value);
}

Ref<LocalPlayer> DragonRacingGameManager::LocalPlayer() const {
    return FindComponent<class LocalPlayer>(Search::WithInactive);
}

void DragonRacingGameManager::InvalidateLevel() {
    levelData = gameData->GetLevel(currentLevel);
    if (IsDemoLevel()) {
        ResetPlayerTutorialProgress();
        settingOptions = 0;
    } else {
        AddSettingOption(LEVEL_SELECT_MENU);
    }
}

void DragonRacingGameManager::ResetPlayerTutorialProgress() {
    Skarnel::SkarnelGamePlayerData record = BrandUtil::GetPlayer();
    record.RemoveTutorialComplete(int(GameType::RACING));
    record.RemoveStoryPlayed({BrandUtil::StoryKey(StoryNames::HIT_OBSTACLE),
                              BrandUtil::StoryKey(StoryNames::TUTORIAL),
                              BrandUtil::StoryKey(StoryNames::FINISHED_DEMO_LEVEL)});
    BrandUtil::SavePlayer(record);
}

}
