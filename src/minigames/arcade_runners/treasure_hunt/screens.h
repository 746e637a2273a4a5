#pragma once

#include "engine/engine.h"

namespace Engine {
class AudioSource;
class Text;
}

namespace ArcadeRunners::TreasureHunt {

using namespace Lumtree;

class MiniGameController;
class TreasureCoordinator;

/// The treasure hunt's start screen: play and quit, or, when the run asked for it as it left,
/// straight into a new run.
class StartGui : public Behaviour {
public:
    void New();
    void PlayGameButtonPressed();
    void QuitButtonPressed();

private:
    void OnStart() override;
    Routine LoadNewScene();

    Ref<MiniGameController> miniGameController;
    float PlayerHealth = 15;
    std::string LevelName = "QNBY_GAM_THUN_TreasureHunt";
    Ref<SceneObject> scenePanel;
    Ref<SceneObject> loaderPanel;
    Ref<TreasureCoordinator> coordinator;

    LUM_TYPE(StartGui)
};

/// The end screen: the run's points, with another run or home.
class EndGui : public Behaviour {
public:
    void PlayGameButtonPressed();
    void QuitGameButtonPressed();
    void BackToGame();
    void ToStartScene();

private:
    void OnStart() override;

    Ref<MiniGameController> miniGameController;
    float PlayerHealth = 15;
    Ref<Text> points;
    Ref<SceneObject> LoaderPanel;

    LUM_TYPE(EndGui)
};

/// Three hearts for the player's health of 15: one goes at each five lost, for the level.
class Hbar : public Behaviour {
public:
    void OnPlayerHealth(float health, float damage);

private:
    void OnStart() override;
    void OnDisable() override;
    static void ShowHeart(const Ref<SceneObject>& heart, bool kept);

    std::vector<Ref<SceneObject>> hearts;
    bool H1 = true;
    bool H2 = true;
    bool H3 = true;

    LUM_TYPE(Hbar)
};

/// Hands the scene's music to the game's sound service.
class BackMusic : public Behaviour {
public:
    Ref<AudioSource> BackgroundMusic() const { return _source; }

private:
    void OnStart() override;

    Ref<AudioSource> _source;

    LUM_TYPE(BackMusic)
};

}
