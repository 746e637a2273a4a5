#pragma once

#include "minigames/dragon/race/hud_widgets.h"

namespace Dudu {
class HowToPlayInfoMessage;
class MaskTransition;
class ObjectivesRangeInfoMessage;
class PopoverContentView;
class ScrollableLevelSelectMenu;
class TitleScreen;
class TutorialFocusArea;
}

namespace DragonRacing {

class DragonRacingCharacterSelectMenu;
class DragonRacingDemoCompleteMessage;
class DragonRacingGetReadyStartMessage;
class DragonRacingHelpMessage;
class DragonRacingPlayerLapTimeList;
class DragonRacingPlayerPositionList;
class DragonRacingPlayerRacePosition;
class DragonRacingPlayerScreenLocation;
class DragonRacingRaceCountDownMessage;
class DragonRacingTrackNameMessage;

/// The race's screen: three panels that stay during a race (the laps and clock, the places, the
/// climb and dive buttons) and two layers into which every message and menu of the race is made.
class DragonRacingHud : public Behaviour {
public:
    /// How far the panels move to wait off screen: past their own width, their margin from the
    /// screen's edge and their shadow, so that no sliver of them shows. The right one holds the
    /// place, which a wide screen stands further in, beside the help button.
    static constexpr float LeftPanelOut = 670;
    static constexpr float RightPanelOut = 950;
    static constexpr float RightPanelIn = 950;
    static constexpr float MiddlePanelOut = 300;

    Ref<Template> RaceCountDownMessageTemplate;
    Ref<Template> GetReadyStartMessageTemplate;
    Ref<Template> RaceGoMessageTemplate;
    Ref<Template> FinalLapMessageTemplate;
    Ref<Template> LapCompleteMessageTemplate;
    Ref<Template> RaceIntroMessageTemplate;
    Ref<Template> RaceCompleteMessageTemplate;
    Ref<Template> ScreenFaderTemplate;
    Ref<Template> TitleScreenTemplate;
    Ref<Template> ObjectivesInfoMessageTemplate;
    Ref<Template> HowToPlayMessageTemplate;
    Ref<Template> CharacterSelectMenuTemplate;
    Ref<Template> LevelSelectMenuTemplate;
    Ref<Template> MaskTransitionTemplate;
    Ref<Template> DemoCompleteMessageTemplate;
    Ref<Template> TrackNameMessageTemplate;
    Ref<Template> HelpMessageTemplate;
    Ref<Template> TutorialFocusAreaTemplate;
    Ref<Template> PopoverContentViewTemplate;
    Ref<DragonRacingLapProgress> lapProgress;
    Ref<DragonRacingClock> clock;
    Ref<DragonRacingPlayerScreenLocation> playerScreenLocation;
    Ref<DragonRacingPlayerRaceProgress> raceProgress;
    Ref<DragonRacingPlayerPositionList> playerPositionList;
    Ref<DragonRacingPlayerLapTimeList> lapTimeList;
    Ref<DragonRacingPlayerRacePosition> playerRacePosition;
    Ref<DragonRacingPlayerControls> playerControls;
    Ref<SceneObject> contentsTransform;
    Ref<SceneObject> messagesTransform;
    /// Where the "you" label and the markers follow the dragons; its origin is the top left.
    Ref<SceneObject> trackingTransform;
    Ref<RectTransform> leftContentsTransform;
    Ref<RectTransform> rightContentsTransform;
    Ref<RectTransform> middleContentsTransform;
    Ref<CanvasGroup> canvasGroup;
    /// The help and pause buttons, which a finished race's result has no use for.
    std::vector<Ref<SceneObject>> raceButtons;

    void SetVisible(bool value);
    void SetRaceButtonsVisible(bool value);
    void SetAnimatedOut();
    void AnimateIn();
    /// Slides the panels off screen, as the race's result comes in over them.
    void AnimateOut();
    Ref<Dudu::PopoverContentView> GetPopoverContentView();
    bool HasPopoverContentView() const;

    void ShowTitleScreen(float startDelay, Action<> onAnimateOutStarted,
                         Action<> onAnimateOutCompleted);
    Ref<Dudu::HowToPlayInfoMessage> ShowHowToPlayMessage(float startDelay,
                                                         Action<> onAnimateOutCompleted);
    Ref<DragonRacingCharacterSelectMenu> ShowCharacterSelectMenu(float startDelay, Action<> onNext,
                                                                 Action<> onBack);
    Ref<Dudu::ScrollableLevelSelectMenu> ShowLevelSelectMenu(float startDelay, Action<int> onNext,
                                                             Action<> onBack);
    Ref<Dudu::ObjectivesRangeInfoMessage> ShowObjectivesInfoMessage(float startDelay);
    Ref<DragonRacingGetReadyStartMessage>
    ShowGetReadyMessage(float startDelay, Action<float, bool> onValueSelected, Action<> onComplete);
    Ref<DragonRacingRaceCountDownMessage> ShowRaceCountdown(float startDelay, Action<> onComplete);
    void ShowRaceStartMessage(float startDelay);
    void ShowRaceIntroMessage(float startDelay, Action<> onComplete);
    Ref<DragonRacingTrackNameMessage> ShowTrackNameMessage(const std::string& name,
                                                           float startDelay);
    Ref<DragonRacingHelpMessage> ShowHelpMessage(const std::string& label, float startDelay);
    /// The touch buttons and their captions, which the messages over the course's bottom keep
    /// clear of while they show: on a touch screen.
    std::vector<Ref<RectTransform>> TouchControlRects() const;
    void RemoveHelpMessages();
    void ShowRaceCompleteMessage(float startDelay, Action<> onComplete);
    void AddLapCompleteMessage(Action<> onComplete);
    void AddFinalLapMessage();
    void AddLapTime(int lapNum, float lapTime);
    Ref<DragonRacingDemoCompleteMessage> ShowDemoCompleteMessage(float startDelay,
                                                                 Action<> onClosed);
    void PlayScreenFlash(Color startColor, float duration, float startDelay);
    Ref<Dudu::MaskTransition> CreateMaskTransition();
    /// Shuts the iris.
    Ref<Dudu::MaskTransition> AnimateInMaskTransition(float startDelay, float duration,
                                                      Action<> onComplete = {});
    /// Opens the iris.
    Ref<Dudu::MaskTransition> AnimateOutMaskTransition(float startDelay, float duration,
                                                       Action<> onComplete = {});
    Ref<Dudu::TutorialFocusArea> CreateTutorialFocusArea(Vector3 worldPosition,
                                                         Ref<Camera> worldCamera);
    /// Every message and menu of both layers, at the end of the frame, and every call waiting.
    void ClearMessages();
    void ResetToStart();

    void OnEventOptionsMenuPress();
    void OnEventHelpPress();

private:
    void OnCreate() override;
    Ref<SceneObject> CanvasRect() const;
    Ref<SceneObject> PopoverContents();

    Vector2 m_LeftOrigin;
    Vector2 m_RightOrigin;
    Vector2 m_MiddleOrigin;

    LUM_TYPE(DragonRacingHud)
};

}
