/*
 * Runs one play of a level in which a word is spelled by picking letter stones on a map while a
 * hero jumps the matching stones in a side view. Startup lays out the level and passes through
 * menus or straight to play; GameStarted places the hero and BeginPlay opens the controls. Each
 * pick is kept in m_Pick and judged on landing, leading to the next letter, the next word or a
 * fall and a new hero. The callbacks share the session data, and the end of a level is only
 * flagged there, for OnFrame to change state.
 */
#include "minigames/traps_and_stones/active_game_state.h"

#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/ui/text/text.h"
#include "hub/audio/sound_chance.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/effects/mask_transition.h"
#include "minigames/framework/menus/difficulty_select_menu.h"
#include "minigames/framework/menus/level_select_menu.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/game_util.h"
#include "minigames/traps_and_stones/characters.h"
#include "minigames/traps_and_stones/hud.h"
#include "minigames/traps_and_stones/journey_progress.h"
#include "minigames/traps_and_stones/map.h"
#include "minigames/traps_and_stones/story_resolver.h"
#include "minigames/traps_and_stones/word_progress.h"

LUM_DESCRIBE_ENUM(TrapsAndStones::VavavARevozsActiveGameState::SettingsMenuScreen, DIFFICULTY,
                  LEVEL)
LUM_DESCRIBE(TrapsAndStones::VavavARevozsActiveGameState, TrapsAndStones::VavavARevozsGameState,
             Watched(defaultScreen))

