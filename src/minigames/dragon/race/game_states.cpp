/*
 * Runs a dragon race from the menus to the results as four states that share one
 * DragonRacingGameManager. The settings state leads through the level and character menus, and the
 * load state builds the course behind a shut iris before it runs the manager's after-load action.
 * The active state sets up the racers and the HUD, then holds the player's control back through a
 * chain of message callbacks until OnStartSignal starts the clock. After an ordinary race it hands
 * over to the complete state, which saves medals and progress and shows the result panel. Data
 * passes between the states through the manager's sessionData, levelData and players.
 */
#include "minigames/dragon/race/game_states.h"

#include "engine/base/random.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "minigames/dragon/race/character_select.h"
#include "minigames/dragon/race/game_camera.h"
#include "minigames/dragon/race/hud.h"
#include "minigames/dragon/race/markers.h"
#include "minigames/dragon/race/race_messages.h"
#include "minigames/dragon/race/results.h"
#include "minigames/dragon/race/template_manager.h"
#include "minigames/dragon/race/track.h"
#include "minigames/framework/back_key.h"
#include "minigames/framework/controls/press_button.h"
#include "minigames/framework/developer/frame_rate_monitor.h"
#include "minigames/framework/effects/black_fader.h"
#include "minigames/framework/effects/mask_transition.h"
#include "minigames/framework/menus/level_select_menu.h"
#include "minigames/framework/messages/objectives_messages.h"
#include "minigames/framework/messages/prompt_messages.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/scenery/parallax_layer.h"
#include "minigames/framework/tutorial/tutorial_overlays.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE(DragonRacing::DragonRacingLevelSelectButton, Dudu::LevelSelectMenuButton,
             Fields(bestPositionTextField, statsContainerObject))
LUM_DESCRIBE(DragonRacing::RaceGameSettingsState, DragonRacing::RaceGameState)
LUM_DESCRIBE(DragonRacing::RaceLoadGameState, DragonRacing::RaceGameState)
LUM_DESCRIBE(DragonRacing::RaceActiveGameState, DragonRacing::RaceGameState, Methods(GameStarted))
LUM_DESCRIBE(DragonRacing::RaceCompleteGameState, DragonRacing::RaceGameState)

