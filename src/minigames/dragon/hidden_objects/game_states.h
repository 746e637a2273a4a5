#pragma once

#include "minigames/dragon/hidden_objects/game_manager.h"
#include "minigames/framework/pauseable.h"

namespace Dudu {
class AudioChannel;
class BlackFader;
}

namespace Camouflage {

class CamouflageInputFreezeHandler;
class HiddenObjectSceneObject;

/// Clears the last game and brings the level's environment in behind a black fader.
class CamouflageLoadGameState : public CamourflageGameState {
public:
    void Startup() override;
    void Shutdown() override;

private:
    void OnEnvironmentPlaced();

    Ref<Dudu::BlackFader> m_Fader;

    LUM_TYPE(CamouflageLoadGameState)
};

/// One game: the title, lesson or story first; then the objects against the clock, with hints
/// and a freeze against tapping at random; then the dragon; then the found-dragon message.
class CamouflageGameActiveState : public CamourflageGameState, public Dudu::IPauseable {
public:
    Ref<Dudu::AudioChannel> musicAudioChannel;

    void Startup() override;
    void Shutdown() override;
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

    /// Costs time and slides the view to an object still to find; nothing once none remain.
    void ShowHint();
    void PlayMusic();
    void GameStarted();
    void StartDragonHunt();
    void ShowDragonFoundMessage();

private:
    void OnFrame() override;
    void StartupGame();
    void OnInstructionsClosed();
    void StartGame(Action<> onComplete);
    void OnTutorialStarted();
    void OnSearchOpened();
    void OnHintDone();
    void OnSceneObjectRemoved();
    void OnAllItemsFoundComplete();
    void OnDragonFound();
    void OnFreezePenalty(float seconds);
    void SetSearchInput(bool value);

    LUM_TYPE(CamouflageGameActiveState)
};

/// The end of a game: the medal by time, the challenge and the trophy, the report to the hub,
/// and the level loaded again behind the hub's screens.
class CamouflageGameCompleteState : public CamourflageGameState {
public:
    /// A game found within so many whole seconds counts towards the trophy.
    static constexpr float SKRL_ALL_HIDDEN_OBJECTS_TIME = 200;

    Ref<Dudu::AudioChannel> musicAudioChannel;

    void Startup() override;

    LUM_TYPE(CamouflageGameCompleteState)
};

}
