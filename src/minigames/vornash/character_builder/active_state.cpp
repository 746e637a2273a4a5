/*
 * Drives play from the character menu, or straight from a level, to the shown result. Startup
 * picks one of three ways in: back from the machine, through the title screen, or directly to the
 * menu or level. It then listens to the local player's events, which show and hide hints, count
 * the parts placed and play tutorial stories. When the last part has settled, the player moves on
 * to the check. The end of the results sets sessionData.isCompleted, which OnFrame turns into the
 * complete state. Shutdown must take off what Startup added, since the player can outlast this
 * state.
 */
#include "minigames/vornash/character_builder/active_state.h"
#include "minigames/framework/motion/container_motions.h"

#include "minigames/framework/audio/audio_manager.h"
#include "minigames/framework/effects/mask_transition.h"
#include "minigames/framework/motion/motion_manager.h"
#include "minigames/vornash/character_builder/character.h"
#include "minigames/vornash/character_builder/character_menu.h"
#include "minigames/vornash/character_builder/game_camera.h"
#include "minigames/vornash/character_builder/hud.h"
#include "minigames/vornash/character_builder/hud_messages.h"
#include "minigames/vornash/character_builder/level_setup.h"
#include "minigames/vornash/character_builder/machine.h"
#include "minigames/vornash/character_builder/parts.h"
#include "minigames/vornash/character_builder/player.h"
#include "minigames/vornash/character_builder/player_states.h"
#include "minigames/vornash/character_builder/progress.h"
#include "minigames/vornash/character_builder/scene_environment.h"
#include "minigames/vornash/character_builder/scene_transition.h"
#include "minigames/vornash/character_builder/score_screens.h"

LUM_DESCRIBE(Vornash::How2Make::How2MakeActiveGameState, Vornash::How2Make::How2MakeGameState)

