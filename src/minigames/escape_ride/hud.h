/*
 * Declares the overlay component that the ride's code calls to put up readouts, messages,
 * countdowns, menus and the wipe. Two kinds of field feed it: templates, from which Create makes a
 * piece under a chosen parent, and references to readouts, controls and layout nodes. A call that
 * returns a Ref hands the caller the shown piece to go on working with, while a void call leaves
 * the caller only the callbacks it passed in. Visibility is split into separate switches for the
 * overlay, its messages and its controls.
 */
#pragma once

#include "minigames/escape_ride/level_start.h"

namespace Dudu {
// Named only so that Ref can point at them in this header. Code that calls into one of these types
// needs its full definition.
class DifficultySelectMenu;
class MaskTransition;
class ObjectivesRangeInfoMessage;
class ScrollableLevelSelectMenu;
}

namespace Dudu::Gorvane::EscapeQuelmont {

// The message types returned below but not named here, such as the wheelie and air time ones, have
// to come in through level_start.h, so dropping that include breaks these signatures.
class EscapeQuelmontDistanceInfo;
class EscapeQuelmontGameClock;
class EscapeQuelmontGameScoreInfo;
class EscapeQuelmontPlayerControls;
class EscapeQuelmontRemoveAttachedVorpuffsMessage;
class EscapeQuelmontSystemShutdownMessage;
class EscapeQuelmontTricksInfo;

/// The ride's overlay: the clock, the distance and the tricks as the rider goes, the on-screen
/// controls, every message and countdown of play, and the round wipe between scenes. It keeps no
/// rules: the game's and the player's states say what it shows.
class EscapeQuelmontHud : public Behaviour, public IPauseable {
public:
    // The templates are sources, not live objects: what appears on screen is an instance, and
    // changing a template's reference does not alter a piece already made from it.
    Ref<Template> TitleScreenTemplate;
    Ref<Template> MaskTransitionTemplate;
    Ref<Template> ObjectivesInfoMessageTemplate;
    Ref<Template> ResumePlayCountdownTemplate;
    Ref<Template> StartGameCountdownTemplate;
    Ref<Template> StartGameLevelMessageTemplate;
    Ref<Template> WheelieProgressMessageTemplate;
    Ref<Template> AirTimeProgressMessageTemplate;
    Ref<Template> TrickResultMessageTemplate;
    Ref<Template> CharacterRecoveryMessageTemplate;
    Ref<Template> LevelSelectMenuTemplate;
    Ref<Template> DifficultySelectMenuTemplate;
    Ref<Template> RemoveAttachedVorpuffsMessageTemplate;
    Ref<Template> DeathRestartMessageTemplate;
    Ref<Template> OutOfTimeMessageTemplate;
    Ref<Template> InfoMessageTemplate;
    Ref<Template> DistanceToExitMessageTemplate;
    Ref<Template> SystemsShutdownMessageTemplate;
    Ref<Template> HowToPlayInfoMessageTemplate;
    Ref<EscapeQuelmontDistanceInfo> distanceInfo;
    Ref<EscapeQuelmontTricksInfo> tricksInfo;
    Ref<EscapeQuelmontGameScoreInfo> scoreInfo;
    Ref<EscapeQuelmontGameClock> clock;
    Ref<EscapeQuelmontPlayerControls> playerControls;
    // The one message with a field of its own; the calls to show it, remove it and ask after it
    // are grouped together below.
    Ref<EscapeQuelmontRemoveAttachedVorpuffsMessage> vorpuffsAttachedMessage;
    Ref<RectTransform> topContentsTransform;
    Ref<RectTransform> rightContentsTransform;
    Ref<SceneObject> messagesTransform;
    Ref<CanvasGroup> messagesCanvasGroup;
    Ref<SceneObject> contentsTransform;
    Ref<CanvasGroup> canvasGroup;

    // Life and layout.
    void SetVisible(bool value);
    /// Hides the messages too, the level's number and its countdown among them, while a story
    /// holds the ride still in front of them.
    void SetMessagesVisible(bool value);
    // Separate from SetVisible and SetMessagesVisible, so a caller that wants the controls alone
    // gone need not touch the rest.
    void SetControlsVisible(bool value);
    // Pause and Resume fulfil IPauseable, so code that holds just that interface can pause the
    // overlay along with other pauseable things.
    void Pause() override;
    void Resume() override;
    void SetAnimatedOut();
    void AnimateIn();
    /// Slides the readouts off screen, as a result comes in over them.
    void AnimateOut();
    void OffsetRightContents(Vector3 offset, float startDelay);
    void ResetToStart();
    void ClearContents();
    void ClearMessages();
    void OnEventOptionsPress();
    void OnEventHelpPress();