namespace DragonRacing {
namespace {

using namespace Dudu;

constexpr float MenuMusicVolume = 1;
constexpr float StartMusicVolume = 0.8f;
constexpr float RaceMusicVolume = 0.7f;
constexpr float CharacterMenuDelay = 0.2f;
constexpr float HowToPlayDelay = 0.2f;
// The iris and the black fader share this delay and the length below, so both end 2.1 seconds
// after RevealCourse starts them.
constexpr float IrisOpenDelay = 0.1f;
constexpr float IrisOpenSeconds = 2;
constexpr float IrisCloseDelay = 1;
constexpr float IrisCloseSeconds = 1;
/// How far behind the camera the background stands.
constexpr float StateBackgroundDepth = 60;
constexpr float GoDelay = 0.1f;
constexpr Color WhiteFlash{1, 1, 1, 0.8f};
constexpr float FlashSeconds = 0.1f;
constexpr float FlashDelay = 0.05f;
constexpr float YouLabelStay = 5;
/// Per second, of the ease of the frame-rate compensation.
constexpr float TimeFactorRate = 2;
/// The opponents' share of their speed from the level's factor, and its random spread.
constexpr float OpponentSpeedLeast = 0.7f;
constexpr float OpponentSpeedMost = 1;
// The base plus the spread times a random draw gives an opponent's own share of speed, which
// SetupLevel multiplies with the level's share.
constexpr float OpponentSpreadBase = 0.8f;
constexpr float OpponentSpread = 0.15f;
/// An opponent's start boost: mostly anything up to past the top, sometimes just below it.
constexpr float GoodStartChance = 0.1f;
constexpr float GoodStartLeast = 0.8f;
constexpr float GoodStartMost = 0.9f;
constexpr float StartLeast = 0.2f;
constexpr float StartMost = 5;
constexpr float LocalBoostHold = 5;
constexpr float OpponentBoostHold = 3;
constexpr float BoostTrailSeconds = 4;
constexpr float BoostTrailFade = 8;
/// Where the camera holds the finished dragon: past the right edge of the reference screen.
constexpr Vector3 FinishScreenOffset{2048 + 400, 1536.0f / 2, -140};
constexpr float FinishOffsetSeconds = 1;
constexpr float DemoStoryDelay = 1;
constexpr float DemoHighlightSeconds = 15;
constexpr Vector2 DemoHighlightSize{600, 600};
constexpr float RaceCompleteDelay = 2;
constexpr float CompleteStateDelay = 0.5f;
constexpr float ResultsDelay = 2;
constexpr float LevelBounceAmount = 0.1f;
constexpr float LevelBounceTime = 0.1f;
constexpr float LevelBounceHold = 0.05f;

// Tells the parallax layers under the background object to refresh. A course without a background
// object is allowed and makes this a no-op.
void InvalidateBackground(const Ref<DragonRacingGameManager>& manager) {
    if (!manager->sceneBackgroundObject)
        return;
    for (const auto& layer :
         manager->sceneBackgroundObject->GetComponentsInChildren<BackgroundParralaxLayer>())
        layer->Invalidate();
}

// Wraps the refresh as a camera hook. It is bound to the manager and not to a state, so the states
// that set it must clear it themselves in Shutdown by assigning an empty action.
Action<> BackgroundRefresh(const Ref<DragonRacingGameManager>& manager) {
    return {manager, [manager] { InvalidateBackground(manager); }};
}

/// Opens the shut iris after the course is built, and lifts a black fader over it. The fader lies
/// under the HUD's own layers, over the course alone: the first card of the race comes up while
/// it is still lifting, and must not look dimmed, as if it could not be tapped.
void RevealCourse(const Ref<DragonRacingGameManager>& manager) {
    const auto iris = manager->hud->CreateMaskTransition();
    // Animating the mask out opens it. The iris destroys its own object when the motion ends, so
    // nothing has to keep a reference to it.
    iris->AnimateOut(IrisOpenDelay, IrisOpenSeconds, {},
                     {iris, [iris] { Destroy(iris->GetObject()); }});
    // The fader is optional: without a template the iris opens alone, over the same time.
    if (manager->BlackFaderTemplate) {
        const auto fader =
            Instantiate<BlackFader>(manager->BlackFaderTemplate, manager->hud->GetObject());
        fader->GetObject()->SetAsFirstSibling();
        fader->FadeOut(IrisOpenDelay, IrisOpenSeconds,
                       {fader, [fader] { Destroy(fader->GetObject()); }});
    }
}

}

// The container is an optional field, so a button laid out without statistics ignores the call.
void DragonRacingLevelSelectButton::SetStatsVisible(bool value) {
    if (statsContainerObject)
        statsContainerObject->SetActive(value);
}

void DragonRacingLevelSelectButton::SetPositionText(const std::string& text) {
    if (bestPositionTextField)
        bestPositionTextField->SetText(text);
}

// A button with interaction switched off ignores the tap completely: the base class does not hear
// of it and there is no bounce that would suggest a choice was made.
void DragonRacingLevelSelectButton::OnPointerClick(const PointerEvent& pointer) {
    if (!isInteractionEnabled)
        return;
    LevelSelectMenuButton::OnPointerClick(pointer);
    GetObject()->GetOrAddComponent<MotionManager>()->Add(
        MotionUtil::ScaleBounce(LevelBounceAmount, LevelBounceTime, LevelBounceHold, GetObject()));
}

void RaceGameSettingsState::OnCreate() {
    RaceGameState::OnCreate();
    gameManager->PlayMusic(gameManager->menuMusicAudioClip, MenuMusicVolume, true);
}

// Puts the manager back to its state before a race, with both level flags off and the boost areas
// hidden, and then opens the title screen or goes straight to the menus.
void RaceGameSettingsState::Startup() {
    gameManager->gameCamera->onUpdate = BackgroundRefresh(gameManager);
    gameManager->isPlayingLevel = false;
    gameManager->isLevelSelected = false;
    gameManager->sceneContainer->HideSpeedBoostAreas();
    // The option works once. It is removed before the title screen opens, so the next entry into
    // this state goes directly to the menus.
    if (gameManager->HasSettingOption(DragonRacingGameManager::TITLE_SCREEN_ON_START)) {
        gameManager->RemoveSettingOption(DragonRacingGameManager::TITLE_SCREEN_ON_START);
        gameManager->ShowTitleScreen({this, &RaceGameSettingsState::ShowMenus});
        return;
    }
    ShowMenus();
}

// A tutorial level is fixed, so the level menu is left out and the player chooses a character at
// once.
void RaceGameSettingsState::ShowMenus() {
    if (gameManager->IsTutorialLevel())
        ShowCharacterSelectMenu();
    else
        ShowLevelSelectMenu();
}

// Both menus call this, and the player can go back and forth between them. The null check keeps
// the message from the first call in use, so a second one is not stacked on top.
void RaceGameSettingsState::ShowObjectivesInfo() {
    if (gameManager->levelData.hasResultRewards && !objectivesInfoMessage)
        objectivesInfoMessage = gameManager->hud->ShowObjectivesInfoMessage(1);
}

void RaceGameSettingsState::ShowLevelSelectMenu() {
    ShowObjectivesInfo();
    m_LevelMenu = gameManager->hud->ShowLevelSelectMenu(
        0,
        {this,
         [this](int) {
             // The action reaches the menu through the member because the menu does not exist yet
             // while the action is being built; a captured local would still be empty. The chosen
             // value passed in is not used here.
             m_LevelMenu->AnimateOut(0, {this, &RaceGameSettingsState::ShowCharacterSelectMenu});
         }},
        {});
    // The menu was created after the message on a later visit, so the message is raised again to
    // stay above it.
    if (objectivesInfoMessage)
        objectivesInfoMessage->SetToFront();
}

void RaceGameSettingsState::ShowCharacterSelectMenu() {
    ShowObjectivesInfo();
    const Ref<DragonRacingCharacterSelectMenu> menu =
        gameManager->hud->ShowCharacterSelectMenu(CharacterMenuDelay, {}, {});
    // Back leads to the level menu, which a tutorial level skips, so the button is disabled there.
    menu->SetBackInteractionEnabled(!gameManager->IsTutorialLevel());
    if (objectivesInfoMessage)
        objectivesInfoMessage->SetToFront();
    menu->onBack = {this, [this, menu] {
                        menu->AnimateOut(0, {this, &RaceGameSettingsState::ShowLevelSelectMenu});
                    }};
    // Next takes the objectives message away, lets the menu leave, then reloads the level, and
    // asks for the active state only when the reload calls back. The later steps are bound to the
    // manager and capture it by value, so they do not depend on this state still being there after
    // the reload begins.
    menu->onNext = {this, [this, menu] {
                        if (objectivesInfoMessage)
                            objectivesInfoMessage->AnimateOut();
                        const Ref<DragonRacingGameManager> manager = gameManager;
                        menu->AnimateOut(0, {manager, [manager] {
                                                 manager->ReloadLevel(
                                                     {manager, [manager] {
                                                          manager->StartActiveStateDelayed();
                                                      }});
                                             }});
                    }};
}

void RaceGameSettingsState::Shutdown() {
    gameManager->gameCamera->onUpdate = {};
}

// Clears what the last race left in the HUD, camera, tracks, environment and story scenes before
// it asks for the new track. Loading comes last because its callback, OnCourseBuilt, expects a
// cleared scene with the mask already shut.
void RaceLoadGameState::Startup() {
    const Ref<DragonRacingHud> hud = gameManager->hud;
    hud->ClearMessages();
    hud->ResetToStart();
    hud->SetVisible(false);
    gameManager->gameCamera->ResetToStart();
    gameManager->ClearAllTracks();
    gameManager->ClearEnvironment();
    gameManager->RemoveStoryScenes();
    // Sets the mask shut at once, without a motion, so that the course is not seen while it is
    // taken down and built again.
    hud->CreateMaskTransition()->SetAnimatedIn();
    gameManager->LoadTrack({this, &RaceLoadGameState::OnCourseBuilt});
}

// The opening of the iris is started first, then the action stored for after loading runs, so
// whatever that action starts comes up while the course is still being revealed.
void RaceLoadGameState::OnCourseBuilt() {
    RevealCourse(gameManager);
    gameManager->RunAfterLoadAction();
}

// Leaving the state stops track loading, so that a build still under way does not go on behind the
// next state.
void RaceLoadGameState::Shutdown() {
    gameManager->StopAllTrackLoading();
}

void RaceActiveGameState::Startup() {
    // Each race draws its chance afresh, whatever was played before it.
    Random::Reseed("Dragon Race");
    // The menu music is started only when it is not already playing, so coming from the menus does
    // not restart the tune.
    if (!gameManager->IsPlayingMusic(gameManager->menuMusicAudioClip))
        gameManager->PlayMusic(gameManager->menuMusicAudioClip, MenuMusicVolume, true);
    gameManager->isLevelSelected = true;
    // Being selected and being played are separate: this flag stays false through the messages and
    // the countdown until OnStartSignal sets it.
    gameManager->isPlayingLevel = false;
    // The order matters: SetupLevel creates m_LocalPlayer and fetches m_Hud, and GameStartup uses
    // both without a check.
    SetupLevel();
    GameStartup();
}

// Creates the racers, points camera and HUD at them, sets their speeds and connects their events.
// It runs from Startup and again from OnNextLevelBuilt, when the race after a tutorial starts
// inside the same state, so whatever it adds must be undone by StopListening or by the clearing in
// LoadGame.
void RaceActiveGameState::SetupLevel() {
    const Ref<DragonRacingGameManager> manager = gameManager;
    m_Hud = manager->hud;
    DragonRacingGameSessionData& session = manager->sessionData;
    session.Reset();
    const DragonRacingLevelData& level = manager->levelData;
    manager->sceneContainer->ShowSpeedBoostAreas();
    // The help and pause buttons that the last race's result took come back, the pause button
    // only outside the demonstration.
    m_Hud->SetRaceButtonsVisible(true);
    manager->SetOptionsMenuActive(level.IsContentMode(LevelContentMode::Default));
    // The first trigger is taken without a check, so the course must be built and hold at least
    // one lap trigger before this runs.
    manager->trackLapTriggers.front()->isEnabled = false;

    const DragonRacingCharacterData* localData = nullptr;
    const DragonCharacterType localType = DragonRacingUtils::GetPlayer().preferredCharacter;
    // The types that opponents may draw. The player's own is left out, so an opponent does not
    // look like the player as long as the list lasts.
    std::vector<DragonCharacterType> candidates;
    for (DragonCharacterType type : AllCharacterTypes)
        if (type != localType)
            candidates.push_back(type);
    const auto templates = DragonRacingTemplateManager::Instance();
    std::vector<Ref<Player>> racers;
    // Opponents take places 1 to opponentTotal and the player the one after. With three opponents
    // they start as 1, 2 and 3, and the player starts fourth.
    for (int index = 1; index <= level.opponentTotal; ++index) {
        const auto racer =
            Instantiate<AIPlayer>(templates->AIPlayerTemplate, manager->environmentTransform);
        // Each drawn type is erased from the list below, so opponents differ until it runs out.
        // From then on the remaining opponents are all SELVANE, which may repeat a type already in
        // the race.
        const DragonCharacterType type =
            candidates.empty() ? DragonCharacterType::SELVANE : RandomUtil::GetValue(candidates);
        const std::string& name = manager->gameData->GetCharacter(type).characterName;
        racer->GetObject()->SetName(name + " AIPLayer");
        racer->positionNum = index;
        racer->characterType = type;
        racer->characterName = name;
        racer->lapNum = 1;
        // Type, name, place and lap are filled in before Startup, so that whatever it reads of
        // them belongs to this racer.
        racer->Startup();
        std::erase(candidates, type);
        racers.push_back(racer);
    }
    m_LocalPlayer =
        Instantiate<LocalPlayer>(templates->LocalPlayerTemplate, manager->environmentTransform);
    localData = &manager->gameData->GetCharacter(localType);
    m_LocalPlayer->GetObject()->SetName(localData->characterName + " LocalPlayer");
    m_LocalPlayer->positionNum = level.opponentTotal + 1;
    m_LocalPlayer->characterType = localType;
    m_LocalPlayer->characterName = localData->characterName;
    m_LocalPlayer->lapNum = 1;
    m_LocalPlayer->Startup();
    racers.push_back(m_LocalPlayer);
    // The manager's list must be set before UpdatePlayerPositions below, and it is what the start
    // boost, the start signal and StopListening walk through later. The player stands last in it.
    manager->players = racers;

    const Ref<SceneObject> dragon = m_LocalPlayer->character->GetObject();
    const Ref<CameraFollowTargetState> follow = manager->gameCamera->SetFollowTarget(dragon);
    // The touch buttons stand behind the dragon, over nothing that it flies to.
    if (manager->isTouchEnabled && m_Hud->playerControls)
        follow->keepRightOf = {m_Hud->playerControls->climbButton->GetObject()->GetRect(),
                               m_Hud->playerControls->diveButton->GetObject()->GetRect()};
    // The background is placed relative to where the camera is now, on its axis and 60 further
    // along z. With the camera at z -140, for example, it lands at z -80.
    if (manager->sceneBackgroundObject)
        manager->sceneBackgroundObject->SetPosition(
            manager->gameCamera->GetObject()->GetPosition() + Vector3(0, 0, StateBackgroundDepth));
    manager->gameCamera->onUpdate = BackgroundRefresh(manager);
    // Without opponents there is nobody to confuse the player with, so no label is made. Its
    // parent is the HUD's tracking transform if there is one, otherwise the HUD itself.
    if (level.opponentTotal > 0 && templates->YouLabelTemplate) {
        m_YouLabel = Instantiate<DragonRacingYouLabel>(
            templates->YouLabelTemplate,
            m_Hud->trackingTransform ? m_Hud->trackingTransform : m_Hud->GetObject());
        m_YouLabel->target = dragon;
    }
    // Sorts the starting places before the position handlers are attached at the end of this
    // method, so this first pass does not bounce the place display. The HUD reads positionNum only
    // after it.
    manager->UpdatePlayerPositions();
    // The factor is set in one step here, because nothing moves yet that could jerk; during the
    // race OnFrame eases it instead. If the monitor has no reading yet, the factor keeps its
    // earlier value.
    if (manager->frameRateMonitor && manager->frameRateMonitor->IsReady())
        GameConstants::timeFactor =
            manager->frameRateMonitor->GetAverageFPS() < SlowFrameRate ? SlowTimeFactor : 1;

    // The HUD is switched on with its panels in their animated-out position. They come in when the
    // get-ready message of an ordinary race ends.
    m_Hud->SetVisible(true);
    m_Hud->SetAnimatedOut();
    m_Hud->playerPositionList->SetData(racers);
    m_Hud->playerScreenLocation->SetData(m_LocalPlayer, racers);
    m_Hud->raceProgress->SetData(m_LocalPlayer);
    m_Hud->raceProgress->SetMapData(racers);
    m_Hud->lapProgress->SetLapCount(1);
    m_Hud->lapProgress->SetLapTotal(level.lapTotal);
    m_Hud->playerRacePosition->SetPositionValue(m_LocalPlayer->positionNum);

    // Maps the level's factor to a share between 0.7 and 1. A factor of 0 gives 0.7, 0.5 gives
    // 0.85 and 1 gives 1; values outside that range are clamped.
    const float k = std::clamp(OpponentSpeedLeast + (OpponentSpeedMost - OpponentSpeedLeast) *
                                                        level.opponentSpeedFactor,
                               OpponentSpeedLeast, OpponentSpeedMost);
    for (const Ref<Player>& racer : racers) {
        const Ref<Character> character = racer->character;
        // Trails stay off while the dragons wait, and OnStartSignal switches them on.
        if (character->motionTrail)
            character->motionTrail->SetTrailRenderersEnabled(false);
        if (racer->IsLocal()) {
            character->moveVelocity = level.startVelocity;
        } else {
            // Multiplies the character's own speed, so differences between characters remain. With
            // k at 0.85 and a draw of 0.5, the factor is 0.85 * (0.8 + 0.075) = 0.74375. The
            // starting velocity below uses k without the random part.
            character->speedAmount *=
                k * (OpponentSpreadBase + OpponentSpread * RandomUtil::GetValue(1.0f));
            character->moveVelocity = k * level.startVelocity;
        }
        racer->onPositionChanged.Add(this, &RaceActiveGameState::OnPlayerPositionChanged);
        racer->onLapCompleted.Add(this, &RaceActiveGameState::OnPlayerLapCompleted);
        racer->onRaceCompleted.Add(this, &RaceActiveGameState::OnPlayerRaceCompleted);
    }
    // StopListening destroys this component, so each set-up begins with a new one.
    manager->GetOrAddComponent<AIPlayerManager>();
}

// Locks the player's control and picks the way into the race. A tutorial is led by its story
// scene, whose end calls OnTutorialLevelCompleted. Any other level goes from how-to-play to
// get-ready to GameStarted, each step started by the callback of the one before, and is counted as
// a play.
void RaceActiveGameState::GameStartup() {
    m_LocalPlayer->isInteractionEnabled = false;
    if (gameManager->IsTutorialLevel()) {
        BrandUtil::SetStoryPlayed(StoryNames::TUTORIAL);
        gameManager->PlayStoryScene(StoryNames::TUTORIAL,
                                    {this, &RaceActiveGameState::OnTutorialLevelCompleted});
        return;
    }
    m_Hud->ShowHowToPlayMessage(
        HowToPlayDelay,
        {this, [this] { ShowGetReadyMessage({this, &RaceActiveGameState::GameStarted}); }});
    ++gameManager->sessionData.playCount;
}

// Shows the cards before the countdown. The start boost is reported through its own callback,
// OnStartBoost, while onComplete runs when the get-ready message is done.
void RaceActiveGameState::ShowGetReadyMessage(Action<> onComplete) {
    const DragonRacingLevelData& level = gameManager->levelData;
    if (!level.isTutorial) {
        const DragonRacingPlayerData record = DragonRacingUtils::GetPlayer();
        // The intro appears only if a finishing place is on record for this level and difficulty;
        // -1 is the value that means there is none.
        if (record.HasLevelStats(0, level.id, level.difficulty) &&
            record.GetLevelStats(0, level.id, level.difficulty).bestPosition != -1)
            m_Hud->ShowRaceIntroMessage(0, {});
    }
    m_TrackName =
        m_Hud->ShowTrackNameMessage(gameManager->gameData->GetTrack(level.trackType).name, 0);
    // Copied out because the callback runs later, and the level reference points into the
    // manager's data, which can be replaced by then.
    const bool isTutorial = level.isTutorial;
    m_Hud->ShowGetReadyMessage(0, {this, &RaceActiveGameState::OnStartBoost},
                               {this, [this, isTutorial, onComplete] {
                                    if (!isTutorial)
                                        m_Hud->AnimateIn();
                                    if (onComplete)
                                        onComplete();
                                }});
    // On touch devices the buttons show their labels until the first press. The handler removes
    // itself, so it must be added again for each race, as happens here.
    if (gameManager->isTouchEnabled) {
        m_Hud->playerControls->SetVisible(true);
        m_Hud->playerControls->ShowInfolabels();
        m_LocalPlayer->onControlPressed.Add(this, &RaceActiveGameState::OnFirstControlPress);
    }
}

void RaceActiveGameState::OnFirstControlPress() {
    m_LocalPlayer->onControlPressed.Remove(this, &RaceActiveGameState::OnFirstControlPress);
    m_Hud->playerControls->HideInfoLabels();
}

// Turns the result of the get-ready card into starting speeds. The player's value picks a point
// between the character's lowest and highest boost speed, so 0.5 lands halfway. Opponents get a
// random value in its place, so how well the player did has no influence on them.
void RaceActiveGameState::OnStartBoost(float boostValue, bool isPerfect) {
    if (m_TrackName)
        m_TrackName->AnimateOut(0);
    const Ref<Character> local = m_LocalPlayer->character;
    local->moveVelocity = Math::Lerp(local->boostMinSpeed, local->boostMaxSpeed, boostValue);
    local->boostPassedTime = LocalBoostHold;
    for (const Ref<Player>& racer : gameManager->players) {
        if (racer->IsLocal())
            continue;
        // One opponent in ten, on average, draws from 0.8 to 0.9; the others draw from the wide
        // range of 0.2 to 5.
        const float t = RandomUtil::GetChance(GoodStartChance)
                            ? RandomUtil::GetRange(GoodStartLeast, GoodStartMost)
                            : RandomUtil::GetRange(StartLeast, StartMost);
        const Ref<Character> dragon = racer->character;
        dragon->moveVelocity = Math::Lerp(dragon->boostMinSpeed, dragon->boostMaxSpeed, t);
        dragon->boostPassedTime = OpponentBoostHold;
    }
    // A perfect start swaps the trail. The old one is destroyed before SetMotionTrailBoost puts
    // another into the same field, since afterwards there would be no reference to it there. The
    // routine is then given the boost trail itself.
    if (isPerfect) {
        const Ref<CharacterMotionTrail> old = local->motionTrail;
        if (old)
            Destroy(old->GetObject());
        local->SetMotionTrailBoost();
        StartRoutine(FadeOutBoostTrail(local->motionTrail, local));
    }
}

// Lets the boost trail die away. After 4 seconds it stops emitting and the default trail takes its
// place; after 8 more its object is destroyed, 12 seconds after the start. Both references are
// parameters, because dragon->motionTrail no longer means the boost trail after the swap, and they
// are checked after each wait in case the objects went away meanwhile.
Routine RaceActiveGameState::FadeOutBoostTrail(Ref<CharacterMotionTrail> trail,
                                               Ref<Character> dragon) {
    co_await Seconds(BoostTrailSeconds);
    if (trail)
        trail->SetEmittersEnabled(false);
    if (dragon)
        dragon->SetMotionTrailDefault();
    co_await Seconds(BoostTrailFade);
    if (trail)
        Destroy(trail->GetObject());
}

// Starts the countdown and its music. The dragons do not get their racing states yet; that waits
// for OnStartSignal at the end of the countdown.
void RaceActiveGameState::GameStarted() {
    gameManager->PlayMusic(gameManager->raceStartMusicAudioClip, StartMusicVolume, true);
    m_Hud->ShowRaceCountdown(0, {this, &RaceActiveGameState::OnStartSignal});
    gameManager->OnGameStart();
}

// The moment the race begins: control is unlocked, trails come on and the racers switch to their
// active states. Setting sessionData.isStarted is what lets OnFrame run the clock and the places.
void RaceActiveGameState::OnStartSignal() {
    gameManager->isPlayingLevel = true;
    m_LocalPlayer->isInteractionEnabled = true;
    m_Hud->ShowRaceStartMessage(GoDelay);
    m_Hud->PlayScreenFlash(WhiteFlash, FlashSeconds, FlashDelay);
    for (const Ref<Player>& racer : gameManager->players) {
        if (racer->character->motionTrail)
            racer->character->motionTrail->SetTrailRenderersEnabled(true);
        if (racer->IsLocal())
            racer->SetState<LocalPlayerActiveState>();
        else
            racer->SetState<AIPlayerActiveState>();
    }
    gameManager->PlayMusic(gameManager->gameMusicAudioClip, RaceMusicVolume, true);
    gameManager->sessionData.isStarted = true;
    if (m_YouLabel)
        m_YouLabel->AnimateOutLabel(YouLabelStay);
    // The listener is added only while this story has not been played, so a player who knows it is
    // not interrupted.
    if (!BrandUtil::HasPlayedStory(StoryNames::HIT_OBSTACLE))
        m_LocalPlayer->onObstacleHit.Add(this, &RaceActiveGameState::OnFirstObstacleHit);
}

// Unsubscribes before the scene starts, so further hits in this race cannot start it again, and
// marks the story as played so that later races do not listen for it.
void RaceActiveGameState::OnFirstObstacleHit() {
    m_LocalPlayer->onObstacleHit.Remove(this, &RaceActiveGameState::OnFirstObstacleHit);
    gameManager->PlayStoryScene(StoryNames::HIT_OBSTACLE);
    BrandUtil::SetStoryPlayed(StoryNames::HIT_OBSTACLE);
}

// Eases the frame-rate factor from the first frame on, even during the countdown, but runs pause
// key, clock and places only once the race has started.
void RaceActiveGameState::OnFrame() {
    const float dt = Time::Delta();
    const Ref<FrameRateMonitor> monitor = gameManager->frameRateMonitor;
    if (monitor && monitor->IsReady())
        GameConstants::timeFactor = Math::Lerp(
            GameConstants::timeFactor,
            monitor->GetAverageFPS() < SlowFrameRate ? SlowTimeFactor : 1, TimeFactorRate * dt);
    DragonRacingGameSessionData& session = gameManager->sessionData;
    if (!session.isStarted || !m_LocalPlayer)
        return;
    const bool isFinished = m_LocalPlayer->isRaceComplete;
    // The key is ignored once the player has finished. On the frame that opens the menu the method
    // returns before the clock advances, so that frame is not counted as race time.
    if (!isFinished && Dudu::BackKey::WasPauseKeyPressed()) {
        gameManager->ShowOptionsMenuAtFrameEnd();
        return;
    }
    // The clock and the places go on for the others until the complete state takes them over,
    // or those who finish in between would all be given the player's time.
    session.passedTime += dt;
    // The list and the manager's listeners are told only when the sorting reports a change, so the
    // HUD list is not rebuilt every frame.
    if (gameManager->UpdatePlayerPositions()) {
        m_Hud->playerPositionList->Invalidate();
        gameManager->onPlayerPositionChanged();
    }
    // Shows the time of the current lap, not of the race: at 75 seconds, in a lap begun at 50, it
    // reads 25. It stands still after the player's finish, although passedTime runs on.
    if (!isFinished)
        m_Hud->clock->SetTimeValue(session.passedTime - m_LocalPlayer->CurrentLapInfo().startTime);
}

// Listens to all racers, but the large place display belongs to the player, so the others are
// ignored here.
void RaceActiveGameState::OnPlayerPositionChanged(Ref<Player> player) {
    if (!player->IsLocal())
        return;
    m_Hud->playerRacePosition->SetPositionValue(player->positionNum);
    m_Hud->playerRacePosition->Bounce();
}

void RaceActiveGameState::ShowFinalLap() {
    m_Hud->AddFinalLapMessage();
    m_Hud->lapProgress->SetFinalLapMessageVisible(true);
}

// Updates the lap displays for the player and passes the event on to the manager's listeners for
// any racer. Here CurrentLapInfo is still the lap just completed, so lap.num + 1 is the one now
// beginning.
void RaceActiveGameState::OnPlayerLapCompleted(Ref<Player> player) {
    if (player->IsLocal()) {
        const PlayerLapRaceInfo& lap = player->CurrentLapInfo();
        m_Hud->AddLapTime(lap.num, lap.PassedTime());
        const int lapTotal = gameManager->levelData.lapTotal;
        const Ref<Player> racer = player;
        if (gameManager->levelData.opponentTotal > 0) {
            // With opponents the final-lap notice waits for the lap message's callback. The racer
            // is asked again at that point, because the race may have moved on or ended since the
            // lap was completed.
            m_Hud->AddLapCompleteMessage({this, [this, racer, lapTotal] {
                                              if (lapTotal > 0 && racer->IsFinalLap() &&
                                                  !racer->isRaceComplete)
                                                  ShowFinalLap();
                                          }});
        } else if (lapTotal > 0 && lap.num + 1 == lapTotal && !player->isRaceComplete) {
            ShowFinalLap();
        }
        if (player->isRaceComplete) {
            m_Hud->lapProgress->SetFinalLapMessageVisible(false);
            m_Hud->lapProgress->SetRaceOverMessageVisible(true);
            m_Hud->PlayScreenFlash(WhiteFlash, FlashSeconds, FlashDelay);
        }
        // The lap now being flown, which is never past the last.
        m_Hud->lapProgress->SetLapCount(std::min(lap.num + 1, std::max(lapTotal, 1)));
        m_Hud->lapProgress->Bounce();
    }
    gameManager->onPlayerLapCompleted(player);
}

// Fixes the player's result once, saves it and starts the way out of the race. The isCompleted
// flag keeps a repeated event from recording a second result, while the manager's listeners hear
// of every call for any racer.
void RaceActiveGameState::OnPlayerRaceCompleted(Ref<Player> player) {
    DragonRacingGameSessionData& session = gameManager->sessionData;
    if (player->IsLocal() && !session.isCompleted) {
        session.isCompleted = true;
        session.position = player->positionNum;
        // The race's own laps only: a finished dragon flies on and keeps counting.
        session.raceLapsInfo.clear();
        // With lapTotal at 3, a completed fourth lap is left out, as is a lap still under way.
        for (const PlayerLapRaceInfo& lap : player->lapsInfo)
            if (lap.isComplete && lap.num <= gameManager->levelData.lapTotal)
                session.raceLapsInfo.push_back(lap);
        // Glides the dragon's place on the screen out past the right edge within a second, so it
        // appears to fly away from the camera. If the camera is in another state, the cast yields
        // nothing and the glide is skipped.
        if (const auto follow =
                gameManager->gameCamera->GetCurrentState().As<CameraFollowTargetState>()) {
            const auto ease = MakeMotion<Vector3Motion>({FinishOffsetSeconds}, follow->screenOffset,
                                                        FinishScreenOffset);
            ease->onApply.Add(follow, [follow](Vector3 value) { follow->screenOffset = value; });
            gameManager->GetOrAddComponent<MotionManager>()->Add(ease);
        }
        gameManager->sceneContainer->HideSpeedBoostAreas();
        const DragonRacingLevelData& level = gameManager->levelData;
        if (gameManager->IsDemoLevel()) {
            CallLater(DemoStoryDelay, {this, &RaceActiveGameState::FinishDemo});
        } else if (!level.isTutorial) {
            const float bestLap = session.BestLapTime();
            const float raceTime = session.RaceTime();
            DragonRacingPlayerData record = DragonRacingUtils::GetPlayer();
            // The comparison must come before AddLevelStats, which takes in the new times. A tie
            // is not a new best, and without earlier statistics the two flags are left as they
            // are.
            if (record.HasLevelStats(0, level.id, level.difficulty)) {
                const auto& stats = record.GetLevelStats(0, level.id, level.difficulty);
                session.hasBestLapTime = bestLap < stats.bestLapTime;
                session.hasBestRaceTime = raceTime < stats.bestFinishTime;
            }
            record.AddLevelStats(0, level.id, level.difficulty, raceTime, bestLap,
                                 session.position);
            DragonRacingUtils::SavePlayer(record);
            const Ref<DragonRacingGameManager> manager = gameManager;
            // The message comes after 2 seconds, and the complete state half a second after its
            // callback. The wait belongs to the manager, and Shutdown cancels the manager's calls,
            // so leaving the race in between does not bring up the results afterwards.
            m_Hud->ShowRaceCompleteMessage(
                RaceCompleteDelay,
                {manager, [manager] {
                     manager->CallLater(
                         CompleteStateDelay,
                         {manager, [manager] { manager->SetState<RaceCompleteGameState>(); }});
                 }});
        }
    }
    gameManager->onPlayerRaceCompleted(player);
}

// Ends the demonstration with a story, then a message whose closing quits the game. If the message
// is still open after 15 seconds, a pulsing highlight is laid over its button.
void RaceActiveGameState::FinishDemo() {
    gameManager->PlayStoryScene(
        StoryNames::FINISHED_DEMO_LEVEL,
        {this, [this] {
             m_DemoMessage = m_Hud->ShowDemoCompleteMessage(
                 0, {this, &RaceActiveGameState::OnDemoMessageClosed});
             m_DemoTimer =
                 CallLater(DemoHighlightSeconds,
                           {this, [this] {
                                if (!m_DemoMessage)
                                    return;
                                // The button stands on the message's own canvas, seen by its
                                // camera.
                                const Ref<Canvas> canvas =
                                    m_DemoMessage->GetComponentInParent<Canvas>();
                                m_FocusArea = m_Hud->CreateTutorialFocusArea(
                                    m_DemoMessage->nextButtonObject->GetObject()->GetPosition(),
                                    canvas ? canvas->GetViewCamera() : Ref<Camera>());
                                m_FocusArea->overlayTransform->SetSize(DemoHighlightSize);
                                m_FocusArea->PlayOverlayPulse();
                                m_FocusArea->AnimateIn();
                            }});
         }});
}

void RaceActiveGameState::OnDemoMessageClosed() {
    // Stopping the timer first keeps the highlight from appearing once the message has been
    // closed. If it is already there, it animates out and then destroys itself.
    m_DemoTimer.Stop();
    if (m_FocusArea) {
        const Ref<TutorialFocusArea> area = m_FocusArea;
        area->AnimateOut(0, {area, [area] { Destroy(area->GetObject()); }});
    }
    const Ref<DragonRacingGameManager> manager = gameManager;
    m_Hud->AnimateInMaskTransition(IrisCloseDelay, IrisCloseSeconds,
                                   {manager, [manager] { manager->QuitGame(); }});
}

// Called when the tutorial story ends. A demonstration stops after saving, because FinishDemo
// handles its exit. Otherwise pending calls and listeners are dropped before the iris closes, so
// nothing from the tutorial race fires while the next level is prepared.
void RaceActiveGameState::OnTutorialLevelCompleted() {
    BrandUtil::SaveTutorialComplete(GameType::RACING);
    if (gameManager->IsDemoLevel())
        return;
    CancelCalls();
    StopListening();
    m_Iris =
        m_Hud->AnimateInMaskTransition(IrisCloseDelay, IrisCloseSeconds,
                                       {this, &RaceActiveGameState::StartNextLevelAfterTutorial});
}

// The camera hook is cleared first, because the environment is about to be taken down; SetupLevel
// sets it again.
void RaceActiveGameState::StartNextLevelAfterTutorial() {
    gameManager->gameCamera->onUpdate = {};
    StartRoutine(NextLevelAtFrameEnd());
}

// Waits for the end of the frame, then chooses the first real level and loads it within this same
// state, without a SetState call. The choice is saved to the player's record, so the next visit to
// the menus finds it too.
Routine RaceActiveGameState::NextLevelAtFrameEnd() {
    co_await EndOfFrame();
    const Ref<DragonRacingGameManager> manager = gameManager;
    m_Hud->SetAnimatedOut();
    DragonRacingPlayerData record = DragonRacingUtils::GetPlayer();
    record.selectedLevelId = manager->gameData->GetMinLevel(manager->currentDifficulty);
    if (record.selectedDifficulty == DifficultyOption::NONE)
        record.selectedDifficulty = DifficultyOption::EASY;
    DragonRacingUtils::SavePlayer(record);
    manager->currentLevel = record.selectedLevelId;
    manager->currentDifficulty = record.selectedDifficulty;
    // Must follow the assignment of currentLevel, since it looks the data up by that id.
    manager->levelData = manager->gameData->GetLevel(manager->currentLevel);
    LoadGame();
    SetEnabled(true);
}

// Clears the same things as RaceLoadGameState::Startup and also the players, who here still come
// from the tutorial. StopListening has to run before this, because it finds the racers through the
// manager's list.
void RaceActiveGameState::LoadGame() {
    m_Hud->ClearMessages();
    m_Hud->ResetToStart();
    m_Hud->SetVisible(false);
    gameManager->gameCamera->ResetToStart();
    gameManager->ClearAllTracks();
    gameManager->ClearEnvironment();
    gameManager->RemoveStoryScenes();
    gameManager->ClearPlayers();
    gameManager->LoadTrack({this, &RaceActiveGameState::OnNextLevelBuilt});
}

// Does the same as a fresh entry into the state, except that Startup's random seeding and music
// check are not repeated.
void RaceActiveGameState::OnNextLevelBuilt() {
    RevealCourse(gameManager);
    SetupLevel();
    GameStartup();
}

// Undoes the connections of SetupLevel and ShowGetReadyMessage. On the racers this state mostly
// removes just its own handlers, while the manager's three events and four of the player's are
// emptied whoever added to them, so other listeners must subscribe again for the next race.
void RaceActiveGameState::StopListening() {
    if (const auto rubberBand = gameManager->GetComponent<AIPlayerManager>())
        DestroyNow(rubberBand);
    gameManager->onPlayerLapCompleted.RemoveAll();
    gameManager->onPlayerPositionChanged.RemoveAll();
    gameManager->onPlayerRaceCompleted.RemoveAll();
    for (const Ref<Player>& racer : gameManager->players) {
        if (!racer)
            continue;
        racer->onPositionChanged.Remove(this, &RaceActiveGameState::OnPlayerPositionChanged);
        racer->onLapCompleted.Remove(this, &RaceActiveGameState::OnPlayerLapCompleted);
        racer->onRaceCompleted.Remove(this, &RaceActiveGameState::OnPlayerRaceCompleted);
    }
    if (m_LocalPlayer) {
        m_LocalPlayer->onControlPressed.RemoveAll();
        m_LocalPlayer->onControlReleased.RemoveAll();
        m_LocalPlayer->onLapCompleted.RemoveAll();
        m_LocalPlayer->onObstacleHit.RemoveAll();
    }
}

// Cancels the manager's delayed calls as well as its own, since the change to the complete state
// is scheduled there.
void RaceActiveGameState::Shutdown() {
    CancelCalls();
    gameManager->CancelCalls();
    StopListening();
    gameManager->gameCamera->onUpdate = {};
}

// Turns the fixed race position into medals, records the result, unlocks the next level on a first
// pass and sets up the wait for the results panel. It listens to the racers again, because
// opponents may still be on the course.
void RaceCompleteGameState::Startup() {
    for (const Ref<Player>& racer : gameManager->players)
        if (racer)
            racer->onRaceCompleted.Add(this, &RaceCompleteGameState::OnPlayerRaceCompleted);
    DragonRacingGameSessionData& session = gameManager->sessionData;
    // Must be worked out before a first pass replaces the manager's levelData with the next
    // level's, or the place would be judged by the wrong level.
    if (gameManager->levelData.hasResultRewards)
        session.medals = DragonRacingUtils::MedalsFor(gameManager->levelData, session.position);

    DragonRacingPlayerData record = DragonRacingUtils::GetPlayer();
    // Kept in locals because currentLevel may move on below, while the medals must still go to the
    // level just flown.
    const int level = gameManager->currentLevel;
    const DifficultyOption difficulty = gameManager->currentDifficulty;
    GamePlayerLevelResultData& result = record.GetOrAddLevelResult(0, level, difficulty);
    const bool wasPassed = result.hasPassed;
    ++result.playCount;
    if (!wasPassed && session.IsResultPassed()) {
        // With a highest level of 6, passing 4 gives 5, and passing 6 gives 6 again. The selection
        // changes only if that level has not been passed yet.
        const int next = std::min(level + 1, gameManager->gameData->GetMaxLevel(difficulty));
        // Asked before this pass is marked, so that passing the highest level selects it.
        if (!record.HasPassedLevel(0, next, difficulty)) {
            record.selectedLevelId = next;
            gameManager->currentLevel = next;
            gameManager->levelData = gameManager->gameData->GetLevel(next);
        }
        result.hasPassed = true;
        session.newLevelPassed = true;
    }
    GamePlayerLevelResultData& kept = record.GetOrAddLevelResult(0, level, difficulty);
    // Keeps the best score: after an earlier 3, a result of 1 leaves 3 in the record.
    kept.statusScore = std::max(session.medals, kept.statusScore);
    DragonRacingUtils::SavePlayer(record);
    // A medal counts towards the brand's challenge, gold towards its gold mask.
    if (session.medals >= 1)
        Skarnel::Challenge::Update(Skarnel::Challenge::RACING_BIT, session.medals >= 3);

    gameManager->gameCamera->onUpdate = BackgroundRefresh(gameManager);
    CallLater(ResultsDelay, {this, &RaceCompleteGameState::AfterFinish});
    gameManager->PlayMusic(gameManager->menuMusicAudioClip, MenuMusicVolume, true);
}

// The first gold medal is celebrated with a story before the results. It is marked as played
// before it starts, and its end leads to the same ShowResults as the direct way.
void RaceCompleteGameState::AfterFinish() {
    if (gameManager->sessionData.medals >= 3 &&
        !BrandUtil::HasPlayedStory(StoryNames::GOT_GOLD_MEDAL)) {
        BrandUtil::SetStoryPlayed(StoryNames::GOT_GOLD_MEDAL);
        gameManager->PlayStoryScene(StoryNames::GOT_GOLD_MEDAL,
                                    {this, &RaceCompleteGameState::ShowResults});
        return;
    }
    ShowResults();
}

// Keeps clock and places running for opponents still in the race, as the active state did until
// now, so that each of them finishes with a time of its own.
void RaceCompleteGameState::OnFrame() {
    gameManager->sessionData.passedTime += Time::Delta();
    if (gameManager->UpdatePlayerPositions()) {
        gameManager->hud->playerPositionList->Invalidate();
        gameManager->onPlayerPositionChanged();
    }
}

// The active state passed finishes on until its listeners were removed; this does the same for
// late finishers, so the manager's listeners still hear of them.
void RaceCompleteGameState::OnPlayerRaceCompleted(Ref<Player> player) {
    gameManager->onPlayerRaceCompleted(player);
}

// Clears the HUD away and opens the panel whose three buttons lead out of the race. Their actions
// are bound to the manager, since they end in a state change, a restart or quitting.
void RaceCompleteGameState::ShowResults() {
    const Ref<DragonRacingGameManager> manager = gameManager;
    // The panels would stand half under the result; the next race's set-up brings them back. The
    // help, pause, climb and dive buttons go with the race that they serve, and come back with the
    // next.
    manager->hud->AnimateOut();
    manager->hud->SetRaceButtonsVisible(false);
    if (const Ref<DragonRacingPlayerControls> controls = manager->hud->playerControls) {
        controls->ResetToStart();
        controls->SetVisible(false);
    }
    const auto panel = Instantiate<DragonRacingResultMessage>(manager->ResultMessageTemplate,
                                                              manager->canvasTransform);
    panel->onMainMenuPressed = {
        manager, [manager] {
            const auto question =
                manager->ShowAcceptMessage("Are you sure you want to quit?", "QUIT", "CANCEL");
            // The open panels are looked up when the player confirms, not captured when the
            // question is asked. The game quits from the animate-out callback of a result panel.
            question->onOk = {manager, [manager] {
                                  for (const auto& result :
                                       manager->canvasTransform
                                           ->GetComponentsInChildren<DragonRacingResultMessage>())
                                      result->AnimateOut(
                                          {manager, [manager] { manager->QuitGame(); }});
                              }};
        }};
    panel->onLevelSelectPressed = {manager, [manager, panel] {
                                       panel->AnimateOut(
                                           {manager, [manager] {
                                                // The option is added before the state changes, so
                                                // it is already in place when the settings state
                                                // starts.
                                                manager->AddSettingOption(
                                                    DragonRacingGameManager::LEVEL_SELECT_MENU);
                                                manager->SetState<RaceGameSettingsState>();
                                            }});
                                   }};
    panel->onPlayAgainPressed = {
        manager,
        [manager, panel] { panel->AnimateOut({manager, &DragonRacingGameManager::RestartLevel}); }};
    panel->AnimateIn();
}

// Empties the racers' events completely, whoever subscribed, and cancels the wait for AfterFinish,
// so no result panel opens over the next state.
void RaceCompleteGameState::Shutdown() {
    CancelCalls();
    for (const Ref<Player>& racer : gameManager->players) {
        if (!racer)
            continue;
        racer->onRaceCompleted.RemoveAll();
        racer->onLapCompleted.RemoveAll();
        racer->onPositionChanged.RemoveAll();
    }
    gameManager->gameCamera->onUpdate = {};
}

}