namespace TrapsAndStones {
namespace {

using Dudu::AudioLayerType;
using ContentType = VavavARevozsLetterProgressSlot::ContentType;
namespace Extensions = Dudu::ComponentExtensions;

constexpr float MaskOpenDelay = 1;
constexpr float MaskOpenSeconds = 2;
constexpr float ClueDelay = 1;
constexpr float StoryDelay = 0.5f;
constexpr float FallDelay = 0.6f;
constexpr float BouncePulseDelay = 0.3f;
constexpr float PulseStagger = 0.05f;
constexpr float TutorialInteractionDelay = 0.5f;
constexpr float TutorialLoadDelay = 1;
constexpr float JumpSlideSpeed = 0.3f;
constexpr float NextZoneSlideSpeed = 0.5f;
constexpr float NextZoneDelay = 0.5f;
constexpr float WalkOnDelay = 0.5f;
constexpr float QuietMusic = 0.3f;
constexpr Vector3 JumpStartTangent{0, 0.3f, 0};
constexpr Vector3 JumpEndTangent{0, 0.1f, 0};
// Position matters as well as value: BeginPlay turns the index plus one into the trap number,
// which goes into both the scene name and the saved key. Putting a level in front of another would
// renumber the traps already recorded for players.
constexpr std::array<int, 3> TrapLevelNumbers = {1, 3, 6};
// Read in two places: BeginPlay plays the last level's opening scene by it, and OnFrame picks the
// state that follows a pass by it.
constexpr int FinalLevelNumber = 10;

constexpr const char* TutorialStory = StoryNames::TUTORIAL;
constexpr const char* WrongLetterStory = StoryNames::PICKED_WRONG_LETTER;
constexpr const char* FirstWordStory = StoryNames::COMPLETED_FIRST_WORD;
/// Remembered by difficulty name and trap number.
constexpr char CaughtUpKey[] = "Caught Up To Trap {0} {1}";

// Works on its own copy of the text. The lambda takes unsigned char because std::tolower is
// undefined for negative values, which a plain char may hold.
std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Where the side view has to rest for a zone to be in play. The first zone and the later ones both
// go through here, so they are framed with the same offset.
Vector3 ZoneRestingPoint(const SceneAreaZone& zone) {
    return zone.StartPosition() + Vector3{GameConstants::sceneStartOffsetDistance, 0, 0};
}

/// Records a story scene as told, saving the brand record; whether it had been told before.
bool MarkStoryTold(const std::string& key) {
    PellastroPlayerGameData brand = PellastroUtil::GetPlayer();
    if (brand.HasPlayedStory(key))
        return true;
    brand.SetStoryPlayed(key);
    PellastroUtil::SavePlayer(brand);
    return false;
}

}

Ref<SceneEnvironment> VavavARevozsActiveGameState::Environment() const {
    return FindComponent<SceneEnvironment>();
}

Ref<Map> VavavARevozsActiveGameState::FindMap() const {
    return FindComponent<Map>();
}

// Passes over a hero that is doomed, so that the one made by RespawnCharacter is found even if its
// predecessor is still among the components. The result is empty when no other hero is left, as
// may be the case between OnFallen and ResetHero.
Ref<PellastroCharacter> VavavARevozsActiveGameState::FindHero() const {
    for (const Ref<PellastroCharacter>& hero : FindComponents<PellastroCharacter>()) {
        if (!hero->IsDoomed())
            return hero;
    }
    return {};
}

void VavavARevozsActiveGameState::Startup() {
    // Each play draws its stones' breaks afresh, whatever was played before it.
    Random::Reseed("Traps And Stones");
    // The HUD is emptied and put in its animated-out state before SetupLevel fills it and makes it
    // visible again. The panels then stay out until BeginPlay animates them in.
    VavavARevozsHud& hud = *gameManager->hud;
    hud.ResetToStart();
    hud.ClearContent();
    hud.ClearMessages();
    hud.SetVisible(false);
    hud.SetAnimatedOut();
    hud.journeyProgressInfo->SetAnimatedOut();
    hud.wordProgressInfo->SetAnimatedOut();
    SetupLevel();
    if (gameManager->menuOptions != 0) {
        gameManager->PlayMenuMusic();
        hud.AddMapBackground();
        // The callback has to destroy the very mask that this call returns, which isn't known yet
        // when the callback is built. Both share a holder that is filled on return, and the check
        // inside covers a callback that runs before that.
        const auto mask = std::make_shared<Ref<Dudu::MaskTransition>>();
        *mask = hud.AnimateOutMaskTransition(0, {this, [mask] {
                                                     if (*mask)
                                                         Destroy((*mask)->GetObject());
                                                 }});
    }
    if (gameManager->HasMenuOption(GameMenuOption::TITLE_SCREEN_ON_START)) {
        // The option is used up here, so a later Startup goes on to the settings menu or directly
        // to play. The settings option is left as it is.
        gameManager->ClearMenuOption(GameMenuOption::TITLE_SCREEN_ON_START);
        gameManager->ShowTitleScreen(
            {this, [this] {
                 if (gameManager->HasMenuOption(GameMenuOption::GAME_SETTINGS_MENU))
                     ShowStartupSettingsMenu();
                 else
                     CloseAndStart();
             }});
    } else if (gameManager->HasMenuOption(GameMenuOption::GAME_SETTINGS_MENU)) {
        ShowStartupSettingsMenu();
    } else {
        CloseAndStart();
    }
    gameManager->onLetterSelected.Add(this, &VavavARevozsActiveGameState::OnLetterSelected);
}

// Pending delays are stopped because their callbacks reach back into this state. Note that
// onLevelCompleted loses all its listeners, not just the tutorial one added in BeginPlay.
void VavavARevozsActiveGameState::Shutdown() {
    Extensions::StopAllDelayCallbacks(this);
    gameManager->ClearStoryScenes();
    gameManager->onLetterSelected.Remove(this, &VavavARevozsActiveGameState::OnLetterSelected);
    gameManager->onLevelCompleted.RemoveAll();
}

// Zones and word areas are paired by index from here on, and so are the letters of a word and the
// stones of its pit. Content that breaks this is refused with an exception before any of it is
// used.
void VavavARevozsActiveGameState::CheckContent(const Map& map,
                                               SceneEnvironment& environment) const {
    if (map.wordAreas.empty() || map.wordAreas.size() != environment.zones.size())
        throw std::runtime_error(fmt::format("The level has {} words on its map but {} pits",
                                             map.wordAreas.size(), environment.zones.size()));
    // The path has one starting point, and each word then uses up a point per letter, one for the
    // far bank and one where the next word begins. Words of 3 and 4 letters need 1 + 5 + 6 = 12
    // points.
    size_t points = 1;
    for (size_t i = 0; i < map.wordAreas.size(); ++i) {
        const size_t letters = map.wordAreas[i]->word.size();
        if (environment.zones[i]->stones.size() != letters)
            throw std::runtime_error(fmt::format("The pit of \"{}\" has {} stones",
                                                 map.wordAreas[i]->word,
                                                 environment.zones[i]->stones.size()));
        points += letters + 2;
    }
    if (environment.movementLocations.size() < points)
        throw std::runtime_error(fmt::format("The level's path has {} points where {} are needed",
                                             environment.movementLocations.size(), points));
}

// Runs from Startup and again from LoadGame once new content is in, so it must leave nothing over
// from the level before. It throws when the map or the side view isn't there.
void VavavARevozsActiveGameState::SetupLevel() {
    Log::Info("[VavavARevozs] Setting up that level");
    const Ref<Map> map = FindMap();
    const Ref<SceneEnvironment> environment = Environment();
    if (!map || !environment)
        throw std::runtime_error("The level's content has no map or no side view");
    // Comes before the calls to front() below, which need at least one word and one zone.
    CheckContent(*map, *environment);
    VavavARevozsSessionData& session = gameManager->sessionData;
    const VavavARevozsLevelData& level = gameManager->levelData;
    // The reset must come first, as the lines after it fill the same session from the level and
    // its first word.
    session.Reset();
    session.attemptTotal = level.attemptTotal;
    session.isTutorial = level.isTutorial;
    session.wordsCount = int(map->wordAreas.size());
    currentAreaZone = environment->zones.front();
    currentMapArea = map->wordAreas.front();
    session.currentWord = currentMapArea->word;
    session.clueType = currentMapArea->clueType;
    session.currentClueMessages = currentMapArea->clueMessages;
    VavavARevozsHud& hud = *gameManager->hud;
    hud.SetVisible(true);
    hud.attemptsInfo->SetCurrentValue(session.AttemptRemain());
    hud.journeyProgressInfo->SetContent(session.wordsCount);
    hud.journeyProgressInfo->SetMapMarkerHighlighted(0);
    // The letters and the clue button stay off until the opening mask is gone and BeginPlay turns
    // them on.
    currentMapArea->SetInteractionEnabled(false);
    hud.clueButton->SetInteractionEnabled(false);
    hud.wordProgressInfo->SetSlotCount(session.WordLetterCount());
}

// The background is taken away only when the mask's animation has finished, so the change happens
// behind it. GameStarted later looks for a mask that is still up and opens that one.
void VavavARevozsActiveGameState::CloseAndStart() {
    gameManager->hud->AnimateInMaskTransition(0, {this, [this] {
                                                      gameManager->hud->RemoveMapBackground();
                                                      StartupGame();
                                                  }});
}

// Like CloseAndStart, but for replacing the level's content. LoadGame waits for the end of the
// frame, so the content isn't cleared from inside the mask's own callback.
void VavavARevozsActiveGameState::CloseAndLoad() {
    gameManager->hud->AnimateInMaskTransition(0, {this, [this] {
                                                      gameManager->hud->RemoveMapBackground();
                                                      Extensions::WaitForFrameEnd(
                                                          this, {this, [this] { LoadGame(); }});
                                                  }});
}

void VavavARevozsActiveGameState::ShowStartupSettingsMenu() {
    if (defaultScreen == SettingsMenuScreen::LEVEL)
        ShowLevelSelectMenu();
    else
        ShowDifficultySelectMenu();
}

// The menus form a chain: choosing here leads to the level menu, and backing out of that one
// returns here. The callback looks the menu up again instead of holding on to it, and the next
// menu opens only after this one has animated out.
void VavavARevozsActiveGameState::ShowDifficultySelectMenu() {
    const Ref<Dudu::DifficultySelectMenu> menu = gameManager->hud->ShowDifficultySelectMenu(
        0,
        {this,
         [this](DifficultyOption) {
             if (const auto open = FindComponent<Dudu::DifficultySelectMenu>())
                 open->AnimateOut(0, {this, &Self::ShowLevelSelectMenu});
         }},
        {});
    (void)menu;
}

void VavavARevozsActiveGameState::ShowLevelSelectMenu() {
    const VavavARevozsPlayerData player = VavavARevozsUtils::GetPlayer();
    // Until the first level is passed on this difficulty there is no choice of level to offer, so
    // the menu is skipped and the current level loads at once.
    if (!player.HasPassedLevel(0, gameManager->currentDifficulty)) {
        gameManager->hud->HideObjectiveInfoMessage();
        CloseAndLoad();
        return;
    }
    gameManager->hud->ShowLevelSelectMenu(
        0,
        {this,
         [this](int) {
             if (const auto open = FindComponent<Dudu::LevelSelectMenu>())
                 open->AnimateOut(0, {this, &Self::CloseAndLoad});
         }},
        {this, [this] {
             if (const auto open = FindComponent<Dudu::LevelSelectMenu>())
                 open->AnimateOut(0, {this, &Self::ShowDifficultySelectMenu});
         }});
}

void VavavARevozsActiveGameState::LoadGame(Action<> onComplete) {
    gameManager->SelectCurrentLevel();
    // While the tutorial isn't complete, its level data replaces whatever SelectCurrentLevel
    // chose. If the game data has no tutorial level, the choice stands.
    if (!PellastroUtil::IsTutorialComplete(PellastroUtil::GetPlayer(), GameType::TRAPS_N_STONES)) {
        const auto tutorial =
            std::ranges::find_if(gameManager->gameData->levels, &VavavARevozsLevelData::isTutorial);
        if (tutorial != gameManager->gameData->levels.end())
            gameManager->levelData = *tutorial;
    }
    // These references point at stones of the content about to be cleared, and EnableStoneLetters
    // would otherwise go through them on the next level.
    availableLetterStones.clear();
    gameManager->ClearSceneContent();
    gameManager->StartLoadingLevelSceneContent({this, [this, onComplete] {
                                                    onComplete();
                                                    SetupLevel();
                                                    StartupGame();
                                                }});
}

void VavavARevozsActiveGameState::GameStarted() {
    const Ref<SceneEnvironment> environment = Environment();
    const Ref<VavavARevozsTemplateManager> templates = VavavARevozsTemplateManager::Instance();
    const auto hero = Instantiate<PellastroCharacter>(templates->PellastroCharacterTemplate,
                                                      environment->contentTransform);
    // The node, not the position, is what later jumps are reckoned from, so both are set to the
    // path's first point together.
    hero->locationNode = environment->FirstNode();
    hero->SetPosition((*environment->FirstNode())->Position());
    hero->SetIdleState();
    currentMapArea->DisableStoneLetters();
    EnableStoneLetters(currentMapArea->startLetters);
    const auto player = Instantiate<LocalPlayer>(templates->LocalPlayerTemplate,
                                                 gameManager->contentContainerTransform);
    // The player exists now but can't pick anything until BeginPlay, when the mask has opened.
    player->isInteractionEnabled = false;
    gameManager->localPlayer = player;
    environment->SetPosition(ZoneRestingPoint(*currentAreaZone));
    gameManager->PlayMusic(gameManager->gameMusicAudioClip, 1, true, true);
    // CloseAndStart and CloseAndLoad leave their mask up, and it is reused here. If there is none,
    // one is made so that BeginPlay is still reached through its AnimateOut.
    Ref<Dudu::MaskTransition> mask = gameManager->hud->GetCurrentMaskTransition();
    if (!mask)
        mask = gameManager->hud->AnimateInMaskTransition(0, {});
    mask->AnimateOut(MaskOpenDelay, MaskOpenSeconds, {}, {this, &Self::BeginPlay});
}

void VavavARevozsActiveGameState::BeginPlay() {
    VavavARevozsSessionData& session = gameManager->sessionData;
    VavavARevozsHud& hud = *gameManager->hud;
    session.isStarted = true;
    if (const Ref<Dudu::MaskTransition> mask = hud.GetCurrentMaskTransition())
        Destroy(mask->GetObject());
    currentMapArea->SetInteractionEnabled(true);
    gameManager->localPlayer->isInteractionEnabled = true;
    hud.clueButton->SetInteractionEnabled(true);
    hud.AnimateIn(0);
    hud.wordProgressInfo->AnimateIn(0);
    hud.journeyProgressInfo->AnimateIn(0);
    const VavavARevozsLevelData& level = gameManager->levelData;
    // The tutorial takes its own way through instructions and a story, and the return keeps it
    // from showing the clue as other levels do. Its completion is handled by a listener because
    // OnWordLanded doesn't mark the session completed for a tutorial.
    if (session.isTutorial) {
        gameManager->Pause();
        gameManager->localPlayer->isInteractionEnabled = false;
        gameManager->ShowInstructions(0, {this, &Self::OnTutorialInstructionsClosed});
        gameManager->onLevelCompleted.Add(this, &Self::OnTutorialLevelCompleted);
        return;
    }
    const auto trap = std::ranges::find(TrapLevelNumbers, level.num);
    if (trap != TrapLevelNumbers.end()) {
        // Level 3 is at index 1, which makes it trap 2. That number is used for the scene's name
        // and, together with the difficulty's name, for the key, so each difficulty tells the
        // scene once.
        const int number = int(trap - TrapLevelNumbers.begin()) + 1;
        // Unlike the other scenes, these are kept under their own key, without the story id.
        const std::string key = fmt::format(
            CaughtUpKey, Dudu::StringUtil::GetDifficultyName(gameManager->currentDifficulty),
            number);
        // When the scene has been told before, control falls through to ShowClueLater at the end,
        // as on an ordinary level. The final level's scene isn't recorded and plays at each start.
        if (!PellastroUtil::GetPlayer().HasPlayedStory(key)) {
            gameManager->PlayStoryScene(
                fmt::format(fmt::runtime(StoryNames::CAUGHT_UP_TO_TRAP), number),
                {this, &Self::ShowClueLater});
            MarkStoryTold(key);
            return;
        }
    } else if (level.num == FinalLevelNumber) {
        gameManager->PlayStoryScene(StoryNames::FINAL_LEVEL_STARTED, {this, &Self::ShowClueLater});
        return;
    }
    ShowClueLater();
}

void VavavARevozsActiveGameState::OnTutorialInstructionsClosed() {
    gameManager->Resume();
    MarkStoryTold(PellastroUtil::StoryKey(TutorialStory));
    gameManager->PlayStoryScene(TutorialStory, {this, &Self::OnTutorialStoryTold});
}

void VavavARevozsActiveGameState::OnTutorialStoryTold() {
    // Read afresh instead of being carried over, because MarkStoryTold has saved the record in the
    // meantime and an older copy would undo that.
    PellastroPlayerGameData brand = PellastroUtil::GetPlayer();
    // The tutorial counts as complete once its story is told, not when its word is spelled. From
    // then on LoadGame no longer puts the tutorial in place of the chosen level.
    PellastroUtil::SetTutorialComplete(brand, GameType::TRAPS_N_STONES);
    PellastroUtil::SavePlayer(brand);
    gameManager->Resume();
    gameManager->localPlayer->isInteractionEnabled = false;
    Extensions::DelayCallback(this, TutorialInteractionDelay,
                              {this, [this] {
                                   // The player is checked because it may have gone during the
                                   // delay.
                                   if (gameManager->localPlayer)
                                       gameManager->localPlayer->isInteractionEnabled = true;
                               }});
}

void VavavARevozsActiveGameState::ShowClueLater() {
    Extensions::DelayCallback(this, ClueDelay,
                              {this, [this] { gameManager->hud->ShowClueMessage(); }});
}

// Makes the given stones the ones open to choice and closes those that were open before and aren't
// among them. The list is taken by value on purpose: ResetHero passes availableLetterStones
// itself, which is cleared halfway through.
void VavavARevozsActiveGameState::EnableStoneLetters(
    std::vector<Ref<MapLetterStone>> letterStones) {
    for (const Ref<MapLetterStone>& stone : availableLetterStones) {
        if (stone && std::ranges::find(letterStones, stone) == letterStones.end() &&
            stone->isAvailable)
            stone->SetDisabledState(true);
    }
    availableLetterStones.clear();
    for (const Ref<MapLetterStone>& stone : letterStones) {
        // A stone already spent on this word isn't opened again, even if the letter just picked is
        // connected back to it.
        if (!stone || stone->isUsed)
            continue;
        stone->isInteractionEnabled = true;
        if (!stone->IsAvailableState())
            stone->SetAvailableState();
        availableLetterStones.push_back(stone);
    }
}

// Changes only how the stones stand and leaves availableLetterStones alone. That lets ResetHero
// offer the same choice again after a wrong pick.
void VavavARevozsActiveGameState::DisableStoneLetters(
    const std::vector<Ref<MapLetterStone>>& letterStones) {
    for (const Ref<MapLetterStone>& stone : letterStones) {
        if (stone && stone->isAvailable)
            stone->SetDisabledState(true);
    }
}

// Records the pick, shows the letter in its slot and sends the hero off. Whether the pick is right
// is settled here, but nothing is given away until the stone has landed and ResolvePick runs.
void VavavARevozsActiveGameState::OnLetterSelected(Ref<MapLetterStone> letterStone) {
    const Ref<LocalPlayer> player = gameManager->localPlayer;
    if (!player || !player->isInteractionEnabled)
        return;
    const VavavARevozsSessionData& session = gameManager->sessionData;
    const std::string letter = Lower(letterStone->CurrentText());
    const std::string expected = Lower(session.CurrentLetter());
    m_Pick = {};
    m_Pick.letterStone = letterStone;
    m_Pick.letter = letter;
    m_Pick.font = letterStone->labelTextField->GetFont();
    // The right letter isn't enough: unless it is the word's last, its stone must also lead on to
    // others. Of two stones with the same letter, one that is a dead end counts as wrong, since
    // EnableStoneLetters would have nothing to open after it.
    m_Pick.isRight = letter == expected && (session.RemainingLetterCount() == 1 ||
                                            !letterStone->connectedLetters.empty());
    // The count of letters spelled so far is the index of the one being picked. With two letters
    // done, the third slot and, below, the pit's third stone are used.
    m_Pick.slot = gameManager->hud->wordProgressInfo->GetSlot(session.LetterCount());
    m_Pick.slot->SetContent(ContentType::FILLED, Strings::ToUpper(letter), m_Pick.font);
    std::vector<Ref<MapLetterStone>> others;
    for (const Ref<MapLetterStone>& stone : availableLetterStones) {
        if (stone != letterStone)
            others.push_back(stone);
    }
    DisableStoneLetters(others);
    // There is one m_Pick for the whole jump and its outcome, so a second pick must not start
    // before this one is resolved. EnableStoneLetters opens stones again afterwards.
    currentMapArea->SetInteractionEnabled(false);

    const Ref<SceneEnvironment> environment = Environment();
    const Ref<PellastroCharacter> hero = FindHero();
    m_Pick.fromNode = *hero->locationNode;
    m_Pick.nextNode = environment->Next(m_Pick.fromNode);
    m_Pick.sceneStone = currentAreaZone->stones.at(session.LetterCount());
    const Vector3 target = (*m_Pick.nextNode)->Position();
    hero->SetParentToScene();
    // Must be read before OffsetTo sets the view moving, as this is where ResetHero brings it back
    // after a fall.
    m_Pick.returnTarget = environment->lastTarget;
    // The scene slides against the jump by the same distance, which keeps the hero in about the
    // same place on screen. A jump from x 4 to x 6.5 moves the environment by -2.5.
    environment->OffsetTo({-(target.x - (*m_Pick.fromNode)->Position().x), 0, 0}, JumpSlideSpeed,
                          0);
    hero->surfaceType = Character::SurfaceType::STONE;
    hero->SetJumpToState(target, JumpStartTangent, JumpEndTangent, 1,
                         {this,
                          [this, hero] {
                              // On landing the hero becomes a child of the stone's moveTarget, so
                              // it follows the stone's movement. It has to be detached again
                              // before it jumps or falls.
                              hero->SetParent(m_Pick.sceneStone->moveTarget);
                              m_Pick.sceneStone->SetLandedState({this, &Self::ResolvePick});
                          }},
                         {hero, [hero] { hero->SetIdleState(); }});
}

void VavavARevozsActiveGameState::ResolvePick() {
    m_Pick.isRight ? ResolveRightPick() : ResolveWrongPick();
}

void VavavARevozsActiveGameState::ResolveRightPick() {
    VavavARevozsSessionData& session = gameManager->sessionData;
    const Ref<MapLetterStone> stone = m_Pick.letterStone;
    m_Pick.sceneStone->SetStoneSprite(m_Pick.sceneStone->activeSprite);
    // Taken out before EnableStoneLetters runs, which would otherwise treat the spent stone as an
    // open choice to be closed.
    std::erase(availableLetterStones, stone);
    stone->SetUsedState();
    m_Pick.slot->SetContent(ContentType::CORRECT, Strings::ToUpper(m_Pick.letter), m_Pick.font);
    // The letter has to be added before the test for a completed word, which would otherwise miss
    // the last one.
    session.AddLetter(m_Pick.letter);
    if (session.IsWordCompleted()) {
        gameManager->audioPlayer->PlayAudio(VavavARevozsGameManager::WORD_COMPLETED, 1,
                                            AudioLayerType::MUSIC);
        Extensions::DelayCallback(
            this, BouncePulseDelay,
            {this, [this] {
                 const Ref<VavavARevozsWordProgressInfo> word = gameManager->hud->wordProgressInfo;
                 word->PlayScaleBounce();
                 int i = 0;
                 // Each letter's pulse begins 0.05 after the one before, so the third starts at 2
                 // * 0.05 = 0.1.
                 for (const auto& correct :
                      word->GetComponentsInChildren<VavavARevozsLetterProgressContentCorrect>())
                     correct->PlayPulse(float(i++) * PulseStagger);
             }});
        gameManager->SetMusicVolume(QuietMusic);
        gameManager->FadeMusicTo(1, 2, 3);
        MoveToNextWordArea();
        return;
    }
    gameManager->audioPlayer->PlayAudio(VavavARevozsGameManager::LETTER_CORRECT, 0.3f,
                                        AudioLayerType::MUSIC, Hub::SoundChance::Range(0.9f, 1.1f));
    // Only reached when the word goes on. After the last letter the node stays one behind, and
    // MoveToNextWordArea counts on that.
    FindHero()->locationNode = m_Pick.nextNode;
    EnableStoneLetters(stone->connectedLetters);
}

void VavavARevozsActiveGameState::ResolveWrongPick() {
    gameManager->audioPlayer->PlayAudio(VavavARevozsGameManager::LETTER_WRONG, 0.8f,
                                        AudioLayerType::MUSIC, Hub::SoundChance::Range(0.9f, 1.1f));
    gameManager->SetMusicVolume(QuietMusic);
    gameManager->FadeMusicTo(1, 2, 2);
    m_Pick.slot->SetContent(ContentType::WRONG, Strings::ToUpper(m_Pick.letter), m_Pick.font);
    m_Pick.sceneStone->SetBreakState();
    m_Pick.letterStone->SetBreakState();
    Extensions::DelayCallback(this, FallDelay, {this, [this] {
                                                    const Ref<PellastroCharacter> hero = FindHero();
                                                    // The hero is still attached to the breaking stone
                                                    // and must be released to fall by itself.
                                                    hero->SetParentToScene();
                                                    hero->SetFallingState({this, &Self::OnFallen});
                                                }});
}

void VavavARevozsActiveGameState::OnFallen() {
    VavavARevozsSessionData& session = gameManager->sessionData;
    if (const Ref<PellastroCharacter> hero = FindHero())
        hero->RemoveFromScene();
    m_Pick.sceneStone->SetResetState();
    m_Pick.letterStone->SetResetState();
    m_Pick.slot->SetEmpty();
    session.attemptsUsed += 1;
    // With no attempts left the session is only marked as failed, and OnFrame leaves this state on
    // seeing it. No new hero is made in that case.
    if (!session.HasAttempts()) {
        // The last try is gone as well: the heart must not go on offering one.
        gameManager->hud->attemptsInfo->SetCurrentValue(session.AttemptRemain());
        session.isCompleted = true;
        session.resultType = VavavARevozsSessionResultType::FAILED;
        return;
    }
    // The scene about a wrong letter is told once per player record. The first time, the hero
    // comes back only after the scene; later, at once.
    if (MarkStoryTold(PellastroUtil::StoryKey(WrongLetterStory))) {
        ResetHero();
        return;
    }
    Extensions::DelayCallback(
        this, StoryDelay,
        {this,
         [this] { gameManager->PlayStoryScene(WrongLetterStory, {this, &Self::ResetHero}); }});
}

// Puts the play back to just before the wrong pick: view, hero and open stones all come from what
// was kept then. The letters already spelled in this word remain.
void VavavARevozsActiveGameState::ResetHero() {
    const VavavARevozsSessionData& session = gameManager->sessionData;
    VavavARevozsHud& hud = *gameManager->hud;
    Environment()->MoveTo(m_Pick.returnTarget, 1, 0, true);
    hud.attemptsInfo->SetCurrentValue(session.AttemptRemain());
    hud.attemptsInfo->PlayBounce();
    if (!hud.clueButton->isShown)
        hud.clueButton->PlayShake();
    const Ref<PellastroCharacter> hero = RespawnCharacter((*m_Pick.fromNode)->Position());
    hero->locationNode = m_Pick.fromNode;
    EnableStoneLetters(availableLetterStones);
}

// The new hero has no locationNode yet; the caller must set it before the next pick, which starts
// from that node.
Ref<PellastroCharacter> VavavARevozsActiveGameState::RespawnCharacter(Vector3 position) {
    const auto hero = Instantiate<PellastroCharacter>(
        VavavARevozsTemplateManager::Instance()->PellastroCharacterTemplate,
        Environment()->contentTransform);
    hero->SetPosition(position);
    hero->SetIdleState();
    return hero;
}

void VavavARevozsActiveGameState::MoveToNextWordArea() {
    const Ref<PellastroCharacter> hero = FindHero();
    const Ref<SceneEnvironment> environment = Environment();
    VavavARevozsHud& hud = *gameManager->hud;
    // The hero's node is still the one before the last stone. For a three-letter word begun at
    // point 0 the hero is recorded at 2, so the last stone is 3 and the bank 4; OnWordLanded then
    // goes on to 5.
    const SceneEnvironment::LocationNode lastStoneNode = environment->Next(*hero->locationNode);
    const SceneEnvironment::LocationNode endNode = environment->Next(lastStoneNode);
    hero->locationNode = endNode;
    const Vector3 target = (*endNode)->Position();
    hud.HideClueMessage();
    hud.clueButton->SetInteractionEnabled(false);
    hud.journeyProgressInfo->SetCurrentMapMarkerCompleted();
    environment->OffsetTo({-(target.x - (*lastStoneNode)->Position().x), 0, 0}, JumpSlideSpeed, 0);
    const Ref<SceneStone> lastStone = currentAreaZone->stones.back();
    hero->surfaceType = Character::SurfaceType::GRASS;
    hero->SetParentToScene();
    hero->SetJumpToState(target, JumpStartTangent, JumpEndTangent, 1,
                         {this,
                          [this, hero, lastStone, endNode] {
                              hero->SetParent(lastStone->moveTarget);
                              lastStone->SetLandedState(
                                  {this, [this, endNode] { OnWordLanded(endNode); }});
                          }},
                         {hero, [hero] { hero->SetIdleState(); }});
}

void VavavARevozsActiveGameState::OnWordLanded(SceneEnvironment::LocationNode endNode) {
    VavavARevozsSessionData& session = gameManager->sessionData;
    const Ref<PellastroCharacter> hero = FindHero();
    hero->SetParentToScene();
    // Must precede the test for the last word and StartNextWord, which uses the number of finished
    // words as the index of the next.
    session.AddWord(session.currentWord);
    gameManager->hud->wordProgressInfo->AnimateOut(0.2f);
    if (!MarkStoryTold(PellastroUtil::StoryKey(FirstWordStory))) {
        // This scene is given no callback, so the walk to the next word doesn't wait for it.
        Extensions::DelayCallback(this, StoryDelay,
                                  {this, [this] { gameManager->PlayStoryScene(FirstWordStory); }});
    }
    const SceneEnvironment::LocationNode nextNode = Environment()->Next(endNode);
    hero->locationNode = nextNode;
    if (!session.AllWordsCompleted()) {
        StartNextWord(nextNode);
        return;
    }
    hero->SetMoveToState((*nextNode)->Position(), 0, 1,
                         {this, [this, hero] {
                              hero->SetIdleState();
                              gameManager->onLevelCompleted();
                              // A tutorial stays in this state, where its listener loads the first
                              // level. Other levels set the flag that makes OnFrame move on.
                              if (!gameManager->sessionData.isTutorial) {
                                  gameManager->sessionData.isCompleted = true;
                                  gameManager->sessionData.resultType =
                                      VavavARevozsSessionResultType::PASSED;
                              }
                          }});
}

void VavavARevozsActiveGameState::StartNextWord(SceneEnvironment::LocationNode nextNode) {
    VavavARevozsSessionData& session = gameManager->sessionData;
    VavavARevozsHud& hud = *gameManager->hud;
    // After the first word the count is 1, which is the index of the second zone and word area.
    // OnWordLanded calls this only while words remain.
    const int index = session.WordCompletedCount();
    currentAreaZone = Environment()->zones.at(index);
    currentMapArea = FindMap()->wordAreas.at(index);
    session.currentWord = currentMapArea->word;
    session.clueType = currentMapArea->clueType;
    session.currentClueMessages = currentMapArea->clueMessages;
    // Slots and stones are indexed by the letter count, so it has to start from 0 again for the
    // new word.
    session.ClearLetters();
    currentMapArea->DisableStoneLetters();
    Environment()->MoveTo(ZoneRestingPoint(*currentAreaZone), NextZoneSlideSpeed, NextZoneDelay,
                          false);
    FindMap()->MoveTo(currentMapArea->CenterPosition(), 1);
    hud.journeyProgressInfo->SetMapMarkerUnHighlighted();
    hud.journeyProgressInfo->SetCharacterVisible(true);
    hud.journeyProgressInfo->MoveCharacterAlongPath(
        index - 1, {this, [this, index] {
                        gameManager->hud->journeyProgressInfo->SetCharacterVisible(false);
                        gameManager->hud->journeyProgressInfo->SetMapMarkerHighlighted(index);
                    }});
    hud.clueButton->SetInteractionEnabled(true);
    FindHero()->SetMoveToState((*nextNode)->Position(), WalkOnDelay, 1,
                               {this, &Self::OnNextWordReached});
}

void VavavARevozsActiveGameState::OnNextWordReached() {
    const VavavARevozsSessionData& session = gameManager->sessionData;
    FindHero()->SetIdleState();
    // Slots are laid out anew only on arrival, since the row for the finished word was still
    // animating out when the hero set off.
    gameManager->hud->wordProgressInfo->SetSlotCount(session.WordLetterCount());
    gameManager->hud->wordProgressInfo->AnimateIn(0.5f);
    EnableStoneLetters(currentMapArea->startLetters);
    ShowClueLater();
}

// Callbacks merely set the session's result, and the change of state happens here on a following
// frame. A failed final level goes to the level complete state like the others; only a pass ends
// the game.
void VavavARevozsActiveGameState::OnFrame() {
    const VavavARevozsSessionData& session = gameManager->sessionData;
    if (!session.isCompleted)
        return;
    if (session.IsResultPassed() && gameManager->levelData.num == FinalLevelNumber)
        gameManager->SetState<VavavARevozsGameCompleteState>();
    else
        gameManager->SetState<VavavARevozsLevelCompleteState>();
}

void VavavARevozsActiveGameState::OnTutorialLevelCompleted() {
    // Removes itself so that the level loaded next doesn't set off another jump to level 0 when it
    // is completed.
    gameManager->onLevelCompleted.Remove(this, &Self::OnTutorialLevelCompleted);
    Extensions::DelayCallback(this, TutorialLoadDelay,
                              {this, [this] {
                                   VavavARevozsPlayerData player = VavavARevozsUtils::GetPlayer();
                                   player.selectedLevelId = 0;
                                   // A player who came straight into the tutorial may not have
                                   // chosen a difficulty yet, and gets the easy one. The choice is
                                   // saved and also copied to the manager, because
                                   // SelectCurrentLevel runs right after it.
                                   if (player.selectedDifficulty == DifficultyOption::NONE)
                                       player.selectedDifficulty = DifficultyOption::EASY;
                                   VavavARevozsUtils::SavePlayer(player);
                                   gameManager->currentLevel = player.selectedLevelId;
                                   gameManager->currentDifficulty = player.selectedDifficulty;
                                   gameManager->SelectCurrentLevel();
                                   CloseAndLoad();
                               }});
}

}
