#pragma once

#include "engine/ui/pointer/pointer_event.h"
#include "minigames/framework/pauseable.h"
#include "minigames/job_board/game_data.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
}

namespace Dudu {
class MaskTransition;
class ObjectivesRangeInfoMessage;
class ScrollableLevelSelectMenu;
}

namespace Tullova {

/// A word of help above the board, such as how to go on or what to drag where. The game's own
/// calls dismiss it; a press does only while its `isInteractionEnabled` is off.
class BabysitterHeroesHelpMessage : public Behaviour, public PressHandler {
public:
    Action<> onAnimateOutStart;
    Action<> onAnimateOutDone;
    std::string id;
    Ref<CanvasGroup> canvasGroup;
    Ref<Text> labelTextField;
    Ref<SceneObject> groupTransform;
    Ref<SceneObject> containerTransform;
    Ref<SceneObject> contentTransform;
    /// Wider texts wrap here.
    float maxWidth = 1200;
    bool isAnimatingOut = false;
    bool isPulsing = false;
    bool isInteractionEnabled = true;

    void SetVisible(bool value);
    void SetLabelText(std::string text);
    void PlayBounce(float startDelay = 0);
    void PlayPulse();
    void StopPulse();
    void AnimateIn();
    void AnimateOut();

    /// How far below its place it comes in from and goes to.
    static constexpr float SlideDistance = 180;

private:
    void OnCreate() override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void LayOut();

    Vector2 m_ContainerOriginPosition;

    LUM_TYPE(BabysitterHeroesHelpMessage)
};

/// "Let's babysit!" before a day's first booking; it leaves by itself, or at a click.
class BabysitterHeroesGameStartMessage : public Behaviour,
                                         public Dudu::IPauseable,
                                         public ClickHandler {
public:
    Action<> onAnimateOutStart;
    Action<> onAnimateOutComplete;
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> backgroundImage;
    Ref<CanvasGroup> contentCanvasGroup;
    Ref<SceneObject> contentTransform;
    /// From its making, its coming in included.
    float passedTime = 0;
    float waitTime = 3;
    bool isInteractionEnabled = true;

    void AnimateIn(float startDelay = 0);
    void AnimateOut(float startDelay = 0);
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPointerClick(const PointerEvent& pointer) override;
    void Complete();

    Vector2 m_ContentOriginPosition;
    bool m_IsAnimatedIn = false;
    bool m_IsComplete = false;

    LUM_TYPE(BabysitterHeroesGameStartMessage)
};

/// A tiled picture that scrolls without end behind the menus.
class BabysitterHeroesMenuBackground : public Behaviour {
public:
    Ref<SceneObject> contentsTransform;
    /// The tile that scrolls.
    Ref<SceneObject> containerTransform;
    /// Marks one tile's step.
    Ref<SceneObject> targetTransform;
    Vector2 scrollDirection;
    float scrollSpeed = 40;
    float scrollDistance = 0;
    float maxScrollDistance = 0;

private:
    void OnCreate() override;
    void OnFrame() override;

    LUM_TYPE(BabysitterHeroesMenuBackground)
};

/// The game's screens and messages: the title, the level menu with its objectives, the start of a
/// day, the help messages, the iris between screens and the scrolling background of the menus.
class BabysitterHeroesHud : public Behaviour, public Dudu::IPauseable {
public:
    Ref<Template> TitleScreenTemplate;
    Ref<Template> ObjectivesInfoMessageTemplate;
    Ref<Template> LevelSelectMenuTemplate;
    Ref<Template> MaskTransitionTemplate;
    Ref<Template> GameStartMessageTemplate;
    Ref<Template> MenuBackgroundTemplate;
    Ref<Template> HelpMessageTemplate;
    Ref<SceneObject> messagesTransform;
    Ref<SceneObject> contentsTransform;
    Ref<CanvasGroup> canvasGroup;

    void SetVisible(bool value);
    void ResetToStart() {}
    void ClearMessages();
    void ClearContent();
    void ShowTitleScreen(float startDelay = 0, Action<> onAnimateOutStarted = {},
                         Action<> onAnimateOutCompleted = {});
    Ref<Dudu::ScrollableLevelSelectMenu> ShowLevelSelectMenu(float startDelay = 0,
                                                             Action<> onAnimateInComplete = {},
                                                             Action<int> onNext = {},
                                                             Action<> onBack = {});
    Ref<Dudu::ObjectivesRangeInfoMessage> ShowObjectivesInfoMessage(float startDelay = 0);
    void HideObjectiveInfoMessage();
    void ShowGameStartMessage(float startDelay = 0, Action<> onAnimateOutStart = {},
                              Action<> onAnimateOutComplete = {});
    Ref<BabysitterHeroesHelpMessage> GetHelpMessage() const;
    void HideHelpMessages();
    /// Puts every other help message away first.
    Ref<BabysitterHeroesHelpMessage> ShowHelpMessage(std::string label);
    Ref<Dudu::MaskTransition> GetCurrentMaskTransition() const;
    Ref<Dudu::MaskTransition> CreateMaskTransition();
    /// Closes the iris over the screen in half a second.
    Ref<Dudu::MaskTransition> AnimateInMaskTransition(Action<> onComplete = {});
    /// Opens it in a second.
    Ref<Dudu::MaskTransition> AnimateOutMaskTransition(Action<> onComplete = {});
    Ref<SceneObject> AddMenuBackground();
    void RemoveMenuBackground();
    void OnEventOptionsPress();
    void OnEventInstructionsPress();
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;

    LUM_TYPE(BabysitterHeroesHud)
};

}
