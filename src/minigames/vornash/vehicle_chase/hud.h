#pragma once

#include "minigames/framework/motion/motion_manager.h"
#include "minigames/vornash/vehicle_chase/game_data.h"

namespace Engine {
class CanvasGroup;
}

namespace Dudu {
class ObjectivesRangeInfoMessage;
class ScrollableLevelSelectMenu;
}

namespace Vornash::ZoboRacers {

class ZoboRacersDistanceMapProgressBar;
class ZoboRacersDrGribbleCharacterInfo;
class ZoboRacersMoneyInBankInfo;
class ZoboRacersPlayerCharacterInfo;
class ZoboRacersPlayerControls;
class ZoboRacersTimeToRobberyInfo;

/// The race's heads-up display: the map and the bank's cash along the top, the robber's clock on
/// the right, the controls along the bottom, and the messages and menus that it creates.
class ZoboRacersHud : public Behaviour, public Dudu::IPauseable {
public:
    Ref<Template> TitleScreenTemplate;
    Ref<Template> LevelSelectMenuTemplate;
    Ref<Template> ObjectivesInfoMessageTemplate;
    Ref<Template> StartGameCountdownTemplate;
    Ref<Template> ResumePlayCountdownTemplate;
    Ref<Template> PlayerControlsHelpTemplate;
    Ref<Template> StartGameMessageTemplate;
    Ref<Template> ActionVisionMessageTemplate;
    Ref<Template> LandingResultMessageTemplate;
    Ref<ZoboRacersDistanceMapProgressBar> distanceMapProgressBar;
    Ref<ZoboRacersMoneyInBankInfo> moneyInBankInfo;
    Ref<ZoboRacersTimeToRobberyInfo> timeToRobberyInfo;
    Ref<ZoboRacersPlayerControls> playerControls;
    Ref<ZoboRacersPlayerCharacterInfo> playerCharacterInfo;
    Ref<ZoboRacersDrGribbleCharacterInfo> drGribbleCharacterInfo;
    Ref<RectTransform> topContentsTransform;
    Ref<RectTransform> bottomContentsTransform;
    Ref<RectTransform> rightContentsTransform;
    Ref<CanvasGroup> topContentsCanvasGroup;
    Ref<CanvasGroup> bottomContentsCanvasGroup;
    Ref<CanvasGroup> rightContentsCanvasGroup;
    /// Countdowns and messages go here, menus and info panels under the contents.
    Ref<SceneObject> messagesTransform;
    Ref<SceneObject> contentsTransform;
    Ref<CanvasGroup> canvasGroup;
    Ref<Dudu::MotionManager> motionManager;

    static Ref<ZoboRacersHud> Find();

    void ResetToStart();
    void ClearContents();
    void ClearMessages();
    void SetVisible(bool value);
    void SetControlsVisible(bool value);
    /// The three groups off screen and clear, ready to come in.
    void SetAnimatedOut();
    void AnimateIn(float startDelay);
    /// Slides the three groups off screen, as the race's result comes in over them.
    void AnimateOut();
    /// At the scene's top level; `onAnimateOutCompleted` once its doors are open.
    void ShowTitleScreen(float startDelay, Action<> onAnimateOutStarted,
                         Action<> onAnimateOutCompleted);
    Ref<Dudu::ObjectivesRangeInfoMessage> ShowObjectivesInfoMessage(float startDelay);
    /// The levels open to the player, with the stars won; the chosen one is saved.
    Ref<Dudu::ScrollableLevelSelectMenu> ShowLevelSelectMenu(float startDelay, Action<int> onNext,
                                                             Action<> onBack);
    void ShowPlayerControlsMessage(float startDelay, Action<> onAnimateOutCompleted);
    void PlayStartGameMessage(float startDelay, Action<> onComplete);
    void PlayStartGameCountdown(Action<> onComplete);
    void PlayResumePlayCountdown(Action<> onComplete);
    Ref<SceneObject> ShowActionVisionMessage();
    /// Comes in at once and goes again 2 s after it is in; the race itself never shows it.
    void ShowLandingResultMessage(bool isComboMessageVisible, int comboValue);
    void HideActionVisionMessage();
    void OnEventOptionsPress();
    void OnEventHelpPress();
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    void OnStart() override;

    Vector2 m_TopOrigin;
    Vector2 m_BottomOrigin;
    Vector2 m_RightOrigin;
    Ref<SceneObject> m_ActionVision;

    LUM_TYPE(ZoboRacersHud)
};

}
