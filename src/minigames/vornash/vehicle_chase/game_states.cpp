/*
 * Carries the race from the menus through the chase to its result. The settings state shows the
 * title, level and character menus, builds the track behind a black fader and switches to the
 * active state, which creates the player and the robber and tracks the distance to the goal. Once
 * the session is marked completed, the complete state scores it, saves the record, plays a story
 * scene where one is due and shows the result, from which play again leads back to the settings
 * state. The states pass data through the manager, above all its sessionData and levelData. The
 * triggers at the end turn track overlaps into messages and events.
 */
#include "minigames/vornash/vehicle_chase/game_states.h"

#include "engine/base/random.h"
#include "engine/runtime/time.h"
#include "hub/scenery/post_processors.h"
#include "minigames/framework/audio/sound_chance.h"
#include "minigames/framework/back_key.h"
#include "minigames/framework/effects/black_fader.h"
#include "minigames/framework/menus/level_select_menu.h"
#include "minigames/framework/messages/result_messages.h"
#include "minigames/framework/tracks/ground_surface.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/vornash/vehicle_chase/character_select.h"
#include "minigames/vornash/vehicle_chase/game_camera.h"
#include "minigames/vornash/vehicle_chase/game_speed.h"
#include "minigames/vornash/vehicle_chase/hud.h"
#include "minigames/vornash/vehicle_chase/hud_info.h"
#include "minigames/vornash/vehicle_chase/player.h"
#include "minigames/vornash/vehicle_chase/power_bar.h"
#include "minigames/vornash/vehicle_chase/robber.h"
#include "minigames/vornash/vehicle_chase/template_manager.h"
#include "minigames/vornash/vehicle_chase/vehicle.h"

LUM_DESCRIBE_ENUM(Vornash::ZoboRacers::SettingsMenuScreen, LEVEL, CHARACTER_SELECT)
LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersGameSettingsState,
             Vornash::ZoboRacers::ZoboRacersGameState, Fields(defaultScreen))
LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersActiveGameState,
             Vornash::ZoboRacers::ZoboRacersGameState, Watched(collectableCount))
LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersCompleteGameState,
             Vornash::ZoboRacers::ZoboRacersGameState)
LUM_DESCRIBE(Vornash::ZoboRacers::GameStartTrigger, Engine::Behaviour, Fields(isTriggered))
LUM_DESCRIBE(Vornash::ZoboRacers::EndGoalTrigger, Engine::Behaviour,
             Fields(isTriggered, isAvailable))
LUM_DESCRIBE(Vornash::ZoboRacers::StorySceneTrigger, Engine::Behaviour, Fields(id, isTriggered))
LUM_DESCRIBE(Vornash::ZoboRacers::StorySceneHelpMessage, Engine::Behaviour, Fields(id))

