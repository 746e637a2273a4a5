/*
 * Plays one round of the shop game and then settles its result. The active state resets the
 * session, goes through the menus, loads the shop, and sets up the spawner, player and camera; its
 * frame update then runs the clock until it hands over to the complete state. That state judges
 * the orders, records and pays the result, may play a story, and shows the results, from which
 * replay or next leads back to a new active state. Both work on the manager's one session record,
 * so the figures counted in play are the ones judged.
 */
#include "minigames/runafair/game_states.h"

#include "engine/runtime/time.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "minigames/framework/effects/black_fader.h"
#include "minigames/framework/menus/difficulty_select_menu.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/host/mini_game_manager.h"
#include "minigames/runafair/book_counters.h"
#include "minigames/runafair/customer_cards.h"
#include "minigames/runafair/customer_player.h"
#include "minigames/runafair/customer_spawner.h"
#include "minigames/runafair/game_camera.h"
#include "minigames/runafair/hud.h"
#include "minigames/runafair/local_player.h"
#include "minigames/runafair/player_character.h"
#include "minigames/runafair/runafair_base.h"
#include "minigames/runafair/shop_scene.h"

LUM_DESCRIBE(RunAFair::RunAFairActiveGameState, RunAFair::RunAFairGameState,
             Watched(levelData, timeWarningMessage, m_IsPaused), Methods(Pause, Resume, LoadGame))
LUM_DESCRIBE(RunAFair::RunAFairCompleteState, RunAFair::RunAFairGameState)