namespace Vornash::How2Make {

namespace {

using Location = SceneTransitionManager::LocationOption;

constexpr float MenuMusicFade = 1;
constexpr float MenuMusicDelay = 0.3f;
constexpr float MenuStoriesDelay = 0.3f;
constexpr float MenuStoriesAfterReturn = 0.5f;
constexpr float LevelShowDelay = 0.2f;
constexpr float LevelUncoverDelay = 0.2f;
constexpr float LevelUncoverSeconds = 2;
constexpr float ProgressSlotDelay = 0.2f;

/// Runs `then` after `seconds` on `owner`, paused with the game.
void After(Component& owner, float seconds, Action<> then) {
    // The wait runs on the owner's MotionManager, which is added if there is none.
    const auto wait = Dudu::MakeDelay(seconds, std::move(then));
    owner.GetOrAddComponent<Dudu::MotionManager>()->Add(wait, false);
}

}

// Throws instead of returning null, so callers use the menu unchecked. It also vouches for the
// scene's transition manager, which Startup reads right after calling it.
Ref<How2MakeCharacterMenu> How2MakeActiveGameState::Menu() const {
    const Ref<SceneEnvironment> environment = gameManager->currentScene;
    if (!environment || !environment->characterMenu || !environment->transitionManager)
        throw std::runtime_error("The character builder's scene lacks its menu or its way");
    return environment->characterMenu;
}

void How2MakeActiveGameState::Startup() {
    // Must come before the first frame: a session still marked completed would make OnFrame leave
    // this state at once.
    gameManager->sessionData.Reset();
    gameManager->hud->ClearContents();
    gameManager->hud->ClearMessages();
    gameManager->SetInteractionEnabled(true);

    const Ref<Player> player = gameManager->localPlayer;
    player->RemoveState();
    const Ref<How2MakeCharacterMenu> menu = Menu();
    // Starts silent and rises to full volume over one second after a wait of 0.3, so it is full
    // 1.3 seconds in.
    gameManager->PlayMusic(gameManager->menuMusicAudioClip, 0, true, true);
    gameManager->FadeMusicTo(gameManager->musicVolume, MenuMusicFade, MenuMusicDelay);

    // A destination still set to the machine tells that the player was last there, so the way back
    // to the menu is played.
    if (gameManager->currentScene->transitionManager->destination == Location::MACHINE) {
        ComeBackToMenu();
    } else {
        player->SetState<PlayerSelectCharacterState>();
        if (gameManager->HasSettingOption(TITLE_SCREEN_ON_START)) {
            // Removed before the title shows, so a later Startup does not show it again.
            gameManager->RemoveSettingOption(TITLE_SCREEN_ON_START);
            menu->SetInActive();
            gameManager->ShowTitleScreen(
                {this, [this] {
                     // Read when the title closes, not when it opens, so a setting changed in
                     // between counts.
                     if (gameManager->HasSettingOption(CHARACTER_SELECT_MENU))
                         GoToCharacterSelectMenu();
                     else
                         GoToLevel();
                 }});
        } else if (gameManager->HasSettingOption(CHARACTER_SELECT_MENU)) {
            GoToCharacterSelectMenu();
        } else {
            GoToLevel();
        }
    }

    // Added after the player's state is set above, so events raised by that change are not heard.
    // Each handler needs its Remove in Shutdown, or a second Startup would handle events twice.
    player->onMakingStarted.Add(this, &How2MakeActiveGameState::OnMakingStarted);
    player->onPartDragStarted.Add(this, &How2MakeActiveGameState::OnPartDragStarted);
    player->onPartDragEnded.Add(this, &How2MakeActiveGameState::OnPartDragEnded);
    player->onPartAdded.Add(this, &How2MakeActiveGameState::OnPartAdded);
    player->onPartDropped.Add(this, &How2MakeActiveGameState::OnPartDropped);
    player->onReviewCompleted.Add(this, &How2MakeActiveGameState::OnReviewCompleted);
    player->onResultsShown.Add(this, &How2MakeActiveGameState::OnResultsShown);
    player->onResultShowComplete.Add(this, &How2MakeActiveGameState::OnResultShowComplete);
}

void How2MakeActiveGameState::Shutdown() {
    if (const Ref<Player> player = gameManager->localPlayer) {
        player->onMakingStarted.Remove(this, &How2MakeActiveGameState::OnMakingStarted);
        player->onPartDragStarted.Remove(this, &How2MakeActiveGameState::OnPartDragStarted);
        player->onPartDragEnded.Remove(this, &How2MakeActiveGameState::OnPartDragEnded);
        player->onPartAdded.Remove(this, &How2MakeActiveGameState::OnPartAdded);
        // OnPartDropped has already taken itself off when a level was finished, and this covers
        // leaving before that.
        player->onPartDropped.Remove(this, &How2MakeActiveGameState::OnPartDropped);
        player->onReviewCompleted.Remove(this, &How2MakeActiveGameState::OnReviewCompleted);
        player->onResultsShown.Remove(this, &How2MakeActiveGameState::OnResultsShown);
        player->onResultShowComplete.Remove(this, &How2MakeActiveGameState::OnResultShowComplete);
    }
    // Clears these two manager events of all their listeners, whoever added them; this state adds
    // none.
    gameManager->onPartDragStarted.RemoveAll();
    gameManager->onReviewCompleted.RemoveAll();
}

// Polls the flag, so the state changes from the frame update and not in the middle of the player's
// event that set it.
void How2MakeActiveGameState::OnFrame() {
    if (gameManager->sessionData.isCompleted)
        gameManager->SetState<How2MakeCompleteState>();
}

void How2MakeActiveGameState::ComeBackToMenu() {
    const Ref<How2MakeCharacterMenu> menu = Menu();
    menu->SetSelectionDefault();
    // Held apart because the transition music below takes over as the current track. The fade's
    // end then destroys this old channel and not the new one.
    const Ref<Dudu::AudioChannel> menuMusic = gameManager->music.channel;
    gameManager->FadeMusicTo(0, 1, 0, {this, [menuMusic] {
                                           if (menuMusic)
                                               menuMusic->Destroy();
                                       }});
    const Ref<How2MakeGameManager> manager = gameManager;
    // Does not stop the current track, so the menu music can fade out under it.
    manager->PlayMusic(manager->gameTransitionMusicAudioClip, 0, false, false);
    // Waits 0.5 seconds and rises over 1, then waits 1 more and falls over 2: full at 1.5 seconds,
    // falling from 2.5 and silent at 4.5.
    manager->FadeMusicTo(manager->musicVolume, 1, 0.5f,
                         {this, [manager] { manager->FadeMusicTo(0, 2, 1); }});
    // The callback is set on the new state as it is made, so the state has it before it can
    // finish.
    gameManager->currentScene->transitionManager->SetState<EnvironmentSceneTransitionToMenuState>(
        [this](EnvironmentSceneTransitionToMenuState& state) {
            state.onComplete = {this, &How2MakeActiveGameState::OnBackAtMenu};
        });
}

void How2MakeActiveGameState::OnBackAtMenu() {
    gameManager->localPlayer->SetState<PlayerSelectCharacterState>();
    gameManager->PlayMusic(gameManager->menuMusicAudioClip, 0, true, true);
    gameManager->FadeMusicTo(gameManager->musicVolume, MenuMusicFade, 0);
    Menu()->Startup();
    const Ref<SceneEnvironment> environment = gameManager->currentScene;
    // The machine and its panels go back to their start for the next character.
    environment->machine->ResetToStart();
    if (environment->machinePanels)
        environment->machinePanels->ResetToStart();
    ShowCharactersProgressInfo();
    After(*this, MenuStoriesAfterReturn,
          {this, &How2MakeActiveGameState::PlayCharacterSelectMenuMessages});
    // Inactive windows are searched too, so no preview of the last character is left hidden in the
    // scene.
    for (const Ref<CharacterPreviewWindow>& window :
         FindComponents<CharacterPreviewWindow>(Search::WithInactive))
        Destroy(window->GetObject());
}

void How2MakeActiveGameState::GoToCharacterSelectMenu() {
    Menu()->Startup();
    ShowCharactersProgressInfo();
    After(*this, MenuStoriesDelay,
          {this, &How2MakeActiveGameState::PlayCharacterSelectMenuMessages});
}

void How2MakeActiveGameState::GoToLevel() {
    gameManager->SetInteractionEnabled(true);
    // The level's contents are set up before the delayed step below shows the character at the
    // machine.
    How2MakeLevelSetup::SetupLevelContents(gameManager->levelData);
    // Also silences a menu story still waiting on its delay, as PlayCharacterSelectMenuMessages
    // checks this flag.
    gameManager->isLevelSelected = true;
    const Ref<SceneTransitionManager> transitions = gameManager->currentScene->transitionManager;
    transitions->SnapPostionToMachine();
    // The character appears after 0.2 seconds, just as the mask starts to open, so it is there
    // when the view clears.
    After(*this, LevelShowDelay,
          {this, [this, transitions] {
               transitions->ShowMachineCharacter();
               gameManager->localPlayer->SetState<PlayerReviewCharacterState>();
           }});
    const Ref<Dudu::MaskTransition> mask = gameManager->hud->CreateMaskTransition();
    // The mask is destroyed by its own callback once it has opened, 2.2 seconds from here.
    gameManager->hud->AnimateOutMaskTransition(LevelUncoverDelay, LevelUncoverSeconds,
                                               {mask, [mask] { Destroy(mask->GetObject()); }});
}

void How2MakeActiveGameState::ShowCharactersProgressInfo() {
    How2MakePlayerData player = How2MakeUtils::GetPlayer();
    int completed = 0;
    // Only results with the full number of stars count: stars of 3, 2 and 3 out of 3 make two
    // completed.
    for (const Dudu::GamePlayerLevelResultData& result : player.levelResults)
        if (result.statusScore == GameConstants::maxStars)
            ++completed;
    const int total = gameManager->gameData->GetPlayableLevelsCount();
    const Ref<How2MakeHud> hud = gameManager->hud;
    if (hud->characterBestResultInfo)
        hud->characterBestResultInfo->SetVisible(false);
    const Ref<How2MakeCharactersProgressInfo> progress = hud->charactersProgressInfo;
    // Leaves before the events are read, so without the panel they stay in the save for a later
    // showing.
    if (!progress)
        return;
    progress->SetValues(completed, total);
    progress->AnimateIn(0);
    progress->SetVisible(true);
    progress->SetCompletedMessageVisible(completed == total);
    // The event is removed and saved before the bounce, so each change is celebrated once even if
    // the game closes meanwhile.
    if (player.HasEvent({How2MakePlayerEventType::CHARACTERS_COMPLETE_CHANGED})) {
        player.RemoveEvents(How2MakePlayerEventType::CHARACTERS_COMPLETE_CHANGED);
        How2MakeUtils::SavePlayer(player);
        progress->PlayBounce(0);
    }
    // Both events may be waiting, and then both effects play. The same player copy is saved again,
    // so the first removal is kept.
    if (player.HasEvent({How2MakePlayerEventType::ALL_CHARACTERS_COMPLETED})) {
        player.RemoveEvents(How2MakePlayerEventType::ALL_CHARACTERS_COMPLETED);
        How2MakeUtils::SavePlayer(player);
        progress->AnimateInCompleteMessage(0);
    }
}

void How2MakeActiveGameState::PlayCharacterSelectMenuMessages() {
    // This runs after a delay, and by then the player may already have chosen a level.
    if (gameManager->isLevelSelected)
        return;
    if (!How2MakeBrandUtil::HasPlayedStory(StoryNames::SELECT_CHARACTER)) {
        gameManager->PlayStoryScene(StoryNames::SELECT_CHARACTER);
        How2MakeBrandUtil::SetStoryPlayed(StoryNames::SELECT_CHARACTER);
        // One story a visit: the one for all characters unlocked waits for the next return to the
        // menu.
        return;
    }
    if (!How2MakeBrandUtil::HasPlayedStory(StoryNames::UNLOCKED_ALL_CHARACTERS) &&
        How2MakeProgress::AreAllCharactersUnlocked(*gameManager->gameData,
                                                   How2MakeUtils::GetPlayer())) {
        gameManager->PlayStoryScene(StoryNames::UNLOCKED_ALL_CHARACTERS);
        How2MakeBrandUtil::SetStoryPlayed(StoryNames::UNLOCKED_ALL_CHARACTERS);
    }
}

// A node is marked as played when it starts, not when it ends, so a story cut short does not come
// back. Outside the tutorial level nothing is played or marked.
void How2MakeActiveGameState::PlayTutorialStory(const char* node) {
    if (!gameManager->IsTutorialLevel() || How2MakeBrandUtil::HasPlayedStory(node))
        return;
    gameManager->PlayStoryScene(node);
    How2MakeBrandUtil::SetStoryPlayed(node);
}

void How2MakeActiveGameState::OnMakingStarted() {
    PlayTutorialStory(StoryNames::MAKING_CHARACTER);
}

void How2MakeActiveGameState::OnPartDragStarted(Ref<Part> part) {
    const Ref<Character> character = gameManager->currentScene->machine->CurrentCharacter();
    // Compares ids and not objects, so all hints that share the dragged part's id stay visible.
    // The others return in OnPartDragEnded.
    for (const Ref<HintPart>& hint : character->HintParts())
        if (hint->id != part->id)
            character->SetHintVisible(hint->id, false);
}

void How2MakeActiveGameState::OnPartDragEnded(Ref<Part> part) {
    const Ref<Character> character = gameManager->currentScene->machine->CurrentCharacter();
    std::set<std::string> placed;
    for (const Ref<Part>& added : character->addedParts)
        placed.insert(added->id);
    for (const Ref<HintPart>& hint : character->HintParts()) {
        if (placed.contains(hint->id))
            continue;
        // Covers a part that is used but not yet among addedParts, whose hint would otherwise
        // flash back. With hints a, b and c, a placed and b just used, only c is shown.
        if (hint->id == part->id && part->isUsed)
            continue;
        character->SetHintVisible(hint->id, true);
    }
}

void How2MakeActiveGameState::OnPartAdded(Ref<Part> part) {
    const Ref<DadidazozMachine> machine = gameManager->currentScene->machine;
    const Ref<Character> character = machine->CurrentCharacter();
    character->AddPart(part);
    character->SetHintVisible(part->id, false);
    const bool fades = !gameManager->IsDemoLevel();
    // The fade is set on the state as it is made. OnPartDropped later looks for parts still in
    // this state.
    part->SetState<PartDroppedState>(
        [fades](PartDroppedState& state) { state.requiresFadeOut = fades; });
    How2MakeSessionData& session = gameManager->sessionData;
    ++session.partsAdded;
    if (machine->progressBar)
        machine->progressBar->PlayAnimateInNextSlot(ProgressSlotDelay);
    // Closes the parts as soon as the last one is counted, since the check starts only after its
    // fade. With 5 parts, the fifth locks them.
    if (session.partsAdded == session.partsTotal)
        machine->SetPartInteractionEnabled(false);
    PlayTutorialStory(StoryNames::FIRST_PIECE_ADDED);
}

void How2MakeActiveGameState::OnPartDropped(Ref<Part>) {
    const How2MakeSessionData& session = gameManager->sessionData;
    // Drops before the last part end here; partsAdded has already been raised in OnPartAdded.
    if (session.partsAdded != session.partsTotal)
        return;
    // Two parts let go close together both fade: the check waits for the last to finish, or
    // the end of its fade would hide it in the middle of the check.
    const Ref<Character> character = gameManager->currentScene->machine->CurrentCharacter();
    for (const Ref<Part>& added : character->addedParts)
        if (added && added->IsInState<PartDroppedState>())
            return;
    // Taken off before the state changes, so a further drop cannot start the check again. Startup
    // adds it back for the next session.
    gameManager->localPlayer->onPartDropped.Remove(this, &How2MakeActiveGameState::OnPartDropped);
    gameManager->localPlayer->SetState<PlayerCheckResultState>();
}

void How2MakeActiveGameState::OnReviewCompleted() {
    PlayTutorialStory(StoryNames::FIRST_CHARACTER_COMPLETED);
}

void How2MakeActiveGameState::OnResultsShown() {
    // At most one result story is played, and a status outside these three plays none.
    switch (gameManager->sessionData.scoreStatusType) {
    case How2MakeResultStatusType::PERFECT:
        PlayTutorialStory(StoryNames::FIRST_CHARACTER_PERFECT_RESULT);
        break;
    case How2MakeResultStatusType::GOOD:
        PlayTutorialStory(StoryNames::FIRST_CHARACTER_GOOD_RESULT);
        break;
    case How2MakeResultStatusType::BAD:
        PlayTutorialStory(StoryNames::FIRST_CHARACTER_BAD_RESULT);
        break;
    default:
        break;
    }
}

void How2MakeActiveGameState::OnResultShowComplete() {
    // Only marks the session; OnFrame makes the change to the complete state.
    gameManager->sessionData.isCompleted = true;
}

}
