#pragma once

#include "minigames/vornash/character_builder/player.h"

namespace Dudu {
class AudioChannel;
class DelayedCallbackBehaviour;
class NumberMotion;
}

namespace Vornash::How2Make {

class DadidazozMachine;
class How2MakeHelpMessage;
class Part;

/// Waits for the character menu's start.
class PlayerSelectCharacterState : public PlayerState {
public:
    void Startup() override;
    void Shutdown() override;

private:
    void OnStartPressed(How2MakeLevelData level);

    LUM_TYPE(PlayerSelectCharacterState)
};

/// Rides with the chosen character through the pipe to the machine.
class PlayerTransitionToMachineCharacterState : public PlayerState {
public:
    Ref<Dudu::AudioChannel> musicAudioChannel;

    void Startup() override;
    void Shutdown() override {}
    void Pause() override;
    void Resume() override;

    LUM_TYPE(PlayerTransitionToMachineCharacterState)
};

/// Shows the character to remember until the player taps on.
class PlayerReviewCharacterState : public PlayerState {
public:
    void Startup() override;
    void Shutdown() override {}

private:
    void OnReviewClosed();

    Ref<SceneObject> m_Objectives;

    LUM_TYPE(PlayerReviewCharacterState)
};

/// The parts come out of the slots and the player drags them onto the character, with one-time
/// help for dragging and for turning.
class PlayerActiveState : public PlayerState {
public:
    std::vector<Ref<Part>> availableParts;

    void Startup() override;
    void Shutdown() override;

private:
    void MakeDraggable(Ref<Part> part);
    void OnDragStarted(Ref<Part> part);
    void OnDragUpdated(Ref<Part> part);
    void OnDragEnded(Ref<Part> part);
    void OnDropped(Ref<Part> part);
    void ArmDragHelp();
    void ArmRotationHelp();
    void ShowDragHelp();
    void ShowRotationHelp();
    void DismissDragHelp(Ref<Part> part);
    void DismissRotationHelp(Ref<Part> part);

    bool m_IsDragHelpArmed = false;
    bool m_IsRotationHelpArmed = false;
    Ref<Dudu::DelayedCallbackBehaviour> m_DragHelpDelay;
    Ref<Dudu::DelayedCallbackBehaviour> m_RotationHelpDelay;
    Ref<How2MakeHelpMessage> m_DragHelp;
    Ref<How2MakeHelpMessage> m_RotationHelp;
    Ref<SceneObject> m_RotationPrompt;

    LUM_TYPE(PlayerActiveState)
};

/// Never entered by the game.
class PlayerInActiveState : public PlayerState {
public:
    void Startup() override {}
    void Shutdown() override {}

    LUM_TYPE(PlayerInActiveState)
};

/// Judges the built character part by part, counts its score up, and sets it beside the real one.
class PlayerCheckResultState : public PlayerState {
public:
    Ref<DadidazozMachine> machine;
    How2MakeSessionData* sessionData = nullptr;
    /// The result under review.
    int progress = 0;
    /// The parts in the order of their results: a decoy may share a real part's id.
    std::vector<Ref<Part>> resultParts;
    bool isScoreAnimatingIn = false;
    std::shared_ptr<Dudu::NumberMotion> scoreMotion;
    Ref<Dudu::AudioChannel> musicAudioChannel;

    void Startup() override;
    void Shutdown() override;
    void Pause() override;
    void Resume() override;
    void PlayDemoLevelCompleteMessage();
    void PlayScreenFlash(float duration, float startDelay);

private:
    void OnFrame() override;
    void AnimateInNextPartResult(float startDelay);
    void ShowPartVerdict();
    void HidePartVerdict();
    void OnVerdictHidden();
    void AnimateInScore();
    void OnScoreLabelAnimatedIn();
    void OnScoreUpdate(float value);
    void OnScoreComplete();
    void ShowResponse();
    void ShowCharacterComparison();
    void OnDemoStoryDone();
    /// Runs `then` after `seconds`, replacing the wait before.
    void After(float seconds, Action<> then);

    std::array<bool, 3> m_TierReached{};
    Ref<Dudu::AudioChannel> m_DrumRoll;
    Ref<Dudu::AudioChannel> m_ScoreLoop;
    Ref<Dudu::DelayedCallbackBehaviour> m_Wait;

    LUM_TYPE(PlayerCheckResultState)
};

}
