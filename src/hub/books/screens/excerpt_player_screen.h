/*
 * Declares a screen behaviour that turns excerpt events and button presses into panel sizes,
 * controls and reward text. Playback callbacks carry the book's isbn, while a state change carries
 * the state being left, so a handler can react to the step between two states and not just to the
 * new one. The panel methods come in animated and immediate forms, and the tweens are members so
 * that a later call can reach one that is still running. No playback state is stored here; the
 * manager is reached through Manager().
 */
#pragma once

#include "engine/animation/tween/tween.h"
#include "hub/books/excerpts/audio_book_excerpt_manager.h"

namespace Engine {
class Button;
class Text;
}

namespace Ui {
class vyxEvent;
class vyxEventUI_ScreenCanvas;
}

namespace Hub {

/// The small player that goes with an audio excerpt: the book's title, a spinner while it loads,
/// play, pause and stop, and the reward that the first full listen brings. It follows the excerpt
/// player's state; it plays nothing itself.
class Play_AudioExcerptPlayer_UIScreen : public Behaviour {
public:
    static constexpr float RewardPanelSeconds = 10;

    void OnAudioBookManagerState_Changed(AudioBookState previous);
    void OnPlaybackBegin(const std::string& isbn);
    void OnFirstCompletion(const std::string& isbn);
    void OnCompletion(const std::string& isbn);
    void OnPlayButtonPressed();
    void OnPauseButtonPressed();
    void OnCancelButtonPressed();

    void ExpandMainPanel(Action<> whenDone);
    void ExpandMainPanelNoAnimation();
    void ShrinkMainPanel();
    void ShrinkMainPanelNoAnimation();
    void ShowRewardInfo();
    void ShowRewardInfoNoAnimation();
    void HideRewardInfo();
    void HideRewardInfoNoAnimation();
    void ShowRewardPanel();
    void HideRewardPanel();
    void HideRewardPanelNoAnimation();
    void ShowPlayControls();
    void HidePlayControls();

private:
    void OnCreate() override;
    void OnDestroy() override;
    // A Routine can wait across frames, so the set-up may still be under way after the call that
    // starts it has returned.
    Routine SetupScreen();
    void Initialise();
    // Takes the state being left and a flag for set-up, so the same code can serve a live change
    // and the first display.
    void HandleState(AudioBookState previous, bool initialising);
    bool ShowsRewardFor(const std::string& isbn);
    std::string RewardText(const std::string& format) const;
    void SetTitle(const std::string& isbn);
    void RevealRewardLine();
    void OnSpinnerShrunk();
    void OnPlayControlsHidden();
    void SetMainPanelHeight(float height);
    void SetRewardPanelHeight(float height);
    Tween MainPanelTo(float height, float seconds, Ease ease);
    Tween RewardPanelTo(float height, float seconds, Ease ease);
    // Static and given the tween by reference, so it works on whichever of the tween members the
    // caller passes.
    static void CompleteAndStop(Tween& tween);
    Ref<AudioBookExcerptManager> Manager() const;

    float m_ShrunkMainPanelHeight = 150;
    // {0} is the place for the reward: an amount of 50 would read "Listen to earn 50 tokens!".
    std::string m_RewardInfoString = "Listen to earn {0} tokens!";
    std::string m_FirstCompletionString = "You earned {0} tokens!";
    Ref<vyxEventUI_ScreenCanvas> m_UIScreen;
    Ref<RectTransform> m_MainPanel;
    Ref<SceneObject> m_RewardInfoSection;
    Ref<Text> m_ExcerptDisplayName;
    Ref<Text> m_RewardInfoText;
    Ref<SceneObject> m_ErrorText;
    Ref<Text> m_FirstCompletionText;
    Ref<Text> m_TokenText;
    Ref<Button> m_PlayButton;
    Ref<Button> m_PauseButton;
    Ref<Button> m_CancelButton;
    Ref<SceneObject> m_LoadingSpinner;
    Ref<SceneObject> m_PlayControls;
    Ref<RectTransform> m_RewardPanel;
    Ref<Ui::vyxEvent> m_CancelEvent;

    float m_MainPanelStartHeight = 0;
    float m_RewardPanelStartHeight = 0;
    bool m_PlayControlsShowing = false;
    Tween m_MainPanelHeightTween;
    Tween m_RewardPanelHeightTween;
    Tween m_PlayControlsScaleTween;
    Tween m_SpinnerTween;
    Tween m_RewardLineTween;
    Tween m_ScreenTween;
    Action<> m_AfterExpand;

    LUM_TYPE(Play_AudioExcerptPlayer_UIScreen)
};

}
