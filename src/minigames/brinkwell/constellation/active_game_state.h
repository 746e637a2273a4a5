#pragma once

#include "minigames/brinkwell/constellation/game_manager.h"
#include "minigames/framework/pauseable.h"

namespace Brinkwell::ConstellationNavigation {

class ConstellationNavigationConstellationController;

/// A level at play: which constellations of the sky are asked for, the others turned into plain
/// stars, the sky placed and zoomed, the menus before it, the clock, and the hand-over once every
/// constellation asked for is found.
class ConstellationNavigationActiveGameState : public ConstellationNavigationGameState,
                                               public Dudu::IPauseable {
public:
    enum class SettingsMenuScreen { DIFFICULTY = 0, LEVEL = 1 };
    /// The rate that the sky view's damping rises to while the level plays.
    static constexpr float PlayPositionDamping = 30;

    SettingsMenuScreen defaultScreen = SettingsMenuScreen::DIFFICULTY;
    Ref<ConstellationNavigationConstellationController> constellationController;

    void Startup() override;
    void Shutdown() override;
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

    void SetupLevel();
    void ShowStartupSettingsMenu();
    void ShowDifficultySelectMenu();
    void ShowLevelSelectMenu();
    /// Loads the level chosen in the menus, then sets it up and starts it.
    void LoadGame();
    void StartupGame();
    void GameStarted();
    void OnConstellationCompleted(int id);

    /// How many of `available` constellations a share of `factor` asks for: at least one, at
    /// most six and all there are.
    static int RequiredCount(float factor, int available);
    /// The constellations' ids in the order that they first appear, each once.
    static std::vector<int> AvailableIds(const Ref<SceneObject>& environment);

protected:
    void OnFrame() override;

private:
    void StartGame(Action<> onComplete);
    void OnTutorialInstructionsClosed();
    void OnAllFoundShown();

    LUM_TYPE(ConstellationNavigationActiveGameState)
};

}
