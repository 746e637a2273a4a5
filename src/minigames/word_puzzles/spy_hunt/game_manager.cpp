/*
 * Runs the hunt from scene to scene as a state machine and keeps its clocks, mistakes and result.
 * State names the current stage; LoadNextScene picks the following one, and most moves go through
 * a loading scene that then loads the stored address. OnFrame adds time to the one clock that
 * CurrentTimerState selects, and EndHunt joins the clocks into a score and a medal. StartHunt
 * draws the suspect, city and plot, while the ShowCorrect methods tell a player who went wrong the
 * right answer and move the hunt on. The object is a single shared instance that listens for
 * loaded scenes until it is destroyed.
 */
#include "minigames/word_puzzles/spy_hunt/game_manager.h"

#include "engine/platform/device_settings.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "engine/web/web.h"
#include "minigames/framework/util/game_util.h"
#include "minigames/host/mini_game_manager.h"
#include "minigames/word_puzzles/spy_hunt/constants.h"
#include "minigames/word_puzzles/spy_hunt/dialogs.h"
#include "minigames/word_puzzles/spy_hunt/karvex_hunt_minigame.h"
#include "minigames/word_puzzles/spy_hunt/log_book.h"
#include "minigames/word_puzzles/spy_hunt/menu_camera_manager.h"
#include "minigames/word_puzzles/spy_hunt/menus.h"
#include "minigames/word_puzzles/spy_hunt/suspect_screen.h"

LUM_DESCRIBE_ENUM(KarvexHunt::GameState, PRE_HOMEPAGE, HOMEPAGE, INSTRUCTIONS, START,
                  SUSPECT_SCREEN, MAP, MAP_TRANSITION, MINIGAME_A, MINIGAME_B, MINIGAME_C,
                  MINIGAME_RESULTS, END_HUNT, COUNT)
LUM_DESCRIBE_ENUM(KarvexHunt::TimerState, PAUSED, MENU, LIGHTBULBS, MEMORY, CRUNCHERS)
LUM_DESCRIBE(KarvexHunt::HuntSettings, Engine::DataAsset,
             Fields(m_ConnectivityHost, m_RegistrationAddress))
LUM_DESCRIBE(KarvexHunt::GameManager, Engine::Behaviour,
             Fields(m_Locations, suspects, m_LogBook, m_GlobalAnimationSpeedMultiplier,
                    menuTimeMultiplier, bronzeMedal, silverMedal, goldMedal, m_Minigame,
                    m_Settings),
             Watched(State, HuntInProgress, Mistakes, MenuTime, LightBulbsTime, MemoryTime,
                     CrunchersTime, CurrentTimerState, CorrectCity, m_FinalKarvexGuessed,
                     m_KarvexesCaught, TargetKarvexIndex),
             Methods(LoadNextScene, LoadScene, StartButtonPressed, StartHunt,
                     GoToSuspectFilterScreen, GoToSuspectOrGlobeScreen, GoToGlobeScreen,
                     GoToMainMenu, EndHunt, QuitButtonPressed, LeaveKarvexHunt, CloseDialogs))

