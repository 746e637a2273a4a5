/*
 * Runs a round of the game from the menus to the last job. `Startup` clears what an earlier round
 * left and goes to the title screen, the level menu or straight into play. `SetupLevel` builds the
 * board and must come before `StartupGame`, whose later steps use it. Once the mask has opened,
 * either `OpenPlay` or `StartTutorial` adds the manager of the level's events. Jobs then arrive
 * and leave through the game manager's events, and the removal of the last one leads by way of
 * delays to `isCompleted` in the session, which `OnFrame` turns into the change of state.
 */
#include "minigames/job_board/active_state.h"

#include "engine/ui/canvas/canvas.h"
#include "minigames/framework/audio/sound_chance.h"
#include "minigames/framework/effects/mask_transition.h"
#include "minigames/framework/menus/level_select_menu.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/host/story/story_manager.h"
#include "minigames/job_board/complete_state.h"
#include "minigames/job_board/hud.h"
#include "minigames/job_board/job_item.h"
#include "minigames/job_board/job_slots.h"
#include "minigames/job_board/jobs_book.h"
#include "minigames/job_board/level_events.h"
#include "minigames/job_board/resources.h"
#include "minigames/job_board/side_panel.h"
#include "minigames/job_board/template_manager.h"

LUM_DESCRIBE(Tullova::BabysitterHeroesActiveGameState, Tullova::BabysitterHeroesGameState,
             Watched(levelData))