    // Messages and countdowns.
    Ref<EscapeQuelmontWheelieProgressMessage> ShowWheelieProgressMessage();
    Ref<EscapeQuelmontAirTimeProgressMessage> ShowAirTimeProgressMessage();
    Ref<EscapeQuelmontTrickResultMessage> ShowTrickResultMessage(const std::string& trickName,
                                                                 bool isBackFlip);
    Ref<EscapeQuelmontRemoveAttachedVorpuffsMessage> ShowAttachedVorpuffsMessage();
    void RemoveAttachedVorpuffsMessage();
    bool HasAttachedVorpuffsMessage() const;
    Ref<EscapeQuelmontCharacterRecoveryMessage>
    ShowCharacterRecoveryMessage(CharacterType characterType, Action<> onAnimateOutCompleted = {});
    // Callbacks default to empty, so a caller that needs no notice can leave them out. Some calls
    // name theirs for the start of the way out and others for its completion; check which one
    // before moving a caller from one message to another.
    Ref<EscapeQuelmontInfoMessage> ShowInfoMessage(const std::string& text, float startDelay,
                                                   Action<> onAnimateOutStarted = {});
    Ref<EscapeQuelmontOutOfTimeMessage> ShowOutOfTimeMessage(float startDelay,
                                                             Action<> onAnimateOutStarted = {});
    Ref<EscapeQuelmontDistanceToExitMessage>
    ShowDistanceToExitMessage(float startDelay, Action<> onAnimateOutCompleted = {});
    Ref<EcapeQuelmontDeathRestartMessage>
    ShowDeathRestartMessage(float showDelay, bool isMessageShown, Action<> onComplete = {});
    void ShowHowToPlayMessage(float startDelay, Action<> onAnimateOutCompleted = {});
    void ShowLevelStartGameMessage(float startDelay, Action<> onAnimateOutStarted = {},
                                   Action<> onComplete = {});
    void PlayStartGameCountdown(float startDelay, Action<> onComplete = {});
    // Takes no start delay, unlike the countdown that starts the game, and returns the countdown
    // itself.
    Ref<EscapeQuelmontResumePlayCountdown> PlayResumePlayCountdown(Action<> onComplete = {});
    Ref<EscapeQuelmontSystemShutdownMessage> ShowSystemShutdownMessage(float startDelay);

    // The menus.
    void ShowTitleScreen(float startDelay, Action<> onAnimateOutStarted = {},
                         Action<> onAnimateOutCompleted = {});
    // onNext has no default here or in the level menu, so a caller must say what follows a choice;
    // onBack may be left out.
    Ref<DifficultySelectMenu> ShowDifficultySelectMenu(float startDelay, Action<> onNext,
                                                       Action<> onBack = {});
    Ref<ScrollableLevelSelectMenu> ShowLevelSelectMenu(float startDelay, Action<> onNext,
                                                       Action<> onBack = {});
    Ref<ObjectivesRangeInfoMessage> ShowObjectivesInfoMessage(float startDelay);

    // The wipe.
    Ref<MaskTransition> CreateMaskTransition();
    Ref<MaskTransition> GetCurrentMaskTransition() const;
    Ref<MaskTransition> AnimateInMaskTransition(Action<> onComplete = {});
    Ref<MaskTransition> AnimateOutMaskTransition(Action<> onComplete = {});

private:
    void OnCreate() override;
    void OnStart() override;
    Ref<MotionManager> Motions();
    /// An instance of the template under `parent`, as a `T`.
    template <class T>
    Ref<T> Create(const Ref<Template>& from, const Ref<SceneObject>& parent);
    // T appears in no parameter of this or of Create, so each call must name it. Neither has a
    // body here, so they can be used only where their definitions are visible.
    template <class T>
    void DestroyAll(const Ref<SceneObject>& parent);
    bool IsTouchEnabled() const;
    Ref<SceneObject> CanvasObject() const;

    Ref<RectTransform> currentTransform;
    // One origin for each of the two layout transforms, top and right, held in two dimensions
    // although OffsetRightContents takes a Vector3.
    Vector2 topContentsOriginPosition;
    Vector2 rightContentsOriginPosition;

    LUM_TYPE(EscapeQuelmontHud)
};

}