namespace Vornash::ZoboRacers {

namespace {

// Used twice in BuildRace, for the fader and for the state switch, so the race state starts just
// as the black begins to lift.
constexpr float StateFadeDelay = 0.1f;
constexpr float StateFadeTime = 1;
// Also the interval at which ShowStartMessages looks again while a story holds the input.
constexpr float HudDelay = 0.3f;
constexpr float StartMessageDelay = 0.5f;
constexpr float ParticlesDelay = 1;
/// At most one pickup sound in this long.
constexpr float PickupSoundGap = 0.075f;
constexpr float PowerStoryDelay = 1;
constexpr float CharacterMenuOutDelay = 0.5f;
constexpr float ResultsDelay = 2;
constexpr char PICKUP_SOUND[] = "zobo pow collected";

}

void ZoboRacersGameSettingsState::Startup() {
    if (const Ref<ZoboRacersHud> hud = gameManager->hud) {
        hud->ResetToStart();
        hud->ClearContents();
        hud->ClearMessages();
        hud->SetVisible(true);
        hud->SetAnimatedOut();
    }
    gameManager->ClearStoryScenes();
    // The result screen starts the menu music itself, so after play again it is already running
    // and is not restarted from the beginning.
    if (gameManager->GetMusicClip() != gameManager->menuMusicAudioClip)
        gameManager->PlayMusic(gameManager->menuMusicAudioClip, gameManager->musicVolume, true,
                               true);
    if (gameManager->HasMenuOption(TITLE_SCREEN_ON_START)) {
        // Cleared on first use, so play again goes directly to the menus unless the flag is set
        // anew.
        gameManager->ClearMenuOption(TITLE_SCREEN_ON_START);
        gameManager->ShowTitleScreen({this, &Self::ShowMenus});
    } else {
        ShowMenus();
    }
}

// The level menu needs both the option flag and LEVEL as the default screen; any other combination
// keeps the current level and goes to the character choice.
void ZoboRacersGameSettingsState::ShowMenus() {
    if (gameManager->HasMenuOption(GAME_SETTINGS_MENU) &&
        defaultScreen == SettingsMenuScreen::LEVEL)
        ShowLevelSelect();
    else
        ShowCharacterSelect();
}

void ZoboRacersGameSettingsState::ShowLevelSelect() {
    const Ref<ZoboRacersHud> hud = gameManager->hud;
    if (!hud || !hud->LevelSelectMenuTemplate) {
        ShowCharacterSelect();
        return;
    }
    // The callback goes through m_LevelMenu because it is built before the call has returned the
    // menu. The member must therefore be set before the player can pick a level.
    const Ref<Dudu::ScrollableLevelSelectMenu> menu = hud->ShowLevelSelectMenu(
        0, {this, [this](int) { m_LevelMenu->AnimateOut(0, {this, &Self::ShowCharacterSelect}); }},
        {});
    m_LevelMenu = menu;
}

void ZoboRacersGameSettingsState::ShowCharacterSelect() {
    const Ref<ZoboRacersHud> hud = gameManager->hud;
    // Without a template or a HUD to hold the menu, the race is built with the character already
    // in the saved record.
    if (!gameManager->CharacterSelectMenuTemplate || !hud) {
        BuildRace();
        return;
    }
    const auto menu = Instantiate<ZoboRacersCharacterSelectMenu>(
        gameManager->CharacterSelectMenuTemplate, hud->contentsTransform);
    menu->onNext = {this, [this, menu] {
                        // The follow-up is set before the menu animates out, so it is in place
                        // when the menu reports that it has closed. Next and back differ in this
                        // follow-up.
                        menu->onClosed = {this, &Self::BuildRace};
                        menu->AnimateOut(CharacterMenuOutDelay);
                        menu->PlaySelectedCharacterReactionAnimation();
                    }};
    menu->onBack = {this, [this, menu] {
                        menu->onClosed = {this, &Self::ShowLevelSelect};
                        menu->AnimateOut(0);
                    }};
    menu->AnimateIn(0);
}

// The fader goes up first, so that the clearing and the loading happen behind it. levelData is
// refreshed here because the race state later reads its robber times and level number from the
// manager.
void ZoboRacersGameSettingsState::BuildRace() {
    const Ref<Dudu::BlackFader> fader = Instantiate<Dudu::BlackFader>(
        gameManager->BlackFaderTemplate, gameManager->canvasTransform);
    gameManager->ClearEnvironment();
    gameManager->ClearAllTracks();
    if (gameManager->gameCamera)
        gameManager->gameCamera->ResetToStart();
    gameManager->levelData = gameManager->gameData->GetLevel(gameManager->currentLevel);
    gameManager->LoadTrack({this,
                            [this, fader] {
                                if (fader)
                                    fader->FadeOut(StateFadeDelay, StateFadeTime);
                                // Captures the manager by value and needs nothing of this state,
                                // which the switch to the active state replaces.
                                CallLater(StateFadeDelay,
                                          {gameManager, [manager = gameManager] {
                                               manager->SetState<ZoboRacersActiveGameState>();
                                           }});
                            }},
                           fader);
}

void ZoboRacersActiveGameState::Startup() {
    // Each race draws its chance and steps its physics from its own start, however long the
    // island, the menus and the races before it ran, so that a race driven alike goes alike.
    Random::Reseed("Zobo Racers");
    Time::RestartPhysicsSteps();
    ZoboRacersGameSessionData& session = gameManager->sessionData;
    // Reset first, since the fields filled in below would otherwise be wiped.
    session.ResetToStart();
    session.levelId = gameManager->currentLevel;
    if (const Ref<ZoboRacersHud> hud = gameManager->hud) {
        hud->ResetToStart();
        hud->ClearMessages();
        hud->ClearContents();
        hud->SetVisible(false);
        hud->SetAnimatedOut();
    }
    if (gameManager->gameCamera)
        gameManager->gameCamera->ResetToStart();
    gameManager->ClearStoryScenes();
    if (gameManager->currentTracks.empty())
        throw std::runtime_error(
            fmt::format("Level {} of the race has no track", gameManager->currentLevel));
    // The track is made of several parts held in race order: the first supplies the start, the
    // last the goal. With a single part both come from it.
    startLocation = gameManager->currentTracks.front()->startLocation;
    endLocation = gameManager->currentTracks.back()->endLocation;
    session.characterType = ZoboRacersUtils::GetPlayer().preferredCharacter;

    const Ref<ZoboRacersTemplateManager> templates = ZoboRacersTemplateManager::Instance();
    localPlayer =
        Instantiate<Player>(templates->LocalPlayerTemplate, gameManager->environmentTransform);
    localPlayer->GetObject()->SetName(templates->LocalPlayerTemplate->GetRoot()->GetName());
    localPlayer->characterType = session.characterType;
    // The vehicle has to exist before StartGame, because the total distance is measured from its
    // chassis. Without a vehicle MeasureDistance gives 0 and the map would show the race as
    // finished.
    const Ref<Vehicle> vehicle =
        localPlayer->CreateVehicle(startLocation->GetPosition(), startLocation->GetRotation());
    vehicle->SetCharacter(session.characterType);
    // Stays off until OnGameStarted turns it on after ParticlesDelay.
    vehicle->SetParticleSystemsActive(false);
    gameManager->localPlayer = localPlayer;
    if (gameManager->gameCamera)
        gameManager->gameCamera->FollowTarget(vehicle->chassis->cameraTarget);

    gameManager->aIPlayers.clear();
    const Ref<DrGribblePlayer> robber = Instantiate<DrGribblePlayer>(
        templates->DrGribblePlayerTemplate, gameManager->environmentTransform);
    // The instance takes the name of its template's root, so the check below really tests the
    // template: one with another name stops the race from starting.
    robber->GetObject()->SetName(templates->DrGribblePlayerTemplate->GetRoot()->GetName());
    if (robber->GetObject()->GetName() != SceneObjectName::DR_GRIBBLE_PLAYER)
        throw std::runtime_error(fmt::format("The race's robber must be named \"{}\"",
                                             SceneObjectName::DR_GRIBBLE_PLAYER));
    gameManager->aIPlayers.push_back(robber);
    if (const auto map = FindComponent<ZoboRacersDistanceMapProgressBar>())
        if (map->mapPlayerCharacter)
            map->mapPlayerCharacter->SetContent(session.characterType);

    session.robberStealingTime = float(gameManager->levelData.robberStealingTime);
    session.robberTravelTime = gameManager->levelData.robberTravelTime;
    // The robbery starts with all the cash in the bank; the difference between total and remaining
    // is what later counts as stolen.
    session.totalCash = GameConstants::totalCash;
    session.remainingCash = GameConstants::totalCash;
    if (const Ref<ZoboRacersMoneyInBankInfo> money = FindComponent<ZoboRacersMoneyInBankInfo>())
        money->SetCurrentValue(session.remainingCash);

    // Subscribing after this call is still in time, as the player is started through delayed
    // calls. Even without a HUD that takes 0.3 s and then 0.5 s.
    StartGame();
    localPlayer->onPlayStarted.Add(this, &Self::OnPlayerStarted);
    gameManager->onPlayerZoboPowCollected.Add(this, &Self::OnZoboPowCollected);
    gameManager->onPlayerZoboPowFilled.Add(this, &Self::OnZoboPowFilled);
}

// Starts the intro music, whose callback moves on to the race music. The race then begins at once,
// except on level number 1 with the tutorial not yet completed, where the instructions come first
// and the race waits for them to close.
void ZoboRacersActiveGameState::StartGame() {
    gameManager->PlayMusic(gameManager->gameIntroMusicAudioClip, gameManager->musicVolume, false,
                           true, {gameManager, [manager = gameManager] {
                                      manager->PlayMusic(manager->gameMusicAudioClip,
                                                         manager->musicVolume, true, true);
                                  }});
    const VornashPlayerGameData brand = ZoboRacersBrandUtil::GetPlayer();
    if (gameManager->levelData.num != 1 ||
        ZoboRacersBrandUtil::IsTutorialComplete(brand, GameType::ZOBO_RACERS)) {
        StartRace({this, &Self::OnGameStarted});
        return;
    }
    gameManager->ShowInstructions(
        0, {this, [this] {
                // Read again instead of reusing the copy from above, which may be out of date by
                // the time the instructions close and would overwrite anything saved meanwhile.
                VornashPlayerGameData data = ZoboRacersBrandUtil::GetPlayer();
                ZoboRacersBrandUtil::SetTutorialComplete(data, GameType::ZOBO_RACERS);
                data.SetStoryPlayed(ZoboRacersBrandUtil::StoryKey(StoryNames::TUTORIAL));
                ZoboRacersBrandUtil::SavePlayer(data);
                // The story opens right after StartRace has scheduled the start messages, which is
                // why ShowStartMessages has to wait for it.
                StartRace({this, [this] {
                               OnGameStarted();
                               gameManager->PlayStoryScene(StoryNames::TUTORIAL);
                           }});
            }});
}

// Must run while the vehicle stands at the start, since the distance measured here is the full
// length against which progress is computed. The follow-up runs immediately, ahead of the delayed
// HUD messages.
void ZoboRacersActiveGameState::StartRace(Action<> followUp) {
    ZoboRacersGameSessionData& session = gameManager->sessionData;
    session.distanceToGoalRemain = session.distanceGoalTotal = MeasureDistance();
    if (const auto map = FindComponent<ZoboRacersDistanceMapProgressBar>())
        map->SetCurrentValue(0);
    m_Delays.push_back(CallLater(HudDelay, {this, &Self::ShowStartMessages}));
    followUp();
}

void ZoboRacersActiveGameState::ShowStartMessages() {
    const Ref<ZoboRacersHud> hud = gameManager->hud;
    if (!hud) {
        m_Delays.push_back(CallLater(StartMessageDelay, {this, &Self::StartPlayer}));
        return;
    }
    // The first race's story opens over the track: the help would stand under its speech, and
    // the key that moves the story on would close it unread.
    if (Dudu::BackKey::IsStoryHoldingInput()) {
        m_Delays.push_back(CallLater(HudDelay, {this, &Self::ShowStartMessages}));
        return;
    }
    hud->SetVisible(true);
    // The messages form a chain: closing the controls help plays the start message, and the end of
    // that starts the player.
    hud->ShowPlayerControlsMessage(0, {this, [this, hud] {
                                           hud->PlayStartGameMessage(StartMessageDelay,
                                                                     {this, &Self::StartPlayer});
                                       }});
}

// The session does not count as started yet. That happens in OnPlayerStarted, when the player
// raises onPlayStarted, and until then OnFrame does nothing.
void ZoboRacersActiveGameState::StartPlayer() {
    localPlayer->SetState<StartingLevelState>();
}

// Sends the robber off while the player is still held by the start messages.
void ZoboRacersActiveGameState::OnGameStarted() {
    if (const Ref<DrGribblePlayer> robber = DrGribblePlayer::Find())
        robber->SetState<TravellingToBankState>();
    m_Delays.push_back(
        CallLater(ParticlesDelay, {this, [this] {
                                       // Checked again because the vehicle may be gone by the time
                                       // the delay has run out.
                                       if (localPlayer->vehicle)
                                           localPlayer->vehicle->SetParticleSystemsActive(true);
                                   }}));
}

void ZoboRacersActiveGameState::OnPlayerStarted() {
    gameManager->sessionData.isStarted = true;
    if (const Ref<ZoboRacersHud> hud = gameManager->hud) {
        // Moved to its animated-out position before it becomes visible, or the HUD would flash in
        // place before it animates in.
        hud->SetAnimatedOut();
        hud->SetVisible(true);
        hud->AnimateIn(0);
    }
    localPlayer->SetState<ActiveState>();
    gameManager->onPlayerGameStarted();
}

// Measures in the goal's own space, where a positive x lies past it and counts as 0. Short of it
// the result is the straight line, height included, not the way along the track: a local position
// of (-30, 40, 0) gives 50 times distanceToUnits, while (2, 5, 0) gives 0.
float ZoboRacersActiveGameState::MeasureDistance() const {
    if (!endLocation || !localPlayer || !localPlayer->vehicle)
        return 0;
    const Vector3 local =
        endLocation->InverseTransformPoint(localPlayer->vehicle->ChassisPosition());
    return local.x > 0 ? 0 : local.Length() * GameConstants::distanceToUnits;
}

void ZoboRacersActiveGameState::OnFrame() {
    ZoboRacersGameSessionData& session = gameManager->sessionData;
    if (m_IsPaused || !session.isStarted || !session.isActive)
        return;
    if (session.isCompleted) {
        // Returns right after the switch, because this state has been replaced and must not go on
        // updating the race.
        gameManager->SetState<ZoboRacersCompleteGameState>();
        return;
    }
    // Counts scaled time, so slow motion stretches the pickup sound gap: at a scale of 0.05, 0.075
    // s of game time is 1.5 s of real time.
    collectablePassedTime += Time::Delta();
    session.distanceToGoalRemain = MeasureDistance();
    if (const auto map = FindComponent<ZoboRacersDistanceMapProgressBar>())
        map->SetCurrentValue(session.distanceGoalTotal > 0
                                 ? 1 - session.distanceToGoalRemain / session.distanceGoalTotal
                                 : 1);
}

void ZoboRacersActiveGameState::OnZoboPowCollected() {
    // The first pickup skips the gap test, as little time may have passed since the start. Later
    // ones inside the gap are silent but still counted.
    if ((collectableCount == 0 || collectablePassedTime > PickupSoundGap) && audioPlayer) {
        audioPlayer->PlayAudio(PICKUP_SOUND, Dudu::SoundChance::GetRange(0.25f, 0.35f),
                               Dudu::AudioLayerType::SFX,
                               Dudu::SoundChance::GetRange(0.95f, 1.05f));
        collectablePassedTime = 0;
    }
    ++collectableCount;
}

void ZoboRacersActiveGameState::OnZoboPowFilled() {
    m_Delays.push_back(CallLater(
        PowerStoryDelay, {this, [this] {
                              // Tested when the delay ends, not when the bar fills. If the bar
                              // fills twice within the second, the first call marks the story as
                              // played and the second finds the mark.
                              if (ZoboRacersBrandUtil::HasPlayedStory(StoryNames::ZOBO_POW_FILLED))
                                  return;
                              ZoboRacersBrandUtil::SetStoryPlayed(StoryNames::ZOBO_POW_FILLED);
                              gameManager->PlayStoryScene(StoryNames::ZOBO_POW_FILLED);
                          }}));
}

// Undoes what the race left in global state and on longer-lived objects. The delays go first, so
// that no pending message, story or player start fires into the next state.
void ZoboRacersActiveGameState::Shutdown() {
    for (const RoutineHandle& delay : m_Delays)
        StopRoutine(delay);
    m_Delays.clear();
    Time::SetStepLength(GameConstants::fixedDeltaTime);
    Time::SetScale(1);
    // A slowing behaviour left on the manager's object would write its slow scale back on its next
    // frame, undoing the reset above.
    for (const Ref<GameTimeSpeedBehaviour>& speed :
         GetObject()->GetComponents<GameTimeSpeedBehaviour>())
        Destroy(speed);
    // With the speed behaviours destroyed, no resume is left to fade the grey out, so the filter
    // is cleared here.
    if (const Ref<Hub::GrayscalePostprocessor> grey =
            FindComponent<Hub::GrayscalePostprocessor>(Search::WithInactive)) {
        grey->SetValue(0);
        grey->SetEnabled(false);
    }
    if (gameManager->gameCamera)
        gameManager->gameCamera->RemoveState();
    if (localPlayer) {
        localPlayer->onPlayStarted.RemoveAll();
        localPlayer->onReachedEndGoal.RemoveAll();
    }
    // The manager outlives the race, so just this state's own handlers come off its events,
    // whereas the race's player has its lists emptied whole.
    gameManager->onPlayerZoboPowCollected.Remove(this, &Self::OnZoboPowCollected);
    gameManager->onPlayerZoboPowFilled.Remove(this, &Self::OnZoboPowFilled);
}

void ZoboRacersCompleteGameState::Startup() {
    if (const Ref<ZoboRacersHud> hud = gameManager->hud) {
        hud->ClearContents();
        hud->ClearMessages();
        if (hud->distanceMapProgressBar)
            hud->distanceMapProgressBar->PlayAnimateOut(0.5f);
        if (const auto bar = FindComponent<ZoboRacersPlayerPowerCollectedBarInfo>())
            bar->PlayAnimateOut(0.5f);
    }
    ZoboRacersGameSessionData& session = gameManager->sessionData;
    const int level = session.levelId;
    const DifficultyOption difficulty = gameManager->currentDifficulty;
    const float left = float(session.remainingCash);
    // Stays 0 if the level has no rewards, the race was not passed or no tier fits.
    session.stars = 0;
    if (gameManager->levelData.hasResultRewards && session.IsResultPassed()) {
        std::vector<ZoboRacersResultRewardData> tiers =
            gameManager->gameData->GetLevelRewards(level, difficulty);
        // Highest stars first, so the first tier whose limit covers the stolen cash is the best
        // one earned. With limits of 0 for three stars, 300 for two and 600 for one, 200 stolen
        // misses the first and earns two.
        std::ranges::stable_sort(tiers, std::greater<>(), &ZoboRacersResultRewardData::stars);
        for (const ZoboRacersResultRewardData& tier : tiers)
            if (tier.stolenCash >= session.StolenCash()) {
                session.stars = tier.stars;
                break;
            }
    }
    ZoboRacersPlayerGameData player = ZoboRacersUtils::GetPlayer();
    // The result is a reference into the local player record, so the changes below are kept by the
    // SavePlayer call at the end.
    Dudu::GamePlayerLevelResultData& result = player.GetOrAddLevelResult(0, level, difficulty);
    ++result.playCount;
    // Compared before bestScore is raised, or no score could beat it. A first play does not count
    // as a best, nor does a tie: on a second play, 500 left against an earlier 400 does.
    session.isBestScore = result.playCount > 1 && left > result.bestScore;
    result.bestScore = std::max(result.bestScore, left);
    result.statusScore = std::max(session.stars, result.statusScore);
    session.newLevelPassed = false;
    if (!result.hasPassed && session.IsResultPassed()) {
        // On the highest level next equals level, so nothing is unlocked. A next level already
        // passed is not selected again either.
        const int next = std::min(level + 1, gameManager->gameData->GetMaxLevel());
        if (next != level && !player.HasPassedLevel(0, next, difficulty)) {
            session.newLevelPassed = result.statusScore > 0;
            if (session.newLevelPassed) {
                player.selectedLevelId = next;
                // The manager moves on to the next level here, so from now on levelData no longer
                // describes the race just run; session.levelId still does.
                gameManager->currentLevel = next;
                gameManager->levelData = gameManager->gameData->GetLevel(next);
            }
        }
        result.hasPassed = true;
    }
    ZoboRacersUtils::SavePlayer(player);
    m_Wait = CallLater(ResultsDelay, {this, &Self::PlayAllLevelsStory});
}

// Loads the record again after the save, so the level just passed is counted. The all-levels story
// takes the place of the outcome story, which stays unplayed and can come after a later race.
void ZoboRacersCompleteGameState::PlayAllLevelsStory() {
    const ZoboRacersPlayerGameData player = ZoboRacersUtils::GetPlayer();
    const bool isAllPassed = player.GetLevelCompleteCount(0, gameManager->currentDifficulty) ==
                             gameManager->gameData->GetEnabledLevelsCount();
    if (!isAllPassed || ZoboRacersBrandUtil::HasPlayedStory(StoryNames::COMPLETED_ALL_LEVELS)) {
        PlayOutcomeStory();
        return;
    }
    ZoboRacersBrandUtil::SetStoryPlayed(StoryNames::COMPLETED_ALL_LEVELS);
    gameManager->PlayStoryScene(StoryNames::COMPLETED_ALL_LEVELS, {this, &Self::ShowResults});
}

// Picks one of three endings: all cash kept, all of it stolen, or some of each. Each plays once
// per saved record, and a repeat goes straight to the result.
void ZoboRacersCompleteGameState::PlayOutcomeStory() {
    const ZoboRacersGameSessionData& session = gameManager->sessionData;
    const char* node = session.AllCashInBank()   ? StoryNames::DR_GRIBBLE_ROBBERY_PREVENTED
                       : session.AllCashStolen() ? StoryNames::DR_GRIBBLE_ROBBED_BANK
                                                 : StoryNames::DR_GRIBBLE_ROBBING_BANK;
    if (ZoboRacersBrandUtil::HasPlayedStory(node)) {
        ShowResults();
        return;
    }
    // Marked before it plays, so a story cut short is not shown again.
    ZoboRacersBrandUtil::SetStoryPlayed(node);
    gameManager->PlayStoryScene(node, {this, &Self::ShowResults});
}

void ZoboRacersCompleteGameState::ShowResults() {
    const bool isPassed = gameManager->sessionData.IsResultPassed();
    const Ref<Template> source = isPassed ? gameManager->ResultPassedMessageTemplate
                                          : gameManager->ResultFailedMessageTemplate;
    const Ref<Dudu::ResultMessage> message =
        Instantiate<Dudu::ResultMessage>(source, gameManager->canvasTransform);
    // The map, the cash, the clock and the pause button go, where they stood round the result.
    if (const Ref<ZoboRacersHud> hud = gameManager->hud)
        hud->AnimateOut();
    gameManager->PlayMusic(gameManager->menuMusicAudioClip, gameManager->musicVolume, true, true);
    const Ref<ZoboRacersGameManager> manager = gameManager;
    // The button callbacks hold the manager and the message, not this state, and act once the
    // message has animated out.
    message->onMainMenuPressed = {
        manager,
        [manager, message] { message->AnimateOut({manager, [manager] { manager->QuitGame(); }}); }};
    message->onPlayAgainPressed = {
        manager, [manager, message] {
            message->AnimateOut(
                {manager, [manager] { manager->SetState<ZoboRacersGameSettingsState>(); }});
        }};
    message->AnimateIn();
}

// Stops the wait and clears the story scenes, so that leaving early does not bring the result up
// over the next state.
void ZoboRacersCompleteGameState::Shutdown() {
    StopRoutine(m_Wait);
    gameManager->ClearStoryScenes();
}

// Fires when the racer leaves the start zone, not on entering it. The flag is set by the first
// collider out, so the vehicle's other colliders send no second message.
void GameStartTrigger::OnOverlapEnd(Ref<Collider2D> other) {
    if (isTriggered || !IsRacer(other))
        return;
    isTriggered = true;
    if (const Ref<Player> player = Player::Current())
        player->GetObject()->SendMessage("OnEventReachedGameStart");
}

// Unlike the start zone this reacts to the first touch, and just while the trigger is available.
void EndGoalTrigger::OnOverlapBegin(Ref<Collider2D> other) {
    if (isTriggered || !isAvailable || !IsRacer(other))
        return;
    isTriggered = true;
    if (const Ref<Player> player = Player::Current())
        player->GetObject()->SendMessage("OnEventReachedEndGoal");
}

// Accepts anything tagged as a vehicle, where the start and goal triggers ask IsRacer, and raises
// its event once until isTriggered is cleared.
void StorySceneTrigger::OnOverlapBegin(Ref<Collider2D> other) {
    if (isTriggered || !HasTag(other, GameTagName::VEHICLE))
        return;
    isTriggered = true;
    onCollided();
}

}