namespace KarvexHunt {
namespace {

using Minigames::MinigameMedal;
using MenuState = MenuCameraManager::State;

constexpr const char* TrailTitle = "Trail Found!";
constexpr const char* TrailIntro = "Ashcombe command has got the trail of the Karvex suspect. ";
constexpr const char* ForceString = "Alert! Ashcombe command has tracked down your suspect.\n\n";
// Returned by GetHighScore for a puzzle with nothing stored, so callers get a very slow time
// instead of 0, which would look unbeatable.
constexpr float NoHighScore = 9999;

/// The slowest score, in seconds, and the most mistakes that still earn each medal.
struct MedalBar {
    int seconds;
    int mistakes;
    MinigameMedal medal;
};
// Ordered from the strictest bar to the loosest, since HuntMedal takes the first one that fits.
// With bronze first, every gold run would earn bronze.
constexpr MedalBar MedalBars[] = {{240, 0, MinigameMedal::GOLD},
                                  {359, 2, MinigameMedal::SILVER},
                                  {479, 4, MinigameMedal::BRONZE}};

// Gives an empty name for a state that isn't a puzzle, so State has to be one of the three before
// the result is loaded.
std::string_view PuzzleScene(GameState state) {
    switch (state) {
    case GameState::MINIGAME_A:
        return Constants::NUMBERCRUNCHERS_SCENE;
    case GameState::MINIGAME_B:
        return Constants::MEMORY_SCENE;
    case GameState::MINIGAME_C:
        return Constants::LIGHTBULBS_SCENE;
    default:
        return {};
    }
}

// Adds 0, 1 or 2 to MINIGAME_A, so a draw of 2 gives MINIGAME_C. The three puzzle states must stay
// next to each other in the enum.
GameState DrawPuzzle() {
    return GameState(int(GameState::MINIGAME_A) + Random::Range(0, 3));
}

}

// StartHunt puts each entry between "uncovered to " and a full stop, so an entry begins with a
// bare verb and has no closing punctuation.
const std::vector<std::string> GameManager::m_PlotStrings = {
    "break into a museum",
    "kidnap Tobias Quenell",
    "kill Noriel Ashcombe",
    "steal a fighter jet",
    "steal an electromagnet",
    "kidnap a politician's baby",
    "kidnap a rare white tiger",
    "burn down a library",
    "break into the police station and steal their records",
    "break into an army supercomputer",
    "strike a deal with a notorious arms dealer",
    "kidnap a orangutan fluent in sign language",
    "steal a shipment of rare Brazilian emeralds",
    "blow up a power plant"};

// Both limits of a bar must hold. A score of 200 with 3 mistakes is fast enough for gold but has
// too many mistakes for gold and silver, so it earns bronze; a score of 480 earns nothing even
// without mistakes.
MinigameMedal HuntMedal(int score, int mistakes) {
    for (const MedalBar& bar : MedalBars) {
        if (score <= bar.seconds && mistakes <= bar.mistakes)
            return bar.medal;
    }
    return MinigameMedal::NONE;
}

std::string HuntTimeText(int score) {
    return Dudu::GameUtil::GetSecondsInWords(score);
}

void GameManager::OnCreate() {
    // A second manager removes itself and returns before it subscribes or resets anything, so the
    // running hunt is untouched.
    if (s_Instance) {
        Destroy(GetObject());
        return;
    }
    s_Instance = this;
    Scenes::OnLoaded.Add(this, &GameManager::OnSceneLoaded);
    CorrectCity = false;
    SetupSuspectAttributes();
    // Has to be set before OnStart, where LoadNextScene reads it and moves on to the suspect
    // screen.
    State = GameState::START;
    if (m_Minigame)
        m_Minigame->StartGame();
}

void GameManager::OnStart() {
    LoadNextScene();
    // These are first values, so that the fields are filled before a hunt begins; StartHunt draws
    // the suspect and city again. With empty lists the references are null and the drawn index
    // isn't used.
    TargetKarvexIndex = Random::Range(0, int(suspects.size()));
    TargetKarvex = suspects.empty() ? nullptr : suspects[TargetKarvexIndex];
    CurrentPlayerLocation = CurrentKarvexLocation =
        m_Locations.empty() ? nullptr : m_Locations.front();
    MenuCameraManager::SetCurrentState(MenuState::PreStart);
}

void GameManager::OnDestroy() {
    Scenes::OnLoaded.Remove(this, &GameManager::OnSceneLoaded);
    if (s_Instance == Ref<GameManager>(this))
        s_Instance = nullptr;
}

void GameManager::OnSceneLoaded(Ref<Scene>, SceneMode) {
    if (const Ref<GUIList> gui = GUIList::Instance())
        gui->LoadingGUI()->SetActive(false);
    // Reads the flag and clears it in one step, so a finished puzzle is handled at the first scene
    // load after it and not again at later ones.
    if (std::exchange(FinishedMinigame, false))
        MinigameFinish();
}

void GameManager::MinigameFinish() {
    MenuCameraManager::SetCurrentState(MenuState::Terminal);
    RandomizeKarvexLocation();
    AddClue();
    // Shows the log book again, since GlobalLoadLevel hides it whenever a scene change begins.
    if (m_LogBook)
        m_LogBook->GetObject()->SetActive(true);
}

void GameManager::OnFrame() {
    const float delta = Time::Delta();
    // One clock at most runs in a frame, so no moment is counted twice when EndHunt adds them up.
    // PAUSED adds to none of them.
    switch (CurrentTimerState) {
    case TimerState::MENU:
        MenuTime += delta;
        break;
    case TimerState::LIGHTBULBS:
        LightBulbsTime += delta;
        break;
    case TimerState::MEMORY:
        MemoryTime += delta;
        break;
    case TimerState::CRUNCHERS:
        CrunchersTime += delta;
        break;
    case TimerState::PAUSED:
        break;
    }
}

// First half of a two-step load: it stores the address and opens the loading scene.
// LoadSceneLoadLevel does the second half, so the address must not be changed in between.
void GameManager::GlobalLoadLevel(std::string address) {
    if (m_LogBook)
        m_LogBook->GetObject()->SetActive(false);
    if (const Ref<GUIList> gui = GUIList::Instance())
        gui->ActivateLoadingGUI();
    LevelToLoad = std::move(address);
    Scenes::Load(Constants::LOAD_SCENE);
}

void GameManager::LoadSceneLoadLevel() {
    Scenes::Load(LevelToLoad);
}

// The home page, the suspect screen and the map share one scene, so State is what tells them apart
// and is set before the load starts.
void GameManager::LoadMenuScene(GameState state) {
    State = state;
    GlobalLoadLevel(std::string(Constants::MAIN_MENU_SCENE));
}

// State is the stage being left. A round goes from suspect screen to map, to the trip, to a puzzle
// and back to the suspect screen.
void GameManager::LoadNextScene() {
    if (m_LogBook)
        m_LogBook->GetObject()->SetActive(false);
    switch (State) {
    case GameState::PRE_HOMEPAGE:
    case GameState::END_HUNT:
        LoadMenuScene(GameState::HOMEPAGE);
        break;
    case GameState::START:
        LoadMenuScene(GameState::SUSPECT_SCREEN);
        break;
    case GameState::SUSPECT_SCREEN:
        Log::Info("Loading the globe scene from suspect scene!");
        LoadMenuScene(GameState::MAP);
        break;
    case GameState::MAP:
        State = GameState::MAP_TRANSITION;
        // The trip costs the player no time, because OnFrame adds nothing while the timer is
        // paused.
        CurrentTimerState = TimerState::PAUSED;
        GlobalLoadLevel(std::string(Constants::MAP_TRANSITION_SCENE));
        break;
    case GameState::MAP_TRANSITION:
        // The draw comes first because GetMinigameString looks up the scene from State.
        State = DrawPuzzle();
        GlobalLoadLevel(GetMinigameString());
        break;
    case GameState::MINIGAME_A:
    case GameState::MINIGAME_B:
    case GameState::MINIGAME_C:
    case GameState::MINIGAME_RESULTS:
        LoadMenuScene(GameState::SUSPECT_SCREEN);
        CurrentTimerState = TimerState::MENU;
        break;
    // These stages have no following one here; the call just hides the log book.
    case GameState::HOMEPAGE:
    case GameState::INSTRUCTIONS:
    case GameState::COUNT:
        break;
    }
}

// "Instructions" and "MainMenu" change State without loading anything, and "Suspects" loads its
// scene directly, without the loading scene. Any other unknown name is ignored.
void GameManager::LoadScene(const std::string& name) {
    if (name == "Instructions") {
        State = GameState::INSTRUCTIONS;
    } else if (name == "MainMenu") {
        State = GameState::HOMEPAGE;
    } else if (name == "StartGame") {
        State = GameState::START;
        GlobalLoadLevel(std::string(Constants::START_SCENE));
    } else if (name == "Suspects") {
        State = GameState::SUSPECT_SCREEN;
        Scenes::Load(Constants::MAIN_MENU_SCENE);
    }
}

// If there is no GUIList, the message is dropped and its action never runs, so a step that depends
// on the button doesn't happen.
void GameManager::ShowMessage(const std::string& title, const std::string& body,
                              const std::string& button, Action<> action) {
    if (const Ref<GUIList> gui = GUIList::Instance())
        gui->DialogBox()->Initialise(title, body, button, std::move(action));
}

void GameManager::StartButtonPressed() {
    CloseDialogs();
    if (MainMenu)
        MainMenu->SetEnabled(false);
    // A hunt under way is resumed: the early return keeps its mistakes and clocks, which the end
    // of this method would set to zero.
    if (HuntInProgress) {
        MenuCameraManager::SetCurrentState(MenuState::Terminal);
        if (const Ref<SuspectsLoadingFader> fader = SuspectsLoadingFader::Instance())
            fader->SetEnabled(true);
        Log::Info("Saved game data DOES exist on the server. Resuming game.");
        return;
    }
    Log::Info("No saved game data exists on the server. New game!");
    // The story is told while no Karvex has been caught yet. In that case StartHunt waits for the
    // button; otherwise it runs at once.
    if (m_KarvexesCaught != 0) {
        StartHunt();
    } else {
        ShowMessage("Karvex Hunt",
                    "It's time you knew the truth. You're an Ashcombe, a member of an old and "
                    "mighty family.\n\nYour enemy is a shadowy organization called the Karvexes. "
                    "The Karvexes constantly launch nefarious plots, and it's up to you to stop "
                    "them.\n\nYour job is to identify the Karvex behind each plot from our list "
                    "of suspects.",
                    "Ready", {this, [this] {
                                  if (const Ref<GUIList> gui = GUIList::Instance())
                                      gui->DialogBox()->Disable();
                                  StartHunt();
                              }});
    }
    // Runs without waiting for the story to be closed, so reading it already counts as menu time.
    // StartHunt itself doesn't touch these counters.
    Mistakes = 0;
    MenuTime = LightBulbsTime = MemoryTime = CrunchersTime = 0;
    CurrentTimerState = TimerState::MENU;
}

void GameManager::StartHunt() {
    // Checked before any draw, since the draws are used as indices into both lists. On failure
    // HuntInProgress keeps its value and no log book opens.
    if (m_Locations.empty() || suspects.empty())
        return Log::Error("The hunt needs at least one city and one suspect.");
    const int location = Random::Range(0, int(m_Locations.size()));
    TargetKarvexIndex = Random::Range(0, int(suspects.size()));
    const int plot = Random::Range(0, int(m_PlotStrings.size()));
    TargetKarvex = suspects[TargetKarvexIndex];
    // Player and Karvex start in the same city, which is why CorrectCity is set to true at the
    // end.
    CurrentKarvexLocation = CurrentPlayerLocation = m_Locations[location];
    HuntInProgress = true;
    if (m_LogBook) {
        m_LogBook->SetInitialText("A Karvex plot has been uncovered to " + m_PlotStrings[plot] +
                                  ". Find the Karvex responsible as quickly as you can. Start "
                                  "your mission in " +
                                  CurrentPlayerLocation->GetName() + ".");
        m_LogBook->SetLoadCityZoomOnClose(true);
        m_LogBook->GetObject()->SetActive(true);
    }
    CorrectCity = true;
}

std::string GameManager::GetSuspectForceString() const {
    return ForceString;
}

// Tells the player the right city, with a button whose effect depends on the stage.
// CurrentKarvexLocation must be set, and away from the home page CurrentPlayerLocation too, as its
// name is given as the wrong guess.
void GameManager::ShowCorrectLocation() {
    const std::string seen =
        std::string(ForceString) + "They were last seen in " + CurrentKarvexLocation->GetName();
    const std::string text = State == GameState::HOMEPAGE
                                 ? seen + "! "
                                 : seen + "! Not, " + CurrentPlayerLocation->GetName() + "!";
    switch (State) {
    case GameState::HOMEPAGE:
    case GameState::MAP:
        ShowMessage(TrailTitle, TrailIntro + text, "Continue",
                    {this, &GameManager::LoadCorrectLoc});
        break;
    // During the trip the button leads back to the globe and leaves CurrentPlayerLocation as it
    // is, whereas from the home page or map LoadCorrectLoc puts the player in the right city.
    case GameState::MAP_TRANSITION:
        ShowMessage(TrailTitle, text, "Continue", {this, &GameManager::GoToGlobeScreen});
        break;
    default:
        ShowMessage(TrailTitle, TrailIntro + text, "Continue", {this, &GameManager::CloseDialogs});
        break;
    }
}

// Moves the player to the Karvex's city and goes straight to the trip, so the map isn't shown for
// another choice.
void GameManager::LoadCorrectLoc() {
    CloseDialogs();
    CorrectCity = true;
    Log::Info("Loading from non-map scene");
    CurrentPlayerLocation = CurrentKarvexLocation;
    State = GameState::MAP_TRANSITION;
    GlobalLoadLevel(std::string(Constants::MAP_TRANSITION_SCENE));
}

// Writes one sentence for each wrong filter, set against the target's real attribute. A filter
// "red" on a target with black hair gives "The suspect doesn't have red hair, they have black."
// TargetKarvex must be set whenever there is a wrong filter.
void GameManager::ShowCorrectFilters() {
    std::string text = ForceString;
    for (const Ref<SuspectAttribute>& filter : GetIncorrectFilters()) {
        const std::string& name = filter->GetName();
        switch (filter->GetCategory()) {
        case AttributeCategory::Gender:
            text +=
                "The suspect isn't " + name + ", they're " + TargetKarvex->GetGender()->GetName();
            break;
        case AttributeCategory::HairColour:
            text += "The suspect doesn't have " + name + " hair, they have " +
                    TargetKarvex->GetHairColour()->GetName();
            break;
        case AttributeCategory::Talents:
            // Names the first talent even if there are several. front() needs a list that isn't
            // empty, and the same goes for the interests below.
            text += "The suspect isn't talented with " + name + ", they're talented with " +
                    TargetKarvex->GetTalents().front()->GetName();
            break;
        case AttributeCategory::Interests:
            text += "The suspect isn't interested in " + name + ", they're interested in " +
                    TargetKarvex->GetInterests().front()->GetName();
            break;
        case AttributeCategory::Trademark:
            text += "The suspect isn't " + name + ", they're " +
                    TargetKarvex->GetTrademark()->GetName();
            break;
        }
        text += ".\n";
    }
    ShowMessage(TrailTitle, TrailIntro + text, "Continue",
                {this, &GameManager::CorrectSuspectAndGoToGlobe});
}

void GameManager::CorrectSuspectAndGoToGlobe() {
    Log::Info("Correct Suspect and Go To Globe!");
    CloseDialogs();
    // The filter is reset before the checkboxes are updated, so that they show the new choice.
    // Without a suspect screen there are no boxes to update and the step is skipped.
    ResetFilterToClues();
    if (const Ref<SuspectManager> screen = SuspectManager::Instance())
        screen->UpdateCheckboxes();
    MenuCameraManager::SetCurrentState(MenuState::Globe);
    LoadMenuScene(GameState::MAP);
    CurrentTimerState = TimerState::MENU;
}

// Changes State and loads nothing; GetMinigameString then gives the scene that belongs to the
// draw.
void GameManager::RandomiseMinigame() {
    State = DrawPuzzle();
}

std::string GameManager::GetMinigameString() const {
    return std::string(PuzzleScene(State));
}

void GameManager::GoToSuspectFilterScreen() {
    // Already being there ends the call, which avoids loading the same scene again and leaves the
    // timer as it was.
    if (State == GameState::SUSPECT_SCREEN)
        return;
    MenuCameraManager::SetCurrentState(MenuState::Terminal);
    LoadMenuScene(GameState::SUSPECT_SCREEN);
    CurrentTimerState = TimerState::MENU;
}

void GameManager::GoToSuspectOrGlobeScreen() {
    CloseDialogs();
    // On the home page, suspect screen or map, closing the dialogs is all that happens. From other
    // stages, such as a puzzle or the trip, the suspect screen is loaded and the menu clock takes
    // over.
    if (State == GameState::PRE_HOMEPAGE || State == GameState::HOMEPAGE ||
        State == GameState::SUSPECT_SCREEN || State == GameState::MAP)
        return;
    LoadMenuScene(GameState::SUSPECT_SCREEN);
    CurrentTimerState = TimerState::MENU;
}

void GameManager::GoToGlobeScreen() {
    CloseDialogs();
    // The trip isn't among these stages, so the button that ShowCorrectLocation offers there does
    // reach the map.
    if (State == GameState::PRE_HOMEPAGE || State == GameState::HOMEPAGE ||
        State == GameState::SUSPECT_SCREEN || State == GameState::MAP)
        return;
    LoadMenuScene(GameState::MAP);
    CurrentTimerState = TimerState::MENU;
}

void GameManager::GoToMainMenu() {
    // PRE_HOMEPAGE isn't stopped here. EndHunt leaves State at that value, and so its "Play Again"
    // button can load the home page.
    if (State == GameState::HOMEPAGE)
        return;
    LoadMenuScene(GameState::HOMEPAGE);
}

// Clears the hunt's clues and flags but not its clocks or mistakes, which are still needed for the
// score below. StartButtonPressed resets those when the next hunt begins.
void GameManager::EndHunt() {
    m_Clues.clear();
    ClearFilter();
    m_FinalKarvexGuessed = false;
    HuntInProgress = false;
    State = GameState::PRE_HOMEPAGE;
    MenuCameraManager::SetCurrentState(MenuState::PreStart);
    // A catch counts only with a connection. Since the count also decides whether the story is
    // shown, a player whose catches were all offline sees it again.
    if (HasInternet())
        ++m_KarvexesCaught;

    // Menu time is weighted and puzzle time counts in full. With a multiplier of 0.5, 100 s in
    // menus and 150.7 s in puzzles make 200.7, and the score is 200.
    const float total = MenuTime * menuTimeMultiplier + CrunchersTime + MemoryTime + LightBulbsTime;
    // Rounding down favours the player: 240.9 becomes 240 and still meets the gold limit.
    const int score = Math::FloorToInt(total);
    const MinigameMedal medal = HuntMedal(score, Mistakes);
    if (const Ref<GUIList> gui = GUIList::Instance()) {
        const Ref<GotMedalGUI> dialog = gui->GotMedalDialog();
        dialog->Initialise("Good Job", "Good job! Your time was " + HuntTimeText(score));
        dialog->SetButton1("Play Again", {this, &GameManager::GoToMainMenu});
        dialog->SetButton2("Quit", {this, &GameManager::LeaveKarvexHunt});
        // Indexed by the medal's number, so the order must match the values of MinigameMedal:
        // none, bronze, silver, gold, from 0. The null entry makes SetImage hide the picture.
        const Ref<Sprite> images[] = {nullptr, bronzeMedal, silverMedal, goldMedal};
        dialog->SetImage(images[int(medal)]);
    }
    // Outside the GUI check, so the result is reported even when no dialog can be shown.
    if (m_Minigame)
        m_Minigame->EndGame(Minigames::MinigameOutputData(
            Minigames::MiniGameManager::GetMinigameSaveID(), score, medal));
}

void GameManager::QuitButtonPressed() {
    const Ref<GUIList> gui = GUIList::Instance();
    if (!gui)
        return;
    const Ref<YNDialog> dialog = gui->YesNoDialogBox();
    dialog->Initialise("Quit Karvex Hunt", "Are you sure you want to quit?");
    dialog->SetButton1("Quit", {this, &GameManager::LeaveKarvexHunt});
    // An empty action is enough, because a press on either button hides the dialog first.
    dialog->SetButton2("Cancel", {});
}

void GameManager::LeaveKarvexHunt() {
    // Copied to a local before the object is destroyed, so that the last call doesn't read a
    // member of a manager that is going away.
    const Ref<KarvexHuntMinigame> minigame = m_Minigame;
    Destroy(GetObject());
    if (minigame)
        minigame->QuitGame();
}

// Closes the message and the question. The medal dialog and the loading cover stay as they are,
// unlike with GUIList::DisableAllGUI.
void GameManager::CloseDialogs() {
    if (const Ref<GUIList> gui = GUIList::Instance()) {
        gui->DialogBox()->Disable();
        gui->YesNoDialogBox()->Disable();
    }
}

// Takes a host name that resolves as a sign of a connection. The block flag, missing settings or
// an empty host give false without any lookup.
bool GameManager::HasInternet() const {
    if (m_BlockInternet)
        return false;
    const std::string host = m_Settings ? m_Settings->m_ConnectivityHost : std::string();
    return !host.empty() && Web::CanResolveHost(host);
}

// Stores the score without comparing it with the old one, so the caller decides whether it is a
// record. Reading and writing both go through Key and must keep using the same one.
void GameManager::SetHighScore(std::string_view key, float score) {
    DeviceSettings::SetFloat(Key(key), score);
}

float GameManager::GetHighScore(std::string_view key) const {
    return DeviceSettings::Has(Key(key)) ? DeviceSettings::GetFloat(Key(key), NoHighScore)
                                         : NoHighScore;
}

}
