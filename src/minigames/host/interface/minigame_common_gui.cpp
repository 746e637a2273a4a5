/*
 * Connects one running game with the hub's panels. Initialize must come first: it stores the game,
 * which the other methods use, and subscribes to its events, which then drive what is shown. Pause
 * and quit requests go to the game, and the pause screen appears when the game reports the change.
 * After a round the result is held until the board is answered, a new round starts or the game
 * quits.
 */
#include "minigames/host/interface/minigame_common_gui.h"

#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"
#include "hub/audio/audio_manager.h"
#include "hub/books/advert/book_ad_controller.h"
#include "hub/games/instructions_panel.h"
#include "hub/progress/leaderboards/leaderboard_controller.h"
#include "minigames/host/interface/post_game.h"
#include "minigames/host/mini_game_base.h"
#include "world/tutorial/tutorial_flags.h"

LUM_DESCRIBE(Minigames::MinigameCommonGUI, Engine::Behaviour,
             Fields(m_GUIRoot, m_InstructionsParent, m_PauseScreenRoot, m_PauseButton,
                    m_MusicSlider, m_SFXSlider, m_leaderboardController, m_postGameController,
                    m_InstructionsPanel, m_BookAdController),
             Methods(SetGamePaused, QuitGame, SetMusicVolume, SetSFXVolume))
LUM_DESCRIBE(Minigames::VolumeSliderInitializer, Engine::Behaviour,
             Fields(m_MusicSlider, m_SFXSlider))

