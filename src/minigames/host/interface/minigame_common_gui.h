#pragma once

#include "engine/engine.h"
#include "minigames/host/minigame_data.h"

namespace Engine {
class Slider;
}

namespace Hub {
class BookAdController;
class InstructionsPanel;
class LeaderboardController;
}

namespace Minigames {

class MiniGameBase;
class PostGameController;

/// The interface that the hub lays over every game: the pause button and screen, the instructions,
/// the post-game screen, the leaderboard and the book advert. It goes when the game quits. Like the
/// rest of it, the leaderboard that a round's end opened stays through the game's own scene loads
/// until it is answered: a load that takes its window away opens it again over the new scene.
class MinigameCommonGUI : public Behaviour {
public:
    void Initialize(Ref<MiniGameBase> a_Minigame);

    void SetGamePaused(bool a_Paused);
    void QuitGame();
    /// For games with a pause control of their own.
    void DisablePauseButton();
    void EnablePauseButton();
    void SetMusicVolume(float volume);
    void SetSFXVolume(float volume);

    void ShowPostGameUI(const MinigameOutputData& result, Action<> replay, Action<> play,
                        Action<> quit);
    void ShowBookAdUI(Action<> onQuit);

private:
    void OnGameQuit();
    void OnGameEnd(const MinigameOutputData& result);
    void OnGameStart();
    /// The board was answered: later scene loads leave it away.
    void ForgetBoard();
    void OnSceneLoaded(Ref<Scene> scene, SceneMode mode);
    void OnGamePauseToggled(bool paused);
    void MakeInstructionPages();
    void ShowPage(size_t index);

    Ref<SceneObject> m_GUIRoot;
    Ref<SceneObject> m_InstructionsParent;
    Ref<SceneObject> m_PauseScreenRoot;
    Ref<SceneObject> m_PauseButton;
    Ref<Slider> m_MusicSlider;
    Ref<Slider> m_SFXSlider;
    Ref<Hub::LeaderboardController> m_leaderboardController;
    Ref<PostGameController> m_postGameController;
    Ref<Hub::InstructionsPanel> m_InstructionsPanel;
    Ref<Hub::BookAdController> m_BookAdController;

    Ref<MiniGameBase> m_Minigame;
    std::vector<Ref<Hub::InstructionsPanel>> m_InstructionPanels;
    bool m_disablePauseButton = false;
    /// The result on the leaderboard while it waits for its Replay or Quit.
    std::optional<MinigameOutputData> m_BoardResult;

    LUM_TYPE(MinigameCommonGUI)
};

/// Sets two sliders to the player's volumes, wherever it is placed.
class VolumeSliderInitializer : public Behaviour {
    void OnCreate() override;

    Ref<Slider> m_MusicSlider;
    Ref<Slider> m_SFXSlider;

    LUM_TYPE(VolumeSliderInitializer)
};

}