namespace Tullova {

using namespace Dudu::ComponentExtensions;

namespace {

// `OnFirstJobAdded` starts its delay under this name, and `OnResourcePressed` stops it by the same
// name.
constexpr char PromptId[] = "promptInteraction";
// The mask over the menu is away after 1.3 seconds, the one over the board after 3.
constexpr float MenuMaskDelay = 1;
constexpr float MenuMaskTime = 0.3f;
constexpr float PlayMaskDelay = 1;
constexpr float PlayMaskTime = 2;
constexpr float MusicFadeTime = 0.5f;
constexpr float BridgeChance = 0.3f;
constexpr int LoopsBeforeBridge = 2;
constexpr float TutorialNextDelay = 0.6f;
constexpr float EndDelay = 0.2f;
constexpr float CompleteMessageDelay = 1;
constexpr float CompletedDelay = 0.3f;
/// The condition of the job-expiring story: 0 the family wants sitters only, 1 kid kits too,
/// 2 nobody is free.
constexpr int JobStatusCondition = 1;

// Takes for each type the most that any one family wants, not the sum over the families, so the
// panel can serve each family taken alone. Families that want A, A, B and A, C give A 2, B 1 and C
// 1. The pointer to member lets the same code count sitters and kid kits.
template <class Type, class Item>
std::map<Type, int> CountsWanted(const std::vector<BabysitterFamilyData>& families,
                                 std::vector<Type> BabysitterFamilyData::* wanted) {
    std::map<Type, int> counts;
    for (const BabysitterFamilyData& family : families) {
        std::map<Type, int> own;
        for (Type type : family.*wanted)
            ++own[type];
        // A type seen for the first time starts from 0 in `counts`, so the first family's number
        // stands until a larger one comes.
        for (const auto& [type, count] : own)
            counts[type] = std::max(counts[type], count);
    }
    return counts;
}

}

void BabysitterHeroesActiveGameState::OnCreate() {
    BabysitterHeroesGameState::OnCreate();
    // `LoadGame` takes the level from the manager again, since the tutorial or the level after it
    // may have been put there meanwhile.
    levelData = gameManager->levelData;
    hud = gameManager->hud;
}

void BabysitterHeroesActiveGameState::Startup() {
    BabysitterHeroesGameManager& manager = *gameManager;
    hud->ResetToStart();
    hud->ClearContent();
    hud->ClearMessages();
    manager.ClearLevelContainer();
    manager.ClearStoryScenes();
    manager.sessionData.ResetToStart();
    if (manager.menuOptions != 0) {
        hud->AddMenuBackground();
        const Ref<Dudu::MaskTransition> mask = hud->CreateMaskTransition();
        // The mask owns the callback that destroys it, so its removal does not depend on this
        // state.
        mask->AnimateOut(MenuMaskDelay, MenuMaskTime, {},
                         {mask, [mask] { Destroy(mask->GetObject()); }});
    }
    if (manager.HasMenuOption(GameMenuOption::TITLE_SCREEN_ON_START)) {
        // Cleared before the title shows, so that a later `Startup` does not bring it up again.
        manager.ClearMenuOption(GameMenuOption::TITLE_SCREEN_ON_START);
        ShowTitleScreen();
        // The intro plays first, and its end starts the looping clip.
        manager.PlayMusic(manager.menuIntroMusicAudioClip, 1, false, true,
                          {this, [this] {
                               gameManager->PlayMusic(gameManager->menuLoopMusicAudioClip, 1, true,
                                                      true);
                           }});
    } else if (manager.HasMenuOption(GameMenuOption::GAME_SETTINGS_MENU)) {
        ShowLevelSelectMenu();
    } else {
        hud->RemoveMenuBackground();
        SetupLevel();
        StartupGame();
    }
    // Done here and not in `LoadGame`, so that a second level played in the same state does not
    // add the listeners twice.
    ListenToGame();
}

void BabysitterHeroesActiveGameState::ListenToGame() {
    BabysitterHeroesGameManager& manager = *gameManager;
    manager.onJobAdded.Add(this, &BabysitterHeroesActiveGameState::OnJobAdded);
    manager.onJobRemoved.Add(this, &BabysitterHeroesActiveGameState::OnJobRemoved);
    manager.onJobExpiring.Add(this, &BabysitterHeroesActiveGameState::OnJobExpiring);
    manager.onStoryCompleted.Add(this, &BabysitterHeroesActiveGameState::OnStoryCompleted);
    manager.onResourcePressed.Add(this, &BabysitterHeroesActiveGameState::OnResourcePressed);
}

void BabysitterHeroesActiveGameState::Shutdown() {
    // Prompts and end-of-level steps still waiting would otherwise run on a state that has ended.
    StopAllDelayCallbacks(this);
    // Only this state's own listeners go: each listener goes with its owner, and the job board's
    // items and the story keep theirs.
    BabysitterHeroesGameManager& manager = *gameManager;
    // The events are grouped by what they carry, nothing, a job or a resource, since a braced list
    // needs pointers of one type.
    for (auto* event : {&manager.onStoryCompleted, &manager.onLevelCompleted,
                        &manager.onJobsChanged, &manager.onCashAdded})
        event->RemoveAllOf(this);
    for (auto* event : {&manager.onJobAdded, &manager.onJobRemoved, &manager.onJobProgressStarted,
                        &manager.onJobProgressCompleted, &manager.onJobCompleted,
                        &manager.onJobExpiring, &manager.onJobExpired})
        event->RemoveAllOf(this);
    manager.onResourcePressed.RemoveAllOf(this);
    manager.onResourceReleased.RemoveAllOf(this);
}

void BabysitterHeroesActiveGameState::ShowTitleScreen() {
    gameManager->ShowTitleScreen(
        {this, [this] {
             // Asked only when the title closes, so an option set while it was showing still
             // counts.
             if (gameManager->HasMenuOption(GameMenuOption::GAME_SETTINGS_MENU)) {
                 ShowLevelSelectMenu();
                 return;
             }
             hud->RemoveMenuBackground();
             SetupLevel();
             StartupGame();
         }});
}

// Either way ends with the mask closing and then `LoadGame`. A player who has completed a level
// but not the tutorial skips the menu, as `LoadGame` would put the tutorial in place of the
// choice.
void BabysitterHeroesActiveGameState::ShowLevelSelectMenu() {
    // Loading waits for the end of the frame and does not run inside the mask's own callback,
    // because it resets and clears the HUD that shows the mask.
    const auto startAtFrameEnd =
        Action<>{this, [this] { WaitForFrameEnd(this, {this, &Self::LoadGame}); }};
    const BabysitterHeroesPlayerData player = BabysitterHeroesUtils::GetPlayer();
    if (player.GetLevelCompleteCount() >= 1 &&
        !TullovaUtil::IsTutorialComplete(TullovaUtil::GetPlayer(), GameType::BABYSITTER_HEROES)) {
        hud->AnimateInMaskTransition(startAtFrameEnd);
        return;
    }
    hud->ShowLevelSelectMenu(
        0, {},
        {this, [this, startAtFrameEnd](int) {
             // Looked up when the choice is made, since the menu is built by the HUD and not kept
             // here.
             const auto menu =
                 hud->contentsTransform->GetComponentInChildren<Dudu::ScrollableLevelSelectMenu>();
             const auto closeIn =
                 Action<>{this, [this, startAtFrameEnd] {
                              gameManager->FadeMusicLayerVolume(0, MusicFadeTime, 0);
                              hud->AnimateInMaskTransition(startAtFrameEnd);
                          }};
             // If the menu is no longer there, the mask closes directly; otherwise the choice
             // would lead nowhere.
             if (menu)
                 menu->AnimateOut(0, closeIn);
             else
                 closeIn();
         }});
}

void BabysitterHeroesActiveGameState::LoadGame() {
    BabysitterHeroesGameManager& manager = *gameManager;
    // An unfinished tutorial overrides the chosen level. If the game data has no tutorial level,
    // the choice stands.
    if (!TullovaUtil::IsTutorialComplete(TullovaUtil::GetPlayer(), GameType::BABYSITTER_HEROES)) {
        if (const BabysitterHeroesLevelData* tutorial = manager.gameData->FindTutorialLevel()) {
            manager.currentLevel = tutorial->id;
            manager.levelData = *tutorial;
        }
    }
    // Must follow the override above, as `SetupLevel` and the later steps read this state's own
    // `levelData`.
    levelData = manager.levelData;
    // Reset before `SetupLevel`, which writes the tutorial flag and the number of jobs into the
    // session.
    manager.sessionData.ResetToStart();
    manager.ClearLevelContainer();
    hud->ResetToStart();
    hud->ClearContent();
    hud->ClearMessages();
    hud->RemoveMenuBackground();
    SetupLevel();
    StartupGame();
}

// Builds the canvas, the book and the side panel, and leaves the book's parts animated out for
// `OpenPlay` to bring in. The session has to be reset and the level container cleared beforehand.
void BabysitterHeroesActiveGameState::SetupLevel() {
    BabysitterHeroesGameManager& manager = *gameManager;
    BabysitterHeroesSessionData& session = manager.sessionData;
    // The session gets the level's numbers before the book is made, because the progress display
    // asks it for `JobsRemain`.
    session.isTutorial = levelData.isTutorial;
    session.jobsTotal = levelData.JobsTotal();
    const Ref<BabysitterHeroesTemplateManager> templates =
        BabysitterHeroesTemplateManager::Instance();
    const Ref<Canvas> canvas =
        Instantiate<Canvas>(templates->GameCanvasTemplate, manager.levelContainerTransform);
    const Ref<JobsBook> book =
        Instantiate<JobsBook>(templates->JobBookTemplate, canvas->GetObject());
    if (book->progressInfo)
        book->progressInfo->SetCurrentValue(session.JobsRemain());
    book->jobsList->SetSlots(levelData.maxJobsInQueue);

    std::vector<BabysitterFamilyData> families;
    for (FamilyType type : levelData.Families())
        families.push_back(manager.gameData->GetFamily(type));
    const Ref<BabysitterHeroesResourcesSidePanel> panel =
        book->GetComponentInChildren<BabysitterHeroesResourcesSidePanel>(Search::WithInactive);
    // Slots are made for the families that this level can book, as many of a type as the most
    // demanding family wants.
    for (const auto& [type, count] : CountsWanted<ResourceCharacterType, ResourceCharacterItem>(
             families, &BabysitterFamilyData::preferredCharacters))
        panel->resourceCharacterList->CreateSlot(type, count);
    for (const auto& [type, count] : CountsWanted<ResourceKidKitType, ResourceKidKitItem>(
             families, &BabysitterFamilyData::preferredKidKits))
        panel->resourceKidKitList->CreateSlot(type, count);
    // Laid out once the slots exist. The panel follows last, when it is settled which of the two
    // lists are shown.
    panel->resourceCharacterList->UpdateLayout();
    panel->resourceKidKitList->UpdateLayout();
    panel->resourceCharacterList->SetVisible(!panel->resourceCharacterList->IsEmpty());
    panel->resourceKidKitList->SetVisible(!panel->resourceKidKitList->IsEmpty());
    panel->UpdateLayout();
    // The level that brings the Delavins keeps its kid kits for their story to show.
    constexpr int KidKitsLevel = 3;
    // All three must hold: the level's number, a booking by the family and a story not yet played.
    // On a replay after the story, the kits show from the start.
    if (levelData.num == KidKitsLevel && levelData.BooksFamily(FamilyType::DELAVINS) &&
        !TullovaUtil::HasPlayedStory(StoryNames::NEW_FAMILY_KID_KITS)) {
        panel->resourceKidKitList->SetVisible(false);
        panel->CenterCharacterResourceList();
    }
    // Handed to the manager because the later steps, from `OpenPlay` to `LevelCompleteDone`, fetch
    // them from there.
    manager.gameCanvas = canvas;
    manager.jobsBook = book;
    panel->SetAnimatedOut();
    if (book->progressInfo) {
        book->progressInfo->SetAnimatedOut();
        // The tutorial does without the progress display; in other levels `OpenPlay` shows it.
        if (levelData.isTutorial)
            book->progressInfo->SetVisible(false);
    }
    book->jobsList->SetAnimatedOut();
}

void BabysitterHeroesActiveGameState::StartupGame() {
    BabysitterHeroesGameManager& manager = *gameManager;
    const Ref<Template> playerTemplate =
        BabysitterHeroesTemplateManager::Instance()->LocalPlayerTemplate;
    const Ref<LocalPlayer> player =
        Instantiate<LocalPlayer>(playerTemplate, manager.levelContainerTransform);
    player->GetObject()->SetName(playerTemplate->GetName());
    // The manager gets the player before `GameStarted` runs.
    localPlayer = manager.localPlayer = player;
    GameStarted();
}

void BabysitterHeroesActiveGameState::GameStarted() {
    BabysitterHeroesGameManager& manager = *gameManager;
    manager.isPlayingGame = true;
    // After `LoadGame` the mask that closed over the menu may still be there and is used again. On
    // a direct start there is none, so one is made already closed, and both ways open in the same
    // manner.
    Ref<Dudu::MaskTransition> mask = hud->GetCurrentMaskTransition();
    if (!mask) {
        mask = hud->CreateMaskTransition();
        mask->SetAnimatedIn();
    }
    mask->AnimateOut(PlayMaskDelay, PlayMaskTime,
                     {this,
                      [this] {
                          BabysitterHeroesGameManager& game = *gameManager;
                          // `OnFrame` does nothing until both flags are set.
                          game.sessionData.isStarted = game.sessionData.isActive = true;
                          game.SetMusicLayerVolume(1);
                          // When the intro ends, `PlayGameMusic` takes over with the loop.
                          game.PlayMusic(game.gameIntroMusicAudioClip, 1, false, true,
                                         {this, &Self::PlayGameMusic});
                          // Input stays off during the start message, until `OpenPlay` turns it
                          // on. The tutorial branches off before that and does not pass through
                          // `OpenPlay`.
                          game.SetInteractionEnabled(false);
                          if (levelData.isTutorial) {
                              StartTutorial();
                              return;
                          }
                          hud->ShowGameStartMessage(0, {this, [this] {
                                                            DelayCallback(this, OpenPlayDelay,
                                                                          {this, &Self::OpenPlay});
                                                        }});
                      }},
                     {mask, [mask] { Destroy(mask->GetObject()); }});
}

void BabysitterHeroesActiveGameState::OpenPlay() {
    BabysitterHeroesGameManager& manager = *gameManager;
    const Ref<JobsBook> book = manager.jobsBook;
    // Added only now, so the level's events do not begin behind the mask or the start message.
    levelEventsManager = manager.gameCanvas->GetObject()->AddComponent<LevelEventsManager>();
    levelEventsManager->timeSpeedFactor = levelData.timeSpeedFactor;
    levelEventsManager->events = levelData.events;
    if (book->progressInfo) {
        book->progressInfo->SetVisible(true);
        // The parts come in one after another: the side panel at once, the jobs at 0.2 seconds and
        // the progress at 0.5.
        book->progressInfo->AnimateIn(0.5f);
    }
    book->GetComponentInChildren<BabysitterHeroesResourcesSidePanel>()->AnimateIn(0);
    book->jobsList->AnimateIn(0.2f);
    manager.SetInteractionEnabled(true);
    // Arms the prompt for the first job. `StartTutorial` does not do so, as its story guides the
    // player.
    m_IsWaitingForFirstJob = true;
}

void BabysitterHeroesActiveGameState::OnFirstJobAdded(Ref<JobItem> job) {
    // Copied, because the job may have left the board by the time the delay is over.
    const BabysitterFamilyData family = job->familyData;
    DelayCallback(
        this, PromptId, PromptDelay,
        {this, [this, family] {
             const Ref<JobsBook> book = gameManager->jobsBook;
             // The book can be gone when the prompt comes due.
             if (!book)
                 return;
             // One sitter is enough for a hint: the first in the order of the book that the family
             // wants, whatever the order of the family's own list.
             for (const Ref<ResourceCharacterItem>& sitter : book->ResourceCharacterItems()) {
                 if (std::ranges::find(family.preferredCharacters, sitter->characterType) !=
                     family.preferredCharacters.end()) {
                     sitter->PlayShake(1, 6);
                     return;
                 }
             }
         }});
}

void BabysitterHeroesActiveGameState::PlayGameMusic() {
    gameManager->PlayMusic(gameManager->gameLoopMusicAudioClip, 1, true, true,
                           {this, &Self::OnGameMusicPassed});
}

// Called as the loop passes. The first pass only counts; from the second on, each has a chance of
// 0.3 to bring in the bridge. A miss leaves the count standing, so the next pass draws again; a
// hit sets it to 0, and after the bridge the loop needs two passes once more.
void BabysitterHeroesActiveGameState::OnGameMusicPassed() {
    if (++m_LoopCount < LoopsBeforeBridge ||
        Dudu::SoundChance::GetRange(0.0f, 1.0f) >= BridgeChance)
        return;
    m_LoopCount = 0;
    gameManager->PlayMusic(gameManager->gameBridgeMusicAudioClip, 1, false, true,
                           {this, &Self::PlayGameMusic});
}

void BabysitterHeroesActiveGameState::StartTutorial() {
    BabysitterHeroesGameManager& manager = *gameManager;
    const Ref<JobsBook> book = manager.jobsBook;
    const auto sitters =
        book->GetComponentInChildren<ResourceCharacterSlotList>(Search::WithInactive);
    // The other sitters' slots are hidden and not removed, and the layout then closes the gaps.
    for (const Ref<ResourceCharacterSlot>& slot : sitters->slots) {
        if (slot->characterType != ResourceCharacterType::JOVETTE)
            slot->SetVisible(false);
    }
    sitters->UpdateLayout();
    levelEventsManager = manager.gameCanvas->GetObject()->AddComponent<LevelEventsManager>();
    levelEventsManager->events = levelData.events;
    // The events are loaded but held, so that jobs do not arrive by themselves while the story
    // begins.
    levelEventsManager->isPlaying = false;
    TullovaUtil::SetStoryPlayed(StoryNames::TUTORIAL);
    // The callback uses nothing of this state and is tied to `Forever`, so the tutorial is saved
    // as complete even if the state has ended by then.
    manager.PlayStoryScene(
        StoryNames::TUTORIAL,
        {Forever, [] { TullovaUtil::SaveTutorialComplete(GameType::BABYSITTER_HEROES); }});
    // Added here and not in `ListenToGame`, so that a normal level's end does not lead into the
    // step after the tutorial.
    manager.onLevelCompleted.Add(this, &Self::OnTutorialLevelCompleted);
}

void BabysitterHeroesActiveGameState::OnFrame() {
    BabysitterHeroesSessionData& session = gameManager->sessionData;
    if (!session.isStarted || !session.isActive || !session.isCompleted)
        return;
    // Clearing the flag makes this happen once; the following frames return above.
    session.isActive = false;
    // Held locally because the change of state may take this one down before the event is sent.
    const Ref<BabysitterHeroesGameManager> manager = gameManager;
    if (!session.isTutorial)
        manager->SetState<BabysitterHeroesCompleteState>();
    // Sent for both kinds of level. In the tutorial, which stays in this state, it reaches
    // `OnTutorialLevelCompleted`.
    manager->onLevelCompleted();
}

void BabysitterHeroesActiveGameState::OnJobRemoved(Ref<JobItem>) {
    // Counted before the check for the end, which asks the session about its jobs.
    ++gameManager->sessionData.jobsRemoved;
    LevelCompleteUpdate();
}

void BabysitterHeroesActiveGameState::LevelCompleteUpdate() {
    // An empty board is not enough: the events must have run out too, or a pause between two jobs
    // would end the level. Before play opens there is no events manager, and nothing ends.
    if (!levelEventsManager || !levelEventsManager->isDone ||
        !gameManager->sessionData.IsAllJobsShown())
        return;
    // Closed to input at once, ahead of the delay in `LevelCompleteDone`.
    if (const auto panel =
            gameManager->jobsBook->GetComponentInChildren<BabysitterHeroesResourcesSidePanel>())
        panel->SetInteractionEnabled(false);
    LevelCompleteDone();
}

// The end runs in steps: after 0.2 seconds the board starts to leave, the message is due 1 second
// later, and 0.3 seconds after it has finished `isCompleted` is set. `OnFrame` does the rest, so
// the state does not change inside one of these callbacks.
void BabysitterHeroesActiveGameState::LevelCompleteDone() {
    DelayCallback(
        this, EndDelay,
        {this, [this] {
             BabysitterHeroesGameManager& manager = *gameManager;
             const Ref<JobsBook> book = manager.jobsBook;
             book->jobsList->AnimateOut(0);
             if (book->progressInfo)
                 book->progressInfo->AnimateOut(0);
             book->GetComponentInChildren<BabysitterHeroesResourcesSidePanel>()->AnimateOut(0.2f);
             manager.SetInteractionEnabled(false);
             // The items are switched off one by one as well, in addition to the manager's own
             // switch.
             for (const Ref<ResourceItem>& item : book->ResourceItems())
                 item->SetInteractionEnabled(false);
             const int type = levelData.isTutorial ? 1 : 0;
             book->ShowCompleteMessage(
                 CompleteMessageDelay, type,
                 {this, [this] {
                      DelayCallback(
                          this, CompletedDelay,
                          {this, [this] { gameManager->sessionData.isCompleted = true; }});
                  }});
         }});
}

void BabysitterHeroesActiveGameState::OnTutorialLevelCompleted() {
    BabysitterHeroesGameManager& manager = *gameManager;
    // Removed first, because the next level runs in this same state and its end must not come
    // here.
    manager.onLevelCompleted.RemoveAllOf(this);
    manager.ClearStoryScenes();
    // Must be saved before `LoadGame` runs, which would otherwise load the tutorial again.
    TullovaUtil::SaveTutorialComplete(GameType::BABYSITTER_HEROES);
    DelayCallback(this, TutorialNextDelay,
                  {this, [this] {
                       BabysitterHeroesGameManager& game = *gameManager;
                       BabysitterHeroesPlayerData player = BabysitterHeroesUtils::GetPlayer();
                       // Play goes on with level 0, at the difficulty chosen earlier or else at
                       // easy.
                       player.selectedLevelId = 0;
                       player.selectedDifficulty = player.SelectedDifficultyOrEasy();
                       BabysitterHeroesUtils::SavePlayer(player);
                       game.currentLevel = player.selectedLevelId;
                       game.currentDifficulty = player.selectedDifficulty;
                       game.levelData = game.gameData->GetLevel(game.currentLevel);
                       // `LoadGame` then finds the level just put into the manager.
                       hud->AnimateInMaskTransition(
                           {this, [this] { WaitForFrameEnd(this, {this, &Self::LoadGame}); }});
                   }});
}

void BabysitterHeroesActiveGameState::PlayOnce(const char* nodeName) {
    if (TullovaUtil::HasPlayedStory(nodeName))
        return;
    // Marked before it plays, so a second call meanwhile does nothing, and a story that is cut
    // short still counts as played.
    TullovaUtil::SetStoryPlayed(nodeName);
    gameManager->PlayStoryScene(nodeName);
}

void BabysitterHeroesActiveGameState::OnJobAdded(Ref<JobItem> job) {
    BabysitterHeroesGameManager& manager = *gameManager;
    BabysitterHeroesSessionData& session = manager.sessionData;
    // The clock of a tutorial job stands still, so the player can take any time over it.
    if (session.isTutorial)
        job->expireTimeSpeed = 0;
    ++session.jobsAdded;
    if (m_IsWaitingForFirstJob) {
        m_IsWaitingForFirstJob = false;
        OnFirstJobAdded(job);
    }
    BabysitterHeroesPlayerData player = BabysitterHeroesUtils::GetPlayer();
    // Each family that is not a default one is announced to a player once, and the record is saved
    // at once. The prompt itself goes to the first new family of a session, so that several do not
    // compete for attention.
    if (!job->familyData.isDefault && !player.HasShownFamilyMessage(job->familyData.type)) {
        if (!session.hasShownNewFamily)
            job->SetPromptNewFamilyState();
        session.hasShownNewFamily = true;
        player.AddShownFamilyMessage(job->familyData.type);
        BabysitterHeroesUtils::SavePlayer(player);
    }
    // No story starts on top of another. Only the one about the kid kits is remembered for later,
    // and `OnStoryCompleted` plays it.
    if (manager.isPlayingStory) {
        // The kits stay hidden until their story brings them out, so it waits its turn.
        if (job->IsFamilyType(FamilyType::DELAVINS) &&
            !TullovaUtil::HasPlayedStory(StoryNames::NEW_FAMILY_KID_KITS))
            m_IsKidKitsStoryDue = true;
        return;
    }
    if (job->IsFamilyType(FamilyType::MARBLETONS)) {
        std::vector<ResourceCharacterType> free;
        for (const Ref<ResourceCharacterItem>& sitter :
             manager.jobsBook->ResourceCharacterItems()) {
            if (sitter->IsStatusAvailable())
                free.push_back(sitter->characterType);
        }
        // One missing sitter is enough for the story: if the family wants A and B and only A is
        // free, it plays. A family without preferences counts as served.
        const bool allFree =
            std::ranges::all_of(job->familyData.preferredCharacters, [&](auto type) {
                return std::ranges::find(free, type) != free.end();
            });
        if (!allFree)
            PlayOnce(StoryNames::SITTER_NOT_AVAILABLE);
    }
    if (job->IsFamilyType(FamilyType::DELAVINS))
        PlayOnce(StoryNames::NEW_FAMILY_KID_KITS);
}

void BabysitterHeroesActiveGameState::OnJobExpiring(Ref<JobItem> job) {
    BabysitterHeroesGameManager& manager = *gameManager;
    // A job that expires during another story does not mark this one as played, so a later job can
    // still tell it.
    if (manager.isPlayingStory || TullovaUtil::HasPlayedStory(StoryNames::JOB_EXPIRING))
        return;
    TullovaUtil::SetStoryPlayed(StoryNames::JOB_EXPIRING);
    const auto items = manager.jobsBook->ResourceItems();
    const bool anyFree = std::ranges::any_of(items, &ResourceItem::IsStatusAvailable);
    // That nothing is free outweighs the family's wishes: a family that wants kid kits gives 2
    // when all items are busy, and 1 as soon as any is available.
    const int status = !anyFree ? 2 : (job->HasPreferredKidKits() ? 1 : 0);
    // The condition travels by value and the callback is tied to `Forever`, so it depends neither
    // on the job nor on this state.
    manager.PlayStoryScene(StoryNames::JOB_EXPIRING, {},
                           {Forever, [status] {
                                if (const auto story = Decisions::Story::StoryManager::Instance())
                                    story->AddCondition(JobStatusCondition, status);
                            }});
}

void BabysitterHeroesActiveGameState::OnStoryCompleted() {
    // If another story has already begun, the mark stays and the next completion tries again.
    if (!m_IsKidKitsStoryDue || gameManager->isPlayingStory)
        return;
    // Cleared before the wait, so that a further completion in the same frame does not ask for the
    // story twice.
    m_IsKidKitsStoryDue = false;
    // The story that ended is still being taken away.
    WaitForFrameEnd(this, {this, [this] { PlayOnce(StoryNames::NEW_FAMILY_KID_KITS); }});
}

// Any press shows that the player has found the resources, so a hint still waiting is dropped.
// Other delays of this state run on.
void BabysitterHeroesActiveGameState::OnResourcePressed(Ref<ResourceItem>) {
    StopDelayCallback(this, PromptId);
}

}