namespace RunAFair {
namespace {

using Minigames::MiniGameManager;
using Minigames::MinigameMedal;

constexpr char CustomersServedRow[] = "Customers Served";
constexpr char BooksBoughtRow[] = "Books Bought";
constexpr char TryAgain[] = "Try Again";
constexpr char NoDropsTrophy[] = "FAIR_NO_DROPS";
constexpr char HardFrenzyTrophy[] = "FAIR_HARD_FRENZY";

// The default branch gives the bronze story to EASY and also to a value outside the three
// difficulties.
const char* MedalStory(DifficultyOption difficulty) {
    switch (difficulty) {
    case DifficultyOption::HARD:
        return StoryNames::EARNED_FIRST_GOLD_MEDAL;
    case DifficultyOption::MEDIUM:
        return StoryNames::EARNED_FIRST_SILVER_MEDAL;
    default:
        return StoryNames::EARNED_FIRST_BRONZE_MEDAL;
    }
}

const char* LeaderboardSuffixOf(DifficultyOption difficulty) {
    switch (difficulty) {
    case DifficultyOption::HARD:
        return "_Hard";
    case DifficultyOption::MEDIUM:
        return "_Medium";
    default:
        return "_Easy";
    }
}

// Guards the places that turn a difficulty into a medal by adding one, so that a value outside
// these three becomes no medal instead of an invalid one.
bool IsRated(DifficultyOption difficulty) {
    return difficulty == DifficultyOption::EASY || difficulty == DifficultyOption::MEDIUM ||
           difficulty == DifficultyOption::HARD;
}

// Does nothing when the cover is already gone or carries no BlackFader, so callers need not test
// it.
void FadeOut(const Ref<SceneObject>& fader, float delay, float duration) {
    if (!fader)
        return;
    if (const Ref<Dudu::BlackFader> black = fader->GetComponent<Dudu::BlackFader>())
        black->FadeOut(delay, duration);
}

}

void RunAFairActiveGameState::OnCreate() {
    // The base has to run first, since it finds the manager that the HUD is taken from.
    RunAFairGameState::OnCreate();
    if (gameManager)
        hud = gameManager->hud;
}

// Returns the manager's own record and not a copy, so what is counted here is still there for the
// complete state after this state has gone.
RunAFairSessionData& RunAFairActiveGameState::Session() const {
    return gameManager->sessionData;
}

void RunAFairActiveGameState::Startup() {
    RunAFairGameManager& manager = *gameManager;
    // The reset comes before OpenMenus, which can go straight on into StartupGame; resetting later
    // would wipe the isStarted and totalTime set there.
    Session().ResetToStart();
    hud->ResetToStart();
    hud->ClearContent();
    hud->ClearMessages();
    manager.AngryCustomers = 0;
    manager.HasSetFrenzyState = false;
    // The intro plays once without looping, and its end starts the menu loop.
    manager.PlayMusic(manager.mainMenuIntroAudioClip, manager.musicVolume, false, true,
                      {this, &RunAFairActiveGameState::PlayMenuLoop});
    OpenMenus();
    manager.onCustomerAdded.Add(this, &RunAFairActiveGameState::OnCustomerAdded);
    manager.onCustomerRemoved.Add(this, &RunAFairActiveGameState::OnCustomerRemoved);
    manager.onCustomerFrustrated.Add(this, &RunAFairActiveGameState::OnCustomerFrustrated);
    manager.onCustomerAngry.Add(this, &RunAFairActiveGameState::OnCustomerAngry);
    manager.onCustomerOrderCompleted.Add(this, &RunAFairActiveGameState::OnCustomerOrderCompleted);
}

// The manager outlives this state, so the listeners added in Startup and in StartPlay are taken
// off here. Left on, they would be called for a state that is over, and the next play's would come
// on top of them.
void RunAFairActiveGameState::Shutdown() {
    RunAFairGameManager& manager = *gameManager;
    manager.onCustomerAdded.RemoveAllOf(this);
    manager.onCustomerRemoved.RemoveAllOf(this);
    manager.onCustomerFrustrated.RemoveAllOf(this);
    manager.onCustomerAngry.RemoveAllOf(this);
    manager.onCustomerOrderCompleted.RemoveAllOf(this);
    StopListeningToStands();
}

void RunAFairActiveGameState::OpenMenus() {
    RunAFairGameManager& manager = *gameManager;
    // The exchange reads the replay flag and clears it in one step, so it skips the menus for one
    // play only.
    if (std::exchange(manager.playsSameLevelAgain, false))
        return LoadGame();
    if (manager.HasMenuOption(GameMenuOption::TITLE_SCREEN_ON_START)) {
        // Cleared before the title is shown, so later plays of this manager go past it. With the
        // default options of 7, clearing 1 leaves 6; GAME_SETTINGS_MENU, which is 2, is still set,
        // and the difficulty menu comes next.
        manager.ClearMenuOption(GameMenuOption::TITLE_SCREEN_ON_START);
        manager.ShowTitleScreen(
            {this, [this] {
                 // The option is read when the title closes, so a change made while it was up
                 // still counts. Without the settings menu, play starts in the shop that is
                 // already loaded.
                 if (gameManager->HasMenuOption(GameMenuOption::GAME_SETTINGS_MENU))
                     ShowDifficultyMenu();
                 else
                     StartupGame();
             }});
        return;
    }
    if (manager.HasMenuOption(GameMenuOption::GAME_SETTINGS_MENU))
        ShowDifficultyMenu();
    else
        StartupGame();
}

// The chosen difficulty is not used in this callback: LoadGame goes by the manager's levelData.
// The load waits until the menu has finished animating out.
void RunAFairActiveGameState::ShowDifficultyMenu() {
    m_Menu = hud->ShowDifficultySelectMenu(
        0,
        {this,
         [this](DifficultyOption) {
             if (m_Menu)
                 m_Menu->AnimateOut(0, {this, &RunAFairActiveGameState::LoadGame});
         }},
        {});
}

void RunAFairActiveGameState::PlayMenuLoop() {
    RunAFairGameManager& manager = *gameManager;
    m_MenuLoopCount = 0;
    manager.PlayMusic(manager.menuMusicLoop1AudioClip, manager.musicVolume, true, true,
                      {this, &RunAFairActiveGameState::OnMenuLoopPassed});
}

// Called at the end of each pass of the first loop. If MenuLoopPasses were 3, the first two calls
// would return and the third would switch to the second loop, which hands back to PlayMenuLoop
// after one pass.
void RunAFairActiveGameState::OnMenuLoopPassed() {
    RunAFairGameManager& manager = *gameManager;
    if (++m_MenuLoopCount < MenuLoopPasses)
        return;
    m_MenuLoopCount = 0;
    manager.PlayMusic(manager.menuMusicLoop2AudioClip, manager.musicVolume, true, true,
                      {this, &RunAFairActiveGameState::PlayMenuLoop});
}

void RunAFairActiveGameState::LoadGame() {
    RunAFairGameManager& manager = *gameManager;
    RunAFairSessionData& session = Session();
    // Until the tutorial is marked complete, the tutorial level takes the place of whichever level
    // was chosen. It is written to the manager's levelData because StartLoadingEnvironment takes
    // the scene name from there.
    if (StallmereUtil::IsTutorialComplete(StallmereUtil::GetPlayer(), GameType::RUN_A_FAIR)) {
        session.isTutorial = false;
    } else {
        const RunAFairLevelData* tutorial = manager.gameData->FindTutorialLevel();
        if (!tutorial)
            throw std::runtime_error("The fair's data has no tutorial level");
        session.isTutorial = true;
        manager.levelData = *tutorial;
    }
    // Copied only after the tutorial has had its chance to replace the level, since SetupLevel
    // takes the play's length from this copy.
    levelData = manager.levelData;
    m_Fader = Instantiate(manager.BlackFaderTemplate, manager.canvasTransform);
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
    // The method returns before the shop is in, and OnLoaded carries on from there. This load does
    // not raise OnGameLoad, so the manager's pending action plays no part in it.
    manager.StartLoadingEnvironment({this, &RunAFairActiveGameState::OnLoaded});
}

void RunAFairActiveGameState::OnLoaded() {
    FadeOut(m_Fader, FadeOutDelay, FadeOutTime);
    SetupLevel();
    StartupGame();
}

void RunAFairActiveGameState::SetupLevel() {
    RunAFairGameManager& manager = *gameManager;
    // Tells StartupGame that the level is prepared, so that the path through LoadGame does not
    // make a second spawner.
    m_IsLevelSetUp = true;
    Session().totalTime = levelData.totalTime;
    const Ref<RunAFairTemplateManager> templates = RunAFairTemplateManager::Instance();
    if (!templates || !templates->CustomerSpawnerTemplate)
        throw std::runtime_error("The fair has no template for its customer spawner");
    // The spawner is made under the shop's object. OnBookStandChanged and the complete state find
    // it there, and ClearEnvironment destroys it together with the shop.
    if (manager.sceneEnvironment)
        Instantiate(templates->CustomerSpawnerTemplate, manager.sceneEnvironment->GetObject());
}

void RunAFairActiveGameState::StartupGame() {
    RunAFairGameManager& manager = *gameManager;
    // A seeded play draws its customers afresh and steps its physics from its own start, however
    // long the island and the menus ran before it.
    Random::Reseed("Stallmere Frenzy");
    Time::RestartPhysicsSteps();
    // Straight to play, without the menu that would have loaded the level: its clock and its
    // spawner come first all the same.
    if (!m_IsLevelSetUp) {
        levelData = manager.levelData;
        SetupLevel();
    }
    // The clock can be set only now, because the remaining time rests on the totalTime that
    // SetupLevel filled in.
    hud->clock->SetCurrentValue(Session().RemainingTime());
    const Ref<RunAFairTemplateManager> templates = RunAFairTemplateManager::Instance();
    if (!templates->PlayerTemplate)
        throw std::runtime_error("The fair has no template for its player");
    // Without a shop the player is made with no parent and there are no start locations to search
    // for.
    const Ref<SceneObject> shop =
        manager.sceneEnvironment ? manager.sceneEnvironment->GetObject() : Ref<SceneObject>();
    const Ref<SceneObject> made = Instantiate(templates->PlayerTemplate, shop);
    made->SetName(templates->PlayerTemplate->GetRoot()->GetName());
    manager.localPlayer = made->GetComponent<LocalPlayer>();
    if (!manager.localPlayer)
        throw std::runtime_error("The fair's player template has no LocalPlayer");
    const Ref<PlayerCharacter> body = manager.localPlayer->CreateCharacter();
    const std::vector<Ref<PlayerStartLocation>> starts =
        shop ? shop->GetComponentsInChildren<PlayerStartLocation>()
             : std::vector<Ref<PlayerStartLocation>>();
    // One of the shop's start locations is drawn at random; with none, the player stays where it
    // was made.
    if (!starts.empty()) {
        const Ref<SceneObject> start = starts[Random::Range(0, int(starts.size()))]->GetObject();
        manager.localPlayer->SetOriginPosition(start->GetPosition(), start->GetRotation());
    }
    if (manager.gameCamera) {
        manager.gameCamera->FrameFor(manager.isTouchEnabled);
        manager.gameCamera->FollowTarget(body->GetObject());
    }
    if (Session().isTutorial)
        StartTutorial();
    else
        StartPlay();
    // Set for the tutorial as well as for normal play. The clock also needs isActive, which is set
    // when the count-in leaves, so a tutorial does not run down its time.
    Session().isStarted = true;
    hud->AnimateIn(HudInDelay);
}

// The tutorial and its story are saved as done when they begin, not when they end, so a player who
// leaves halfway gets the normal game next time. Both marks go into one copy of the player's data
// and are saved together. There is no count-in, so the player can interact at once.
void RunAFairActiveGameState::StartTutorial() {
    RunAFairGameManager& manager = *gameManager;
    manager.localPlayer->SetInteractionEnabled(true);
    StallmerePlayerGameData brand = StallmereUtil::GetPlayer();
    brand.SetStoryPlayed(StallmereUtil::StoryKey(StoryNames::TUTORIAL));
    StallmereUtil::SetTutorialComplete(brand, GameType::RUN_A_FAIR);
    StallmereUtil::SavePlayer(brand);
    manager.PlayStoryScene(StoryNames::TUTORIAL);
    manager.localPlayer->SetActiveState();
}

// Listens to the shop's book stands for the frenzy and opens with a count-in. Until
// OnCountInLeaving runs, the player cannot interact and the clock stands still.
void RunAFairActiveGameState::StartPlay() {
    RunAFairGameManager& manager = *gameManager;
    if (manager.sceneEnvironment) {
        m_Stands = manager.sceneEnvironment->GetObject()->GetComponentsInChildren<BookStand>();
        for (const Ref<BookStand>& stand : m_Stands)
            stand->onBooksChanged.Add(this, &RunAFairActiveGameState::OnBookStandChanged);
    }
    manager.localPlayer->SetInteractionEnabled(false);
    manager.localPlayer->SetActiveState();
    manager.PlayMusic(manager.gameMusicIntroAudioClip, manager.musicVolume, false, true);
    hud->ShowStartMessage(StartMessageDelay, {this, &RunAFairActiveGameState::OnCountInLeaving},
                          {});
    if (manager.isTouchEnabled)
        hud->ShowTouchControlsHelpMessage(TouchHelpDelay);
}

// Here the play really begins: the looping music replaces the intro, and isActive lets OnFrame
// count time and lets upset customers set off their stories. The player is tested because the
// callback comes later, when the shop may have been cleared.
void RunAFairActiveGameState::OnCountInLeaving() {
    RunAFairGameManager& manager = *gameManager;
    manager.PlayMusic(manager.gameMusicLoopAudioClip, manager.musicVolume, true, true);
    Session().isActive = true;
    if (manager.localPlayer)
        manager.localPlayer->SetInteractionEnabled(true);
}

void RunAFairActiveGameState::OnFrame() {
    RunAFairSessionData& session = Session();
    if (m_IsPaused || !session.isStarted || !session.isActive)
        return;
    session.passedTime += Time::Delta();
    hud->clock->SetCurrentValue(session.RemainingTime());
    UpdateWarnings();
    // Overshoot is cut back to the full time: with 120 seconds in all, a frame that brings the
    // count to 120.02 leaves it at 120.
    if (session.passedTime >= session.totalTime) {
        session.passedTime = session.totalTime;
        session.isCompleted = true;
    }
    // Tested apart from the time, so a play marked complete in another way ends here too. The
    // change of state comes last because it shuts this state down.
    if (session.isCompleted)
        gameManager->SetState<RunAFairCompleteState>();
}

// At most one warning opens in a call. A level that starts with less time than both limits shows
// the first warning in one frame and the final one in the next, once the first is marked as shown.
void RunAFairActiveGameState::UpdateWarnings() {
    RunAFairSessionData& session = Session();
    const float remaining = session.RemainingTime();
    if (remaining <= FirstWarningTime &&
        !session.timeWarniningValues[RunAFairTimeWarningType::WARNING_1])
        ShowWarning(RunAFairTimeWarningType::WARNING_1, "60s");
    else if (remaining <= FinalWarningTime &&
             !session.timeWarniningValues[RunAFairTimeWarningType::WARNING_FINAL])
        ShowWarning(RunAFairTimeWarningType::WARNING_FINAL, "15s");
    // While a warning is up its text follows the clock. By default nearbyint rounds halves to the
    // even number, so 12.5 gives "12s" and 13.5 gives "14s".
    if (timeWarningMessage)
        timeWarningMessage->SetTimeText(fmt::format("{}s", int(std::nearbyint(remaining))));
}

void RunAFairActiveGameState::ShowWarning(RunAFairTimeWarningType type, const char* text) {
    // Marked before anything is shown, since UpdateWarnings runs every active frame and would
    // otherwise open the same warning again and again.
    Session().timeWarniningValues[type] = true;
    if (timeWarningMessage)
        timeWarningMessage->AnimateOut(0, {});
    const Ref<RunAFairTimeWarningMessage> shown =
        hud->ShowTimeWarningMessage(0, WarningShowTime, {}, {});
    // The one before, still leaving, must not forget this one when it is gone.
    timeWarningMessage = shown;
    shown->onAnimateOutCompleted = {this, [this, shown] {
                                        if (timeWarningMessage == shown)
                                            timeWarningMessage = {};
                                    }};
    shown->SetTimeText(text);
}

// An empty list is ruled out first, because all_of is true for no elements and a shop without
// stands would count as full. A stand that no longer exists does not hold the others back: with
// three stands, one gone and two full, the answer is true.
bool RunAFairActiveGameState::AreAllStandsFull() const {
    return !m_Stands.empty() && std::ranges::all_of(m_Stands, [](const Ref<BookStand>& stand) {
        return !stand || stand->AllSlotsUsed();
    });
}

void RunAFairActiveGameState::OnBookStandChanged() {
    if (Session().isTutorial || !AreAllStandsFull())
        return;
    const Ref<CustomerSpawner> spawner =
        gameManager->sceneEnvironment
            ? gameManager->sceneEnvironment->GetObject()->GetComponentInChildren<CustomerSpawner>()
            : Ref<CustomerSpawner>();
    // A frenzy starts only from normal emission, so further changes to full stands do not start it
    // again while it lasts.
    if (!spawner || !spawner->IsEmissionNormal())
        return;
    spawner->SetFrenzyState();
    // Stays set for the rest of the play, even if the frenzy ends, because AwardTrophies asks
    // whether there was one at all.
    gameManager->HasSetFrenzyState = true;
}

// Stands destroyed with their shop are skipped. Emptying the list makes a second call harmless,
// and also covers a play that never listened, such as the tutorial.
void RunAFairActiveGameState::StopListeningToStands() {
    for (const Ref<BookStand>& stand : m_Stands) {
        if (stand)
            stand->onBooksChanged.RemoveAllOf(this);
    }
    m_Stands.clear();
}

void RunAFairActiveGameState::OnCustomerOrderCompleted(Ref<CustomerPlayer> customer) {
    RunAFairSessionData& session = Session();
    // The order counts even when the customer or its book stack is gone; only the books are then
    // left out. This count is what Judge compares with the pass target.
    ++session.ordersCompleted;
    if (customer && customer->character && customer->character->bookStack)
        session.booksBought += customer->character->bookStack->SlotCount();
    hud->completedOrdersInfo->SetCurrentValue(session.ordersCompleted);
    hud->completedOrdersInfo->PlayBounce();
}

void RunAFairActiveGameState::PlayStoryOnce(const char* nodeName) {
    StallmerePlayerGameData brand = StallmereUtil::GetPlayer();
    const std::string key = StallmereUtil::StoryKey(nodeName);
    if (brand.HasPlayedStory(key))
        return;
    // The story is marked and saved before it plays, so it does not come back even if the player
    // leaves in the middle of it.
    brand.SetStoryPlayed(key);
    StallmereUtil::SavePlayer(brand);
    gameManager->PlayStoryScene(nodeName);
}

void RunAFairActiveGameState::OnCustomerFrustrated(Ref<CustomerPlayer>) {
    if (Session().isActive)
        PlayStoryOnce(StoryNames::FIRST_CUSTOMER_FRUSTRATED);
}

void RunAFairActiveGameState::OnCustomerAngry(Ref<CustomerPlayer>) {
    if (!Session().isActive)
        return;
    // Counted before the story and whether or not the story plays, because a single angry customer
    // costs the trophy for a play without any. Outside active play nothing is counted.
    ++gameManager->AngryCustomers;
    PlayStoryOnce(StoryNames::FIRST_CUSTOMER_ANGRY);
}

void RunAFairActiveGameState::OnCustomerAdded(Ref<CustomerPlayer> customer) {
    if (hud->customerStatusContainer)
        hud->customerStatusContainer->AddCustomer(customer);
}

void RunAFairActiveGameState::OnCustomerRemoved(Ref<CustomerPlayer> customer) {
    if (hud->customerStatusContainer)
        hud->customerStatusContainer->RemoveCustomer(customer);
}

// Zero means no medal, so a difficulty's medal is its value plus one: a difficulty of value 2
// gives medal 3. The session's medals decide only whether there is a medal, not which one.
int RunAFairCompleteState::MedalNumber(const RunAFairSessionData& session,
                                       DifficultyOption difficulty) {
    if (!session.IsResultPassed() || session.medals == 0 || !IsRated(difficulty))
        return 0;
    return int(difficulty) + 1;
}

// The order matters: the shop is stopped so that the counts stand still, Judge sets the result,
// and RecordResult and Payout then go by it. The story and the results wait for StoryDelay.
void RunAFairCompleteState::Startup() {
    RunAFairGameManager& manager = *gameManager;
    if (manager.sceneEnvironment) {
        // The spawner is one of them: nobody more comes, and no music follows a frenzy.
        for (const Ref<Component>& component :
             manager.sceneEnvironment->GetObject()->GetComponentsInChildren<Component>()) {
            if (auto* actor = dynamic_cast<ISceneObject*>(component.Get()))
                actor->SetInActiveState();
        }
    }
    Judge(*manager.gameData, manager.levelData, manager.currentDifficulty, manager.sessionData);
    RunAFairPlayerData player = RunAFairUtils::GetPlayer();
    RecordResult(player, manager.currentLevel, manager.currentDifficulty, manager.sessionData);
    MiniGameManager::LogMinigameComplete();
    Payout();
    // The player's data was read, changed by RecordResult and is written back here; without this
    // the recorded result would be lost.
    RunAFairUtils::SavePlayer(player);
    CallLater(StoryDelay, {this, &RunAFairCompleteState::AttemptPlayLevelCompleteStoryScene});
}

void RunAFairCompleteState::Judge(const RunAFairDataAsset& data, const RunAFairLevelData& level,
                                  DifficultyOption difficulty, RunAFairSessionData& session) {
    // A level without result rewards has nothing to be judged by, so the session's result and
    // medals stay as they were.
    if (!level.hasResultRewards)
        return;
    const RunAFairResultRewardData& reward = data.GetLevelResultReward(level.id, difficulty);
    // Reaching the target exactly is a pass: with a target of 10, nine orders fail and ten pass.
    if (session.ordersCompleted < reward.passTarget) {
        session.resultType = RunAFairSessionResultType::FAILED;
        session.medals = 0;
    } else {
        session.resultType = RunAFairSessionResultType::PASSED;
        session.medals = reward.medals;
    }
}

void RunAFairCompleteState::RecordResult(RunAFairPlayerData& player, int level,
                                         DifficultyOption difficulty,
                                         RunAFairSessionData& session) {
    // A reference into the player's record, so the changes below are made in the data that Startup
    // then saves.
    Dudu::GamePlayerLevelResultData& result = player.GetOrAddLevelResult(Area, level, difficulty);
    ++result.playCount;
    // Only the first pass of this level and difficulty sets newLevelPassed; later passes leave it
    // alone.
    if (!result.hasPassed && session.IsResultPassed()) {
        result.hasPassed = true;
        session.newLevelPassed = true;
    }
    // Compared before bestScore is raised, or the new score could never beat it. A first play is
    // not called a best. With a best of 12, a second play of 15 counts and raises the best to 15,
    // while another 12 does not.
    session.isBestScore = result.playCount >= 2 && result.bestScore < session.ordersCompleted;
    result.bestScore = std::max(result.bestScore, float(session.ordersCompleted));
    result.statusScore = std::max(result.statusScore, session.medals);
}

void RunAFairCompleteState::Payout() {
    const RunAFairGameManager& manager = *gameManager;
    if (!manager.sessionData.IsResultPassed())
        return;
    // A passed play can still have no medal, when its reward gives none. The number is then 0, and
    // the payment is looked up for that.
    const auto medal = MinigameMedal(MedalNumber(manager.sessionData, manager.currentDifficulty));
    const Minigames::Payment payment = MiniGameManager::GetCurrentReward().ForMedal(medal);
    MiniGameManager::LogMinigameMedal(medal);
    if (payment.tokens != 0)
        Minigames::MiniGameBase::Pay(payment);
}

// Every path ends in ShowResults: at once after a failed play or a story already seen, otherwise
// when the story closes. The story is marked as played and saved before it begins, as in
// PlayStoryOnce.
void RunAFairCompleteState::AttemptPlayLevelCompleteStoryScene() {
    RunAFairGameManager& manager = *gameManager;
    if (!manager.sessionData.IsResultPassed()) {
        ShowResults();
        return;
    }
    const char* node = MedalStory(manager.currentDifficulty);
    StallmerePlayerGameData brand = StallmereUtil::GetPlayer();
    const std::string key = StallmereUtil::StoryKey(node);
    if (brand.HasPlayedStory(key)) {
        ShowResults();
        return;
    }
    brand.SetStoryPlayed(key);
    StallmereUtil::SavePlayer(brand);
    manager.PlayStoryScene(node, {this, &RunAFairCompleteState::ShowResults});
}

void RunAFairCompleteState::ShowResults() {
    RunAFairGameManager& manager = *gameManager;
    const RunAFairSessionData& session = manager.sessionData;
    manager.PlayMusic(manager.resultsMusicAudioClip, manager.musicVolume, true, true);
    Minigames::MinigameOutputData output(MiniGameManager::GetMinigameSaveID());
    // Kept in a static shared with the host, so it is set before the results open and cleared
    // again by DoQuitGame.
    MiniGameManager::LeaderboardSuffix = LeaderboardSuffixOf(manager.currentDifficulty);
    output.SetOutputValue(CustomersServedRow, session.ordersCompleted);
    output.SetOutputValue(BooksBoughtRow, session.booksBought);
    if (session.IsResultPassed()) {
        output.SetMedal(IsRated(manager.currentDifficulty)
                            ? MinigameMedal(int(manager.currentDifficulty) + 1)
                            : MinigameMedal::NONE);
    } else {
        output.SetMessage(TryAgain);
        output.SetMedal(MinigameMedal::NONE);
    }
    // The trophies are given before the two counters below are reset, since they depend on them.
    AwardTrophies(session, manager.currentDifficulty, manager.AngryCustomers,
                  manager.HasSetFrenzyState);
    manager.AngryCustomers = 0;
    manager.HasSetFrenzyState = false;
    MiniGameManager::ShowPostGameUI(output, {this, &RunAFairCompleteState::OnReplay},
                                    {this, &RunAFairCompleteState::OnNext},
                                    {gameManager, &RunAFairGameManager::QuitGame});
}

// Only a passed play on HARD can earn these. The two are tested separately, so one play with a
// frenzy and no angry customer earns both.
void RunAFairCompleteState::AwardTrophies(const RunAFairSessionData& session,
                                          DifficultyOption difficulty, int angryCustomers,
                                          bool hasSetFrenzyState) {
    if (!session.IsResultPassed() || difficulty != DifficultyOption::HARD)
        return;
    if (angryCustomers == 0)
        Hub::TrophyProgress::Add(NoDropsTrophy, 1);
    if (hasSetFrenzyState)
        Hub::TrophyProgress::Add(HardFrenzyTrophy, 1);
}

// Replay opens the same shop again at once; the next play goes by the difficulty menu.
void RunAFairCompleteState::OnReplay() {
    // Set before the change of state, because the new state's OpenMenus reads it as it starts up.
    gameManager->playsSameLevelAgain = true;
    gameManager->SetState<RunAFairActiveGameState>();
}

void RunAFairCompleteState::OnNext() {
    RunAFairGameManager& manager = *gameManager;
    // A passed shop goes on: the difficulty menu offers the first difficulty not yet passed.
    bool allLevelsPassed = false;
    const DifficultyOption next =
        RunAFairUtils::GetNextDifficultyOption(*manager.gameData, allLevelsPassed);
    // After a failed play, or once every difficulty is passed, the selection stays as it was and
    // the menus simply open again.
    if (manager.sessionData.IsResultPassed() && !allLevelsPassed) {
        RunAFairPlayerData record = RunAFairUtils::GetPlayer();
        record.selectedDifficulty = next;
        RunAFairUtils::SavePlayer(record);
        // The save keeps the choice for the next start of the game, where OnStart reads it. The
        // manager needs it too, since LoadGame takes the shop from its levelData.
        manager.SelectLevelForDifficulty(next);
    }
    gameManager->SetState<RunAFairActiveGameState>();
}

void RunAFairCompleteState::Shutdown() {
    // Drops the delayed story call if the state is left within StoryDelay; otherwise results could
    // open over the next play.
    CancelCalls();
}

}
