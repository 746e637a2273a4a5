/*
 * Takes the ball puzzle from loading to its result through three states that replace one another
 * in the manager's slot. The load state clears the stage and asks for an environment; the active
 * state runs title, level menu, tutorial and play; the complete state scores the attempt, saves
 * it, pays out and shows the result. They share the manager's `levelData` and `sessionData`: the
 * first says which level to build, the second carries clay, stars and the started and completed
 * flags from play to scoring. Much of the flow hangs on callbacks of masks, messages and stories,
 * so a step usually begins when the one before it has reported back.
 */
#include "minigames/fennick/game_states.h"

#include "engine/input/input.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "minigames/fennick/balls.h"
#include "minigames/fennick/game_camera.h"
#include "minigames/fennick/hud.h"
#include "minigames/fennick/interaction_areas.h"
#include "minigames/fennick/level_button.h"
#include "minigames/fennick/local_player.h"
#include "minigames/fennick/professor.h"
#include "minigames/fennick/result_message.h"
#include "minigames/fennick/scene_environment.h"
#include "minigames/fennick/setting_launchers.h"
#include "minigames/framework/effects/mask_transition.h"
#include "minigames/framework/menus/level_select_menu.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/host/mini_game_manager.h"

LUM_DESCRIBE(Fennick::SuperColliderLoadGameState, Fennick::SuperColliderGameState)
LUM_DESCRIBE(Fennick::SuperColliderActiveGameState, Fennick::SuperColliderGameState,
             Fields(hud, localPlayer, backgroundSceneObject), Watched(levelData))
LUM_DESCRIBE(Fennick::SuperColliderCompleteState, Fennick::SuperColliderGameState)