namespace Minigames {
namespace {

// Without an audio manager the sliders keep the values they have.
void ShowVolumes(Slider& music, Slider& effects) {
    if (const Ref<Hub::AudioManager> audio = Hub::AudioManager::Instance()) {
        music.SetValueQuietly(audio->GetMusicVolumeSetting());
        effects.SetValueQuietly(audio->GetSFXVolume());
    }
}

}

void MinigameCommonGUI::Initialize(Ref<MiniGameBase> a_Minigame) {
    Scenes::Keep(GetObject());
    ShowVolumes(*m_MusicSlider, *m_SFXSlider);
    m_Minigame = a_Minigame;
    m_postGameController->Initialise(a_Minigame);
    if (m_BookAdController && !World::TutorialFlags::TutorialActive)
        m_BookAdController->Initialise(a_Minigame);

    a_Minigame->OnGameQuit.Add(this, &Self::OnGameQuit);
    a_Minigame->OnGameEnd.Add(this, &Self::OnGameEnd);
    a_Minigame->OnGameStart.Add(this, &Self::OnGameStart);
    a_Minigame->OnGamePauseToggled.Add(this, &Self::OnGamePauseToggled);
    // A game's start may load its scene before the start is told.
    m_leaderboardController->OnAnswered.Add(this, &Self::ForgetBoard);

    MakeInstructionPages();
    m_GUIRoot->SetActive(a_Minigame->UseCommonGUI());
    m_PauseScreenRoot->SetActive(false);
}

void MinigameCommonGUI::MakeInstructionPages() {
    // The list is emptied before the old pages are destroyed, so the new pages start from index 0.
    for (const Ref<Hub::InstructionsPanel>& old : std::exchange(m_InstructionPanels, {}))
        Destroy(old->GetObject());
    m_InstructionsParent->SetActive(false);

    const std::vector<MiniGameInstructionPanel>& pages = m_Minigame->GetInstructions();
    for (size_t i = 0; i < pages.size(); ++i) {
        const auto panel = Instantiate(m_InstructionsPanel, m_InstructionsParent);
        panel->SetText(pages[i].Text);
        panel->SetGraphic(pages[i].Graphic);
        panel->GetClose()->OnClick.Add(this, [this] { m_InstructionsParent->SetActive(false); });
        // The ends of the row hide the button that would lead outside it. Of three pages, the
        // first shows only next, the second both and the last only previous.
        panel->GetPreviousPanel()->GetObject()->SetActive(i > 0);
        panel->GetPreviousPanel()->OnClick.Add(this, [this, i] { ShowPage(i - 1); });
        panel->GetNextPanel()->GetObject()->SetActive(i + 1 < pages.size());
        panel->GetNextPanel()->OnClick.Add(this, [this, i] { ShowPage(i + 1); });
        m_InstructionPanels.push_back(panel);
    }
    ShowPage(0);
}

void MinigameCommonGUI::ShowPage(size_t index) {
    // An index that matches no page hides them all.
    for (size_t i = 0; i < m_InstructionPanels.size(); ++i)
        m_InstructionPanels[i]->GetObject()->SetActive(i == index);
}

void MinigameCommonGUI::OnGameQuit() {
    m_Minigame->OnGameQuit.Remove(this, &Self::OnGameQuit);
    // With the result gone, a scene load that comes before this object is destroyed opens no
    // board.
    m_BoardResult.reset();
    Destroy(GetObject());
}

// A round played in the tutorial quits straight away, with no board. Otherwise the board opens
// only if the game wants one, and its result is kept for OnSceneLoaded to show again.
void MinigameCommonGUI::OnGameEnd(const MinigameOutputData& result) {
    if (World::TutorialFlags::TutorialActive) {
        QuitGame();
    } else if (m_Minigame->ShowLeaderboards()) {
        m_leaderboardController->Initialise(m_Minigame);
        m_leaderboardController->ShowLeaderboard(result);
        m_BoardResult = result;
        Scenes::OnLoaded.Add(this, &Self::OnSceneLoaded);
    }
}

void MinigameCommonGUI::OnGameStart() {
    ForgetBoard();
}

void MinigameCommonGUI::ForgetBoard() {
    m_BoardResult.reset();
    // The listener lives only as long as the result does: OnGameEnd adds it, and an answer or the
    // next start takes it off here.
    Scenes::OnLoaded.Remove(this, &Self::OnSceneLoaded);
}

void MinigameCommonGUI::OnSceneLoaded(Ref<Scene>, SceneMode mode) {
    // Other modes leave the open scenes in place, and the board's window with them, so only a
    // single load needs it opened again.
    if (mode == SceneMode::Single && m_BoardResult && m_Minigame)
        m_leaderboardController->ShowLeaderboard(*m_BoardResult);
}

void MinigameCommonGUI::OnGamePauseToggled(bool paused) {
    m_PauseScreenRoot->SetActive(paused);
    m_PauseButton->SetActive(!paused && !m_disablePauseButton);
    // Closing a page hides this parent, not the page itself, so the next pause brings back the
    // page that was open last.
    m_InstructionsParent->SetActive(paused && !m_InstructionPanels.empty());
}

void MinigameCommonGUI::SetGamePaused(bool a_Paused) {
    m_Minigame->SetGamePaused(a_Paused);
    m_PauseButton->SetActive(!a_Paused && !m_disablePauseButton);
}

void MinigameCommonGUI::QuitGame() {
    m_Minigame->QuitGame();
}

void MinigameCommonGUI::DisablePauseButton() {
    // The flag is needed besides hiding the button, since both OnGamePauseToggled and
    // SetGamePaused would show it again on resuming.
    m_disablePauseButton = true;
    m_PauseButton->SetActive(false);
}

void MinigameCommonGUI::EnablePauseButton() {
    m_disablePauseButton = false;
    m_PauseButton->SetActive(true);
}

void MinigameCommonGUI::SetMusicVolume(float volume) {
    if (const Ref<Hub::AudioManager> audio = Hub::AudioManager::Instance())
        audio->SetMusicVolumeSetting(volume);
}

void MinigameCommonGUI::SetSFXVolume(float volume) {
    if (const Ref<Hub::AudioManager> audio = Hub::AudioManager::Instance())
        audio->SetSFXVolume(volume);
}

void MinigameCommonGUI::ShowPostGameUI(const MinigameOutputData& result, Action<> replay,
                                       Action<> play, Action<> quit) {
    m_postGameController->ShowPostGameUI(result, replay, play, quit);
}

// The callback carries the quitting onward, so without an advert it has to run at once; otherwise
// the game would not be left.
void MinigameCommonGUI::ShowBookAdUI(Action<> onQuit) {
    if (m_BookAdController)
        m_BookAdController->ShowBookAdUI(std::move(onQuit));
    else
        onQuit();
}

// Fills the sliders in once, at creation; volumes changed elsewhere later do not move them.
void VolumeSliderInitializer::OnCreate() {
    ShowVolumes(*m_MusicSlider, *m_SFXSlider);
}

}
