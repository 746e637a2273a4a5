#pragma once

#include "minigames/dragon/darts/game_manager.h"
#include "minigames/framework/pauseable.h"

namespace Dudu {
class AudioChannel;
}

namespace VenomTargets {

class BackgroundParralaxLayer;

/// Prepares a run: clears the HUD and the scene, covers the screen and attaches the level's first
/// scene.
class VenomTargetsLoadGameState : public VenomTargetsGameState {
public:
    void Startup() override;
    void Shutdown() override;

private:
    void OnAttached();

    LUM_TYPE(VenomTargetsLoadGameState)
};

/// Play: target after target and scene after scene, every shot scored, until the last target is
/// done or a target is missed with every shot.
class VenomTargetsGameActiveState : public VenomTargetsGameState, public Dudu::IPauseable {
public:
    std::vector<Ref<BackgroundParralaxLayer>> backgroundParralaxLayers;
    Ref<Dudu::AudioChannel> musicAudioChannel;
    /// Nearest the character first.
    std::vector<Ref<Target>> currentTargets;
    int bullseyesSoFar = 0;

    void Startup() override;
    void Shutdown() override;
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

    /// What a strike of `target` by `dart` scores, with its words and labels; the dart takes its
    /// result. Another target than the current one scores nothing.
    void OnTargetHit(Ref<BlowDartArrow> dart, Ref<Target> target);
    void OnShotFireCompleted();

private:
    void OnFrame() override;
    void StartGame();
    void OnTitleClosed();
    void AnimateSceneIn(Action<> onComplete);
    void PlayGameMusic();
    void StartScene();
    void CollectTargets();
    void EnableNextTarget();
    void OnShotFireReady();
    void OnShotFireStarted();
    void UpdateBestShot();
    void PlaySlotChain(int index);
    void OnScoringDone();
    void LoadNextScene();
    void OnNextSceneAttached();
    void PlaceCameraAtCharacter();
    void RefreshLayers();
    void OnInstructionsClosed();
    void OnTutorialTold();
    void CompleteRun(VenomTargetsSessionResultType result);

    LUM_TYPE(VenomTargetsGameActiveState)
};

/// The end of a run: the medal, the best score, trophies and the challenge, the report to the hub,
/// and the level made ready again behind the hub's screens.
class VenomTargetsGameCompleteState : public VenomTargetsGameState {
public:
    void Startup() override;

private:
    void ShowResults();

    LUM_TYPE(VenomTargetsGameCompleteState)
};

}
