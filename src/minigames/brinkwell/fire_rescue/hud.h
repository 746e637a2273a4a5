#pragma once

#include "minigames/brinkwell/fire_rescue/game_data.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class CanvasGroup;
}

namespace Dudu {
class DifficultySelectMenu;
class HowToPlayInfoMessage;
class LevelSelectMenu;
class MotionManager;
class ObjectivesRequirementInfoMessage;
class TouchControlsHelpMessage;
}

namespace Brinkwell {
class BrinkwellLockdownDoors;
}

namespace Brinkwell::FireRescue {

class CharacterHudStatusProfile;
class FireRescueCharacterPickupInfo;
class FireRescueCharacterStatusInfo;
class FireRescueDangerCategoryInfo;
class FireRescueIgnitionTimerBar;
class FireRescueLevelFailedMessage;
class FireRescueStatusMessage;
class FireRescuePlayerControls;
class FireRescueTargetLocationMarkerManager;

/// The fire rescue's screen layer: the widgets in three groups at the top, right and bottom that
/// slide in and out, the start-up screens and menus with their objectives card, the messages over
/// play, the character's portrait and the layer of fire arrows.
class FireRescueHud : public Behaviour, public Dudu::IPauseable {
public:
    /// How far each edge group goes off screen.
    static constexpr float OffScreenOffset = 300;
    static constexpr float SlideInSeconds = 0.5f;
    static constexpr float SlideOutSeconds = 0.3f;
    static constexpr float EdgeSlideDelay = 0.2f;
    static constexpr float ObjectivesDelay = 1;
    static constexpr float CountdownDelay = 0.5f;
    static constexpr float GameStartOutDelay = 0.3f;
    static constexpr float ShortMessageSeconds = 1;

    Ref<Template> TitleScreenTemplate;
    Ref<Template> DifficultySelectMenuTemplate;
    Ref<Template> LevelSelectMenuTemplate;
    Ref<Template> ObjectivesInfoMessageTemplate;
    Ref<Template> CharacterProfileStatusTemplate;
    Ref<Template> FireTargetLocationManagerTemplate;
    Ref<Template> HowToPlayInfoMessageTemplate;
    Ref<Template> TouchControlsHelpMessageTemplate;
    Ref<Template> GameStartMessageTemplate;
    Ref<Template> GetToExitMessageTemplate;
    Ref<Template> ExitRoomInfoMessageTemplate;
    Ref<Template> DangerStatusWarningMessageTemplate;
    Ref<Template> HealthLowWarningMessageTemplate;
    Ref<Template> LevelFailedMessageTemplate;

    Ref<FireRescuePlayerControls> playerControls;
    Ref<FireRescueCharacterStatusInfo> characterStatusInfo;
    Ref<FireRescueCharacterPickupInfo> characterPickupInfo;
    Ref<FireRescueIgnitionTimerBar> ignitionTimerBar;
    Ref<FireRescueDangerCategoryInfo> dangerCategoryInfo;
    Ref<BrinkwellLockdownDoors> lockdownDoors;

    Ref<CharacterHudStatusProfile> characterHudStatusProfile;
    Ref<FireRescueTargetLocationMarkerManager> fireTargetLocationMarkerManager;

    Ref<RectTransform> topContentsTransform;
    Ref<RectTransform> rightContentsTransform;
    Ref<RectTransform> bottomContentsTransform;
    Ref<CanvasGroup> topContentsCanvasGroup;
    Ref<CanvasGroup> rightContentsCanvasGroup;
    Ref<CanvasGroup> bottomContentsCanvasGroup;
    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> messagesTransform;
    Ref<SceneObject> contentsTransform;
    /// x and y are the group's anchored place when the HUD was made.
    Vector3 topContentOriginPosition;
    Vector3 rightContentOriginPosition;
    Vector3 bottomContentOriginPosition;

    void SetControlsAvailable(bool value);
    void SetControlsVisible(bool value);
    void SetVisible(bool value);
    /// Only the HUD's own motions: the widgets and messages pause by themselves.
    void Pause() override;
    void Resume() override;
    void ResetToStart();

    void SetAnimatedOut();
    void AnimateIn(float startDelay = 0);
    /// From wherever the group is.
    void AnimateInTop(Action<> onComplete = {});
    void AnimateInRight(Action<> onComplete = {});
    /// The groups disappear at once and slide away unseen.
    void AnimateOut(float startDelay = 0);

    void ShowTitleScreen(float startDelay, Action<> onStartPressed);
    Ref<Dudu::DifficultySelectMenu>
    ShowDifficultySelectMenu(float startDelay, Action<DifficultyOption> onNext, Action<> onBack);
    Ref<Dudu::LevelSelectMenu> ShowLevelSelectMenu(float startDelay, Action<int> onNext,
                                                   Action<> onBack);
    Ref<Dudu::ObjectivesRequirementInfoMessage> ShowObjectivesInfoMessage(float startDelay);

    Ref<Dudu::HowToPlayInfoMessage> ShowHowToPlayMessage(float startDelay,
                                                         Action<> onAnimateOutCompleted);
    Ref<Dudu::TouchControlsHelpMessage> ShowTouchControlsHelpMessage(float startDelay);
    void ShowGameStartMessage(float startDelay, Action<> onAnimateOutStart,
                              Action<> onAnimateOutCompleted);
    // These four take the two actions as the others do, and run neither.
    void ShowGetToExitMessage(float startDelay = 0, Action<> onAnimateOutStart = {},
                              Action<> onAnimateOutCompleted = {});
    void ExitRoomInfoWarningMessage(float startDelay = 0, Action<> onAnimateOutStart = {},
                                    Action<> onAnimateOutCompleted = {});
    void ShowDangerStatusWarningMessage(float startDelay = 0, Action<> onAnimateOutStart = {},
                                        Action<> onAnimateOutCompleted = {});
    void ShowHealthLowWarningMessage(float startDelay = 0, Action<> onAnimateOutStart = {},
                                     Action<> onAnimateOutCompleted = {});
    Ref<FireRescueLevelFailedMessage> ShowLevelFailedMessage(float startDelay,
                                                             Action<> onAnimateOutCompleted = {});

    void AddCharacterHudStatusProfile();
    void RemoveCharacterHudStatusProfile();
    void AddFireTargetLocationManager();
    void RemoveFireTargetLocationManager();

    void ClearContents();
    void ClearMessages();

    void OnEventOptionsPress();
    void OnEventHelpPress();

    /// Two digits at least: "07".
    static std::string LevelLabel(int num);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Ref<Dudu::MotionManager> Motions();
    Vector2 TopOffScreen() const;
    Vector2 RightOffScreen() const;
    Vector2 BottomOffScreen() const;
    void AnimateInGroup(Ref<RectTransform> group, Ref<CanvasGroup> opacity, Vector2 origin,
                        Action<> onComplete);
    /// Empties the messages, then shows one that goes a second after it is in.
    template <class T>
    Ref<T> ShowShortMessage(const Ref<Template>& messageTemplate, float startDelay);
    /// A banner stands across the upper screen, above the firefighter; where she stands in the
    /// upper half, by the room's far wall and its doors, it stands as far below the middle.
    static void KeepClearOfTheFirefighter(FireRescueStatusMessage& message);
    void WriteObjectives(Dudu::ObjectivesRequirementInfoMessage& message) const;

    LUM_TYPE(FireRescueHud)
};

}