namespace Fennick {
namespace {

namespace Extensions = Dudu::ComponentExtensions;

// The area under which the complete state looks up and writes level results; both must use the
// same value, or a saved result would not be found again.
constexpr int StateArea = 0;
constexpr float HudInDelay = 1;
constexpr float MaskOpenDelay = 1;
constexpr float MaskOpenSeconds = 2;
constexpr float InteractablesInDelay = 0.7f;
constexpr float InteractionHelpDelay = 1.5f;
constexpr float HelpOutDelay = 0.15f;
constexpr float RevealDelay = 0.15f;
constexpr float RevealStoryDelay = 0.5f;
constexpr float RunOutOfClayDelay = 0.3f;
constexpr float TutorialLoadDelay = 1;
constexpr float ResultDelay = 0.5f;
constexpr float StoryCheckDelay = 1;

/// Resets the camera and empties the HUD, as before every level.
void ClearScreen(SuperColliderGameManager& manager) {
    // The camera may be missing and is then skipped, but the HUD is dereferenced unchecked, so it
    // must exist before a state starts.
    if (manager.gameCamera) {
        manager.gameCamera->ResetToStart();
        manager.gameCamera->RemoveState();
    }
    SuperColliderHud& hud = *manager.hud;
    hud.ResetToStart();
    hud.ClearContent();
    hud.ClearMessages();
    hud.SetAnimatedOut();
}

}

void SuperColliderLoadGameState::Startup() {
    SuperColliderGameManager& manager = *gameManager;
    // Put up before anything is cleared, so that the old level comes down behind it.
    const Ref<SceneObject> fader = Instantiate(manager.BlackFaderTemplate, manager.canvasTransform);
    manager.ClearStoryScenes();
    manager.ClearEnvironment();
    ClearScreen(manager);
    // The manager, not this state, finishes the load: a restart may replace the state before the
    // level has arrived, and the fader must lift all the same.
    const Ref<SuperColliderGameManager> owner = gameManager;
    manager.StartLoadingEnvironment({owner, [owner, fader] { owner->CompleteFirstLoad(fader); }});
}

// Takes a copy of the level, not a link to it. A later change to the manager's `levelData` shows
// here only when `LoadGame` copies it again.
void SuperColliderActiveGameState::OnCreate() {
    SuperColliderGameState::OnCreate();
    hud = gameManager->hud;
    levelData = gameManager->levelData;
}

// A reference into the manager, so what is written here outlives this state and is what the
// complete state scores.
SuperColliderSessionData& SuperColliderActiveGameState::Session() const {
    return gameManager->sessionData;
}

// Tests the manager first, so that the answer is false, not a null dereference, when the manager
// is gone.
bool SuperColliderActiveGameState::IsCurrent() const {
    return gameManager && gameManager->GetCurrentState() == this;
}

// Picks the way into the level from the manager's flags. With the default 7 (1 + 2 + 4) the title
// comes first and its flag is cleared, leaving 6, so the next active state opens at the level
// menu. With 4 alone neither screen is shown and `StartupGame` runs at once on the environment
// already there. With 0 the opening mask is left out too.
void SuperColliderActiveGameState::Startup() {
    SuperColliderGameManager& manager = *gameManager;
    ClearScreen(manager);
    SetupLevel();
    if (manager.menuOptions != 0) {
        // The callback has to be built before `AnimateOutMaskTransition` returns the mask it must
        // destroy. Both sides share this holder, which is filled by the assignment; a callback
        // that ran earlier would find it empty and do nothing.
        const auto mask = std::make_shared<Ref<Dudu::MaskTransition>>();
        *mask = hud->AnimateOutMaskTransition(0, {this, [mask] {
                                                      if (*mask)
                                                          Destroy((*mask)->GetObject());
                                                  }});
    }
    if (manager.HasMenuOption(GameMenuOption::TITLE_SCREEN_ON_START)) {
        // Cleared before the title is shown; the title's own callback then looks at the level menu
        // flag to choose the next step.
        manager.ClearMenuOption(GameMenuOption::TITLE_SCREEN_ON_START);
        AddBackgroundScene();
        ShowTitleScreen();
    } else if (manager.HasMenuOption(GameMenuOption::GAME_SETTINGS_MENU)) {
        AddBackgroundScene();
        ShowLevelSelectMenu();
    } else {
        StartupGame();
    }
    // Subscribed for the life of the state, not per level: `LoadGame` builds another level within
    // the same state and relies on these listeners still being there.
    manager.onClayUsedChanged.Add(this, &Self::OnClayUsedChanged);
    manager.onClayDrawEmpty.Add(this, &Self::OnClayDrawEmpty);
    manager.onSimulationStarted.Add(this, &Self::OnSimulationStarted);
    manager.onSimulationEnded.Add(this, &Self::OnSimulationEnded);
    manager.onBallCollision.Add(this, &Self::OnBallCollision);
}

// Undoes what the state set up on the manager, which lives on. `RemoveAll` drops the listeners of
// everyone, not just this state's, so other parts that listen to these events have to subscribe
// again for the next active state.
void SuperColliderActiveGameState::Shutdown() {
    SuperColliderGameManager& manager = *gameManager;
    // First, so that no delayed step, such as the load after the tutorial, runs on a state that
    // has been shut down.
    Extensions::StopAllDelayCallbacks(this);
    RemoveBackgroundScene();
    // This component sits on the manager's object, so it would outlast the state if it were not
    // removed here.
    Dudu::ComponentExtensions::RemoveComponents<GameTimeSpeedBehaviour>(gameManager);
    manager.onClayUsedChanged.RemoveAll();
    manager.onClayDrawEmpty.RemoveAll();
    manager.onSimulationPlayPressed.RemoveAll();
    manager.onSimulationStarted.RemoveAll();
    manager.onSimulationEnded.RemoveAll();
    manager.onBallCollision.RemoveAll();
    manager.onLevelCompleted.RemoveAll();
    manager.onPlayerAdded.RemoveAll();
    manager.onPlayerRemoved.RemoveAll();
    manager.onLauncherPowerChanged.RemoveAll();
    if (localPlayer) {
        // The player's state goes with it, so that nothing on screen calls into a state that is
        // gone.
        localPlayer->RemoveState();
        Destroy(localPlayer->GetObject());
        localPlayer = {};
        manager.localPlayer = {};
        manager.onPlayerRemoved();
    }
}

// On the way through the level menu this runs twice: in `Startup` with the level known then, and
// after loading with the level `LoadGame` settled on. Without the second run the session would
// keep the clay total, clay limit and id of the earlier level. The reset must come first, as it
// would otherwise wipe the copied values.
void SuperColliderActiveGameState::SetupLevel() {
    SuperColliderSessionData& session = Session();
    session.ResetToStart();
    session.isTutorial = levelData.isTutorial;
    session.isClayLimited = levelData.isClayLimited;
    session.clayTotal = levelData.clayAmount;
    session.levelId = levelData.id;
}

// Does nothing when the scene is already up or there is no template; in both cases the environment
// is left as it is. Otherwise the backdrop takes the environment's place, so a level has to be
// loaded again after it.
void SuperColliderActiveGameState::AddBackgroundScene() {
    if (backgroundSceneObject || !gameManager->BackgroundSceneTemplate)
        return;
    backgroundSceneObject = Instantiate(gameManager->BackgroundSceneTemplate);
    gameManager->ClearEnvironment();
}

// May be called repeatedly: `LoadGame`, `StartupGame` and `Shutdown` all do so, and emptying the
// reference makes the later calls do nothing.
void SuperColliderActiveGameState::RemoveBackgroundScene() {
    if (backgroundSceneObject)
        Destroy(backgroundSceneObject);
    backgroundSceneObject = {};
}

// Plays the first clip once and, when it ends, the second in a loop. The fade is asked for after
// the clip has started, since it works on the music now playing.
void SuperColliderActiveGameState::PlayMenuMusic(float fadeDuration, float startDelay) {
    SuperColliderGameManager& manager = *gameManager;
    manager.PlayMusic(manager.menuMusic1AudioClip, 1, false, true,
                      {this, [this] {
                           gameManager->PlayMusic(gameManager->menuMusic2AudioClip, 1, true, true);
                       }});
    manager.FadeInMusic(fadeDuration, startDelay);
}

void SuperColliderActiveGameState::ShowTitleScreen() {
    PlayMenuMusic(2, 0.5f);
    gameManager->ShowTitleScreen(
        {this, [this] {
             if (gameManager->HasMenuOption(GameMenuOption::GAME_SETTINGS_MENU))
                 ShowLevelSelectMenu();
             else
                 StartupGame();
         }});
}

void SuperColliderActiveGameState::ShowLevelSelectMenu() {
    SuperColliderGameManager& manager = *gameManager;
    const Ref<AudioClip> playing = manager.GetMusicClip();
    // Either menu clip may already be running, from the title screen or from the end of the
    // results music. It is then left alone, so that opening the menu does not start the tune over.
    if (!playing ||
        (playing != manager.menuMusic1AudioClip && playing != manager.menuMusic2AudioClip))
        PlayMenuMusic(1, 0.1f);
    const FennickPlayerGameData brand = FennickUtil::GetPlayer();
    const int passed = SuperColliderUtils::GetPlayer().GetPassedLevelCount();
    // A player who has passed levels but lacks the tutorial mark skips the menu, because
    // `LoadGame` would replace the choice with the tutorial anyway. With no level passed the menu
    // is shown, yet the tutorial is still what loads.
    if (!FennickUtil::IsTutorialComplete(brand, GameType::SUPER_COLLIDER) && passed > 0) {
        hud->AnimateInMaskTransition(0, {});
        Extensions::WaitForFrameEnd(this, {this, [this] { LoadGame(); }});
        return;
    }
    const Ref<Dudu::ScrollableLevelSelectMenu> menu = hud->ShowLevelSelectMenu(
        0, {},
        {this,
         [this](int) {
             // Looked up afresh, because the callback is built before `ShowLevelSelectMenu` has
             // returned the menu. The number passed in is ignored; `LoadGame` reads the manager's
             // `levelData`.
             const Ref<Dudu::ScrollableLevelSelectMenu> open =
                 FindComponent<Dudu::ScrollableLevelSelectMenu>();
             // Menu out, mask in, end of frame, then load: each step waits for the one before, so
             // the player does not see the old scene being cleared.
             const auto cover = [this] {
                 hud->AnimateInMaskTransition(0, {this, [this] {
                                                      Extensions::WaitForFrameEnd(
                                                          this, {this, [this] { LoadGame(); }});
                                                  }});
             };
             if (open)
                 open->AnimateOut(0, {this, cover});
             else
                 cover();
         }},
        {});
    if (passed > 0 && menu)
        Extensions::DelayCallback(this, RevealDelay, {this, [this, menu] {
                                                          // The menu may have been closed during the delay, so
                                                          // it is tested again here and once more in the
                                                          // reveal itself.
                                                          if (menu)
                                                              ShowBlueprintLevelReveal();
                                                      }});
}

// Introduces the special levels a single time per player. It gives up when the menu has gone, when
// the story has been played, or when no special level is available yet. In the last case the story
// is not marked, so a later visit to the menu can still show it.
void SuperColliderActiveGameState::ShowBlueprintLevelReveal() {
    const Ref<Dudu::ScrollableLevelSelectMenu> menu =
        FindComponent<Dudu::ScrollableLevelSelectMenu>();
    if (!menu || FennickUtil::HasPlayedStory(UNLOCKED_SIMPLE_MACHINE_LEVEL_START))
        return;
    const SuperColliderDataAsset& data = *gameManager->gameData;
    bool hasSpecial = false;
    for (const Ref<Dudu::LevelSelectMenuButton>& button : menu->GetLevelButtons()) {
        const SuperColliderLevelData* level = data.FindLevel(button->id);
        if (level && level->IsSpecialLevel() && button->isAvailable) {
            // Set whatever type the button has; the cast below matters just for changing its look.
            hasSpecial = true;
            if (const auto special = button.As<SuperColliderLevelSelectMenuButton>())
                special->SetIsSpecial(false);
        }
    }
    if (!hasSpecial)
        return;
    // Blocks the menu through the delay and the story, so that no level can be picked under them.
    // The story's completion callback gives input back, so each way out added after this point has
    // to do the same.
    menu->SetInteractionEnabled(false);
    Extensions::DelayCallback(
        this, RevealStoryDelay,
        {this, [this, menu] {
             // Marked as the story starts, so one that is broken off is not shown again.
             FennickUtil::SetStoryPlayed(UNLOCKED_SIMPLE_MACHINE_LEVEL_START);
             gameManager->PlayStoryScene(UNLOCKED_SIMPLE_MACHINE_LEVEL_START,
                                         {this, [menu] {
                                              if (menu)
                                                  menu->SetInteractionEnabled(true);
                                          }});
             if (const Ref<Dudu::MaskTransition> mask = hud->GetCurrentMaskTransition())
                 mask->Resume();
         }});
}

// Settles the level, clears the stage and loads the environment. As long as the tutorial is not
// marked complete, the tutorial level replaces whatever was chosen. The data checks come before
// any clearing, so a throw leaves the present scene standing.
void SuperColliderActiveGameState::LoadGame() {
    SuperColliderGameManager& manager = *gameManager;
    if (!FennickUtil::IsTutorialComplete(FennickUtil::GetPlayer(), GameType::SUPER_COLLIDER)) {
        const SuperColliderLevelData* tutorial = manager.gameData->FindTutorialLevel();
        if (!tutorial)
            throw std::runtime_error("The ball puzzle's data has no tutorial level");
        manager.levelData = *tutorial;
    } else if (!manager.gameData->FindLevel(manager.levelData.id)) {
        throw std::runtime_error(
            fmt::format("The ball puzzle's data has no level {}", manager.levelData.id));
    }
    RemoveBackgroundScene();
    // Renews the copy made in `OnCreate`, since the menu or the lines above may have changed the
    // manager's level.
    levelData = manager.levelData;
    if (manager.gameCamera) {
        manager.gameCamera->ResetToStart();
        manager.gameCamera->RemoveState();
    }
    manager.ClearStoryScenes();
    manager.ClearEnvironment();
    hud->ResetToStart();
    hud->ClearContent();
    hud->ClearMessages();
    hud->SetAnimatedOut();
    // The order matters. `PrepareEnvironment` needs the loaded scene, `SetupLevel` resets the
    // session, and `StartupGame` leads on to marking that session as started; a reset after it
    // could undo the mark.
    manager.StartLoadingEnvironment({this, [this] {
                                         gameManager->PrepareEnvironment();
                                         SetupLevel();
                                         StartupGame();
                                     }});
}

// Expects an environment to be in place, either the one the load state asked for or the one
// `LoadGame` has just loaded.
void SuperColliderActiveGameState::StartupGame() {
    SuperColliderGameManager& manager = *gameManager;
    RemoveBackgroundScene();
    const Ref<SuperCollierTemplateManager> templates = SuperCollierTemplateManager::Instance();
    const Ref<LocalPlayer> player = Instantiate<LocalPlayer>(templates->LocalPlayerTemplate,
                                                             manager.environmentContainerTransform);
    player->GetObject()->SetName(templates->LocalPlayerTemplate->GetRoot()->GetName());
    localPlayer = player;
    manager.localPlayer = player;
    // Raised after both references are set, so that a listener can already reach the player
    // through the manager.
    manager.onPlayerAdded();
    GameStarted();
}

// Starts music and HUD, then opens the mask, and play begins through `begin`. A level loaded from
// the menu or after the tutorial is already covered by a mask, which is used again; otherwise one
// is made now.
void SuperColliderActiveGameState::GameStarted() {
    SuperColliderGameManager& manager = *gameManager;
    manager.PlayMusic(manager.gameMusic1AudioClip, 1, true, true);
    manager.FadeInMusic(1, 0.1f);
    hud->AnimateIn(HudInDelay);
    Ref<Dudu::MaskTransition> mask = hud->GetCurrentMaskTransition();
    if (!mask)
        mask = hud->AnimateInMaskTransition(0, {});
    // Marks the session as started, which is what lets `OnFrame` do anything, and holds back
    // player and interactables until the start message has run its course. A tutorial leaves early
    // with both still held back and goes on in `StartTutorial`.
    const auto begin = [this] {
        SuperColliderSessionData& session = Session();
        session.isStarted = true;
        session.isActive = true;
        if (localPlayer) {
            localPlayer->SetInteractionEnabled(false);
            localPlayer->SetState<LocalPlayer::SetupLevelState>();
        }
        if (gameManager->sceneEnvironment) {
            gameManager->sceneEnvironment->SetInteractablesVisible(false);
            gameManager->sceneEnvironment->SetInteractablesEnabled(false);
        }
        if (levelData.isTutorial) {
            StartTutorial();
            return;
        }
        ShowInfoHelpMessages();
        hud->ShowGameStartMessage(0, {}, {this, [this] {
                                              // Time has passed since the message was asked for,
                                              // so player and environment are read again and may
                                              // be missing.
                                              if (localPlayer)
                                                  localPlayer->SetInteractionEnabled(true);
                                              if (const Ref<SceneEnvironment> environment =
                                                      gameManager->sceneEnvironment) {
                                                  for (const Ref<ISceneInteractable>& control :
                                                       environment->SceneInteractables()) {
                                                      control->SetVisible(true);
                                                      control->SetInteractionEnabled(true);
                                                      control->PlayAnimateIn(InteractablesInDelay);
                                                  }
                                              }
                                          }});
    };
    if (mask) {
        const Ref<Dudu::MaskTransition> cover = mask;
        mask->AnimateOut(MaskOpenDelay, MaskOpenSeconds, {this, begin},
                         {this, [cover] {
                              if (cover)
                                  Destroy(cover->GetObject());
                          }});
    } else {
        // With no mask there is no callback to wait for, so play begins at once.
        begin();
    }
}

// Hides the HUD and shows the instructions first; the player gets control when they close. The
// tutorial is marked complete at the end of its story or on reaching the goal, whichever comes
// first.
void SuperColliderActiveGameState::StartTutorial() {
    hud->SetVisible(false);
    if (localPlayer)
        localPlayer->SetInteractionEnabled(false);
    gameManager->ShowInstructions(
        0, {},
        {this, [this] {
             if (localPlayer)
                 localPlayer->SetInteractionEnabled(true);
             FennickUtil::SetStoryPlayed(TUTORIAL_START);
             gameManager->PlayStoryScene(
                 TUTORIAL_START,
                 {this, [] { FennickUtil::SaveTutorialComplete(GameType::SUPER_COLLIDER); }});
             // Added after the instructions have closed, so a level completion before that does
             // not set off the move to the first real level.
             gameManager->onLevelCompleted.Add(this, &Self::OnTutorialLevelCompleted);
         }});
}

// Must save the tutorial as complete before `LoadGame` runs, or that would choose the tutorial
// again. The listener is dropped straight away, so a second completion cannot queue a second load.
void SuperColliderActiveGameState::OnTutorialLevelCompleted() {
    FennickUtil::SaveTutorialComplete(GameType::SUPER_COLLIDER);
    gameManager->onLevelCompleted.Remove(this, &Self::OnTutorialLevelCompleted);
    gameManager->ClearStoryScenes();
    // Game time, so that the slow motion of the meeting has ended first.
    Extensions::DelayCallback(
        this, TutorialLoadDelay,
        {this, [this] {
             SuperColliderGameManager& manager = *gameManager;
             SuperColliderPlayerData player = SuperColliderUtils::GetPlayer();
             player.selectedLevelId = 0;
             player.selectedDifficulty = player.SelectedDifficultyOrEasy();
             SuperColliderUtils::SavePlayer(player);
             manager.currentLevel = player.selectedLevelId;
             manager.currentDifficulty = int(player.selectedDifficulty);
             // `LoadGame` takes its level from here once the tutorial is marked complete, so this
             // has to be set before the mask closes and the load begins.
             manager.levelData = manager.gameData->GetLevel(manager.currentLevel);
             hud->AnimateInMaskTransition(0, {this, [this] {
                                                  if (hud->clayUsedAmountBar) {
                                                      hud->clayUsedAmountBar->SetVisible(true);
                                                      hud->clayUsedAmountBar->SetAnimatedIn();
                                                  }
                                                  Extensions::WaitForFrameEnd(
                                                      this, {this, [this] { LoadGame(); }});
                                              }});
         }});
}

// Offers launcher help once per saved player, and the general interaction hint at each start of a
// normal level.
void SuperColliderActiveGameState::ShowInfoHelpMessages() {
    SuperColliderGameManager& manager = *gameManager;
    const Ref<SceneEnvironment> environment = manager.sceneEnvironment;
    const auto offerHelp = [this](std::string_view messageName, const char* text,
                                  Ref<InteractionArea> area) {
        SuperColliderPlayerData player = SuperColliderUtils::GetPlayer();
        if (player.HasMessageShown(messageName))
            return;
        // Saved before the message appears, so it counts as seen even if the player leaves at
        // once.
        player.SetMessageShown(messageName);
        SuperColliderUtils::SavePlayer(player);
        const Ref<SuperColliderHelpMessage> message = hud->ShowHelpMessage(text, 0);
        // The message is already up at this point. With no area to listen to, it stays until the
        // simulation starts and all help is hidden.
        if (!area) {
            Log::Error(
                "A launcher of the ball puzzle's level has no interaction area for its help");
            return;
        }
        // The first change in the area sends the message away and drops this listener, so later
        // changes do not animate it again.
        area->onChanged.Add(this, [this, area, message] {
            if (message)
                message->AnimateOut(HelpOutDelay, {});
            area->onChanged.RemoveAllOf(Ref<SuperColliderActiveGameState>(this));
        });
    };
    if (environment) {
        // Cannons take precedence. In a level with both kinds the claw help is not offered, even
        // when the cannon help has been seen before. The help is tied to the first launcher of its
        // kind.
        if (const auto cannons = environment->GetAll<CannonBallLauncher>(); !cannons.empty())
            offerHelp(
                PlayerMessageNames::CANNON_LAUNCHER_HELP,
                SharedStrings::AIR_BLAST_CANNON_HELP_MESSAGE,
                cannons.front()->GetComponentInChildren<InteractionArea>(Search::WithInactive));
        else if (const auto claws = environment->GetAll<ClawBallLauncher>(); !claws.empty())
            offerHelp(PlayerMessageNames::CLAW_LAUNCHER_HELP,
                      SharedStrings::CLAW_LAUNCHER_HELP_MESSAGE,
                      claws.front()->GetComponentInChildren<InteractionArea>(Search::WithInactive));
    }
    interactionHelpMessage = hud->ShowInteractionHelpMessage(InteractionHelpDelay);
    gameManager->onSimulationStarted.Add(this, [this] { hud->HideAllHelpMessages(HelpOutDelay); });
}

// Waits for `isStarted`, so input and completion flags count for nothing behind menus and masks.
// Completion is polled from the session rather than taken from an event.
void SuperColliderActiveGameState::OnFrame() {
    if (!Session().isStarted)
        return;
    if (interactionHelpMessage &&
        (Input::WasPressed(MouseButton::Primary) || !Input::GetTouches().empty())) {
        hud->HideInteractionHelpMessage(interactionHelpMessage);
        interactionHelpMessage = {};
    }
    // Keep this last: `SetState` replaces this state, so nothing after it should rely on its
    // members.
    if (Session().isCompleted)
        gameManager->SetState<SuperColliderCompleteState>();
}

// Ignores the amount passed in and asks the session for the share left, so the bar and the final
// score use the same figure. The clamp keeps the bar within its range: a factor of -0.05 becomes
// 0.
void SuperColliderActiveGameState::OnClayUsedChanged(float) {
    if (hud->clayUsedAmountBar)
        hud->clayUsedAmountBar->targetValue =
            std::clamp(Session().ClayRemainingFactor(), 0.0f, 1.0f);
}

void SuperColliderActiveGameState::OnClayDrawEmpty() {
    Extensions::DelayCallback(this, RunOutOfClayDelay,
                              {this, [this] {
                                   // Tested when the delay ends, not when it begins. If the event
                                   // comes twice within 0.3, two callbacks run, but the first
                                   // marks the story and the second finds it played.
                                   if (FennickUtil::HasPlayedStory(RUN_OUT_OF_CLAY_START))
                                       return;
                                   FennickUtil::SetStoryPlayed(RUN_OUT_OF_CLAY_START);
                                   gameManager->PlayStoryScene(RUN_OUT_OF_CLAY_START);
                               }});
}

void SuperColliderActiveGameState::OnSimulationStarted() {
    gameManager->PlayMusic(gameManager->gameMusic2AudioClip, 1, true, true);
}

void SuperColliderActiveGameState::OnSimulationEnded() {
    SuperColliderGameManager& manager = *gameManager;
    manager.PlayMusic(manager.gameMusic1AudioClip, 1, true, true);
    manager.FadeInMusic(2, 1);
}

// Ends the active phase before telling the listeners, so they see an inactive session. It does not
// itself set `isCompleted`, which is what `OnFrame` waits for.
void SuperColliderActiveGameState::OnBallCollision() {
    Session().isActive = false;
    gameManager->onLevelCompleted();
}

// Returns the highest star count whose target is met, or -1 when none is. With targets 80 for 3
// stars, 50 for 2 and 20 for 1, a value of 60 fails the first and meets the second, giving 2.
// Sorting a copy by stars, highest first, is what makes the first match the best one.
int SuperColliderCompleteState::GetStars(const SuperColliderLevelData& level,
                                         float clayRemainingFactor) {
    std::vector<SuperColliderResultRewardData> rewards = level.resultRewards;
    std::ranges::stable_sort(rewards, std::greater<>(), &SuperColliderResultRewardData::stars);
    const int value = SuperColliderUtils::RoundUpPercent(clayRemainingFactor);
    for (const SuperColliderResultRewardData& reward : rewards) {
        if (reward.passTarget <= value)
            return reward.stars;
    }
    return -1;
}

void SuperColliderCompleteState::Startup() {
    SuperColliderGameManager& manager = *gameManager;
    const SuperColliderDataAsset& data = *manager.gameData;
    const SuperColliderLevelData played = manager.levelData;
    SuperColliderSessionData& session = manager.sessionData;
    SuperColliderPlayerData player = SuperColliderUtils::GetPlayer();
    // Read before the step to the next level further down changes `currentLevel`, so that stars,
    // rewards and result are booked on the level just played.
    const int levelId = manager.currentLevel;
    const auto difficulty = DifficultyOption(manager.currentDifficulty);

    if (played.hasResultRewards) {
        // -1 and 0 mean different things: -1 is a failed attempt stored as 0 stars, while a reward
        // worth 0 stars still counts as passed.
        const int stars = GetStars(data.GetLevel(levelId), session.ClayRemainingFactor());
        session.stars = std::max(stars, 0);
        session.resultType = stars >= 0 ? SuperColliderSessionResultType::PASSED
                                        : SuperColliderSessionResultType::FAILED;
    }
    if (session.IsResultPassed()) {
        // Gathers the ids and books them after the loop. Two items that share a `rewardId` are
        // therefore both given, while a replay finds the id collected and gives nothing.
        std::vector<int> taken;
        for (const SuperColliderRewardUnlockItemData& item :
             data.GetLevel(levelId).rewardUnlockItems) {
            if (player.HasCollectedReward(item.rewardId))
                continue;
            taken.push_back(item.rewardId);
            if (item.type == LevelUnlockRewardType::LEVEL_BLUEPRINT) {
                session.unlockedLevelBlueprints.push_back({item.id});
                player.AddLevelBlueprintInventory(item.id, 1);
                continue;
            }
            // Searches to the end instead of stopping at the first match, so that a duplicate id
            // is noticed. The default option is passed over, so an item that names it ends in the
            // "no ball option" error. Either throw comes before `SavePlayer`, so nothing from this
            // attempt is saved.
            const SuperColliderCharacterCustomisationData* option = nullptr;
            for (const SuperColliderCharacterCustomisationData& candidate :
                 data.characterCustomisationOptions) {
                if (candidate.id == CharacterCustomisationIds::DEFAULT || candidate.id != item.id)
                    continue;
                if (option)
                    throw std::runtime_error(fmt::format(
                        "The ball puzzle's data lists the ball option \"{}\" twice", item.id));
                option = &candidate;
            }
            if (!option)
                throw std::runtime_error(
                    fmt::format("The ball puzzle's data has no ball option \"{}\"", item.id));
            session.unlockedCharacterCustomisations.push_back({option->featureType, item.id});
            player.AddCustomisationInventory(item.id);
        }
        player.AddCollectedRewards(taken);
    }

    // Must be asked before `GetOrAddLevelResult`, which adds the missing record. The payment below
    // depends on the answer.
    const bool isFirstCompletion = !player.HasLevelResult(StateArea, levelId, difficulty);
    Dudu::GamePlayerLevelResultData& result =
        player.GetOrAddLevelResult(StateArea, levelId, difficulty);
    result.playCount += 1;
    // Moves the selection on the first pass of this level and difficulty. The next id is capped:
    // with a highest id of 20, level 20 gives min(21, 20) = 20 and has no successor. If the next
    // level has been passed already, the selection stays where it is.
    if (!result.hasPassed && session.IsResultPassed()) {
        const int next = std::min(levelId + 1, data.GetMaxLevelId());
        if (!player.HasPassedLevel(StateArea, next, difficulty)) {
            const SuperColliderLevelData& nextLevel = data.GetLevel(next);
            player.selectedLevelId = nextLevel.id;
            player.selectedDifficulty = DifficultyOption(nextLevel.difficulty);
            manager.currentLevel = nextLevel.id;
            manager.currentDifficulty = nextLevel.difficulty;
            // The next active state copies this in `OnCreate`, so "play again" after a first pass
            // has the following level ready.
            manager.levelData = nextLevel;
        }
        result.hasPassed = true;
        session.newLevelPassed = true;
    }
    const float remaining = session.ClayRemainingFactor();
    // Compared before `bestScore` is raised, as it could not be beaten afterwards. `playCount`
    // already includes this attempt, so a first play does not count as a record. With 0.4 stored,
    // a second play that leaves 0.6 does.
    if (result.playCount > 1 && remaining > result.bestScore)
        session.isBestScore = true;
    result.bestScore = std::max(result.bestScore, remaining);
    // Keeps the best stars ever reached, so a weaker replay does not lower the three-star count
    // below.
    result.statusScore = std::max(result.statusScore, session.stars);
    const bool isPassed = result.hasPassed;
    SuperColliderUtils::SavePlayer(player);

    FennickPlayerGameData brand = FennickUtil::GetPlayer();
    // Finishing any level counts as having done the tutorial, so `LoadGame` no longer forces it.
    if (!FennickUtil::IsTutorialComplete(brand, GameType::SUPER_COLLIDER)) {
        FennickUtil::SetTutorialComplete(brand, GameType::SUPER_COLLIDER);
        FennickUtil::SavePlayer(brand);
    }

    const int threeStarResults = int(
        std::ranges::count_if(player.levelResults, [](const Dudu::GamePlayerLevelResultData& r) {
            return r.statusScore >= 3;
        }));
    if (threeStarResults == data.GetEnabledLevelsCount())
        Hub::TrophyProgress::Add(TrophyIds::THREE_STARS, 1);
    if (player.GetCustomisationOwnedCount() >= int(data.characterCustomisationOptions.size()))
        Hub::TrophyProgress::Add(TrophyIds::ALL_CUSTOM, 1);
    if (session.clayUsed <= 0 && isPassed)
        Hub::TrophyProgress::Add(TrophyIds::NO_CLAY, 1);
    if (!manager.m_CarUsed && isPassed)
        Hub::TrophyProgress::Add(TrophyIds::NO_CAR, 1);

    // Pays for a pass with 1 to 3 stars; a pass with 0 stars earns nothing. The second argument
    // tells whether a result existed before, so that a repeat can be paid differently.
    if (session.IsResultPassed() && session.stars > 0 && session.stars <= 3) {
        const Minigames::Payment payment = Minigames::MiniGameManager::GetCurrentReward().ForStars(
            session.stars, !isFirstCompletion);
        if (payment.tokens != 0)
            Minigames::MiniGameBase::Pay(payment);
    }

    // Both routes lead to `CheckStories`. Without a new blueprint it comes after 0.5 + 1 = 1.5;
    // with one, the 1 starts when the message reports back. If several were unlocked, the message
    // names the first.
    Extensions::DelayCallback(
        this, ResultDelay,
        {this, [this] {
             const SuperColliderSessionData& attempt = gameManager->sessionData;
             if (attempt.unlockedLevelBlueprints.empty()) {
                 Extensions::DelayCallback(this, StoryCheckDelay,
                                           {this, &SuperColliderCompleteState::CheckStories});
                 return;
             }
             gameManager->hud->ShowBlueprintUnlockedMessage(
                 attempt.unlockedLevelBlueprints.front().id, 0, {},
                 {this,
                  [this] {
                      Extensions::DelayCallback(this, StoryCheckDelay,
                                                {this, &SuperColliderCompleteState::CheckStories});
                  }},
                 {});
         }});
}

// Plays at most one story and then shows the result. Completing all levels goes before full stars;
// when it wins, the other story stays unmarked and can still come after a later three-star
// attempt.
void SuperColliderCompleteState::CheckStories() {
    SuperColliderGameManager& manager = *gameManager;
    const SuperColliderPlayerData player = SuperColliderUtils::GetPlayer();
    const int passed =
        player.GetLevelCompleteCount(StateArea, DifficultyOption(manager.currentDifficulty));
    if (passed == manager.gameData->GetEnabledLevelsCount() &&
        !FennickUtil::HasPlayedStory(COMPLETED_ALL_LEVELS_START)) {
        FennickUtil::SetStoryPlayed(COMPLETED_ALL_LEVELS_START);
        manager.PlayStoryScene(COMPLETED_ALL_LEVELS_START, {this, &Self::ShowResult});
        return;
    }
    if (manager.sessionData.stars == 3 && !FennickUtil::HasPlayedStory(GOT_FULL_STARS_START)) {
        FennickUtil::SetStoryPlayed(GOT_FULL_STARS_START);
        manager.PlayStoryScene(GOT_FULL_STARS_START, {this, &Self::ShowResult});
        return;
    }
    ShowResult();
}

void SuperColliderCompleteState::ShowResult() {
    PlayResultsMusic();
    const auto panel = Instantiate<SuperColliderResultMessage>(gameManager->ResultMessageTemplate,
                                                               gameManager->canvasTransform);
    // The panel animates out before either choice is carried out, so the change of state or the
    // way out does not cut it off.
    panel->onMainMenuPressed = {
        this,
        [this, panel] { panel->AnimateOut({this, &SuperColliderCompleteState::OnMainMenu}); }};
    panel->onPlayAgainPressed = {
        this,
        [this, panel] { panel->AnimateOut({this, &SuperColliderCompleteState::OnPlayAgain}); }};
    panel->AnimateIn();
}

void SuperColliderCompleteState::OnMainMenu() {
    // The callbacks hold the manager rather than this state, which may be gone by the time the
    // hub's screen closes.
    const Ref<SuperColliderGameManager> manager = gameManager;
    if (const Ref<Minigames::MiniGameManager> hub = Minigames::MiniGameManager::Instance())
        hub->ShowBookAdUI({manager, [manager] { manager->QuitGame(); }});
    else
        manager->QuitGame();
}

// Goes back to the active state without the load state. With the level menu flag set the menu
// appears, and `LoadGame` fetches the environment after the choice.
void SuperColliderCompleteState::OnPlayAgain() {
    gameManager->SetState<SuperColliderActiveGameState>();
}

// Chains four clips: results intro, results music, first menu clip, then the second in a loop. The
// callbacks belong to the manager, so the chain carries on when another state takes over, and the
// level menu leaves it alone once a menu clip is playing.
void SuperColliderCompleteState::PlayResultsMusic() {
    SuperColliderGameManager& manager = *gameManager;
    const Ref<SuperColliderGameManager> owner = gameManager;
    manager.PlayMusic(manager.resultsIntroMusicAudioClip, 1, false, true,
                      {owner, [owner] {
                           owner->PlayMusic(owner->resultsMusic1AudioClip, 1, false, true,
                                            {owner, [owner] {
                                                 owner->PlayMusic(
                                                     owner->menuMusic1AudioClip, 1, false, true,
                                                     {owner, [owner] {
                                                          owner->PlayMusic(
                                                              owner->menuMusic2AudioClip, 1, true,
                                                              true);
                                                      }});
                                                 owner->FadeInMusic(3, 0);
                                             }});
                       }});
}

// Drops a pending blueprint message or `CheckStories`, so that no result panel opens over whatever
// replaced this state. The music is left running.
void SuperColliderCompleteState::Shutdown() {
    Extensions::StopAllDelayCallbacks(this);
}

}
