#pragma once

#include "engine/ui/widgets/widget.h"
#include "minigames/fennick/game_data.h"
#include "minigames/framework/menus/breathing_button.h"
#include "minigames/framework/motion/ease.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class CanvasGroup;
class Image;
class SplineShape;
class Text;
}

namespace Dudu {
class DefaultButton;
class MaskTransition;
class ObjectivesRangeInfoMessage;
class ScrollableLevelSelectMenu;
class Motion;
class UICircleShape;
}

namespace Fennick {

class SuperColliderBlueprintUnlockedMessage;
class SuperColliderHelpMessage;
class SuperColliderInteractionHelpMessage;
class SuperColliderSmashMessage;
class SuperColliderStartGameMessage;
class SuperColliderTitleScreen;

enum class PlayOptionMode { EDIT = 0, PLAYING = 1 };

/// How one of the HUD's controls leaves the screen and comes back: the way from its place to out
/// of view, the timing of each way (their delays are given by each call), and whether it whooshes.
struct HudSlide {
    Vector2 away;
    Dudu::MotionTiming in;
    Dudu::MotionTiming out;
    bool whooshes = false;
};

/// A control of the HUD that slides out of view and back to where the scene placed it, and whose
/// motions pause with the game.
template <class Base>
class SlidingHudControl : public Base, public Dudu::IPauseable {
public:
    /// What slides; its place in the scene is where it comes back to.
    Ref<RectTransform> containerTransform;
    Vector2 containerOriginPosition;

    void SetVisible(bool value);
    /// Out of view at once.
    void SetAnimatedOut();
    void AnimateIn(float startDelay);
    void AnimateOut(float startDelay);
    void Pause() override;
    void Resume() override;

protected:
    explicit SlidingHudControl(const HudSlide& slide) : m_Slide(slide) {}
    void OnCreate() override;
    /// Back in its place at once, with every motion of the control stopped.
    void ReturnToPlace();

private:
    HudSlide m_Slide;
};

extern template class SlidingHudControl<Widget>;
extern template class SlidingHudControl<Behaviour>;

/// Starts a run.
class SuperColliderPlayButton : public SlidingHudControl<Widget>, public ClickHandler {
public:
    Event<> onPressed;
    Ref<CanvasGroup> highlightCanvasGroup;
    bool isInteractionEnabled = true;

    SuperColliderPlayButton();
    void ResetToStart();
    /// The glow pulses `repeatTotal` times, or until reset when that is negative.
    void PlayHighlight(int repeatTotal);
    void PlayHighlightReset();
    void PlayBounce(int repeatTotal);
    void PlayBounceReset();

protected:
    void OnPointerClick(const PointerEvent& pointer) override;

    LUM_TYPE(SuperColliderPlayButton)
};

/// Ends a run and sets the level up again.
class SuperColliderStopButton : public SlidingHudControl<Widget>, public ClickHandler {
public:
    Event<> onPressed;
    bool isInteractionEnabled = true;

    SuperColliderStopButton();
    void ResetToStart();
    /// Swells and shrinks until stopped.
    void PlayScalePulse();
    void StopScalePulse();

protected:
    void OnPointerClick(const PointerEvent& pointer) override;

private:
    /// The endless pulse, while it runs.
    std::shared_ptr<Dudu::Motion> m_Pulse;

    LUM_TYPE(SuperColliderStopButton)
};

/// Play while setting up, stop while the balls run.
class SuperColliderPlayOptionMenu : public SlidingHudControl<Behaviour> {
public:
    PlayOptionMode playMode = PlayOptionMode::EDIT;
    Ref<SuperColliderPlayButton> playButton;
    Ref<SuperColliderStopButton> stopButton;
    Ref<SceneObject> hitAreaTransform;
    bool isAnimatedIn = true;

    SuperColliderPlayOptionMenu();
    void ResetToStart();
    void SetMode(PlayOptionMode value, bool isAnimated);
    void SetInteractionEnabled(bool value);
    void SetAnimatedOut();
    /// Each way only once: a menu that is in stays in.
    void AnimateIn(float startDelay);
    void AnimateOut(float startDelay);

    LUM_TYPE(SuperColliderPlayOptionMenu)
};

/// One of the two clay tools on the mode switch.
class SuperColliderDrawingModeOptionItem : public Behaviour, public Dudu::IPauseable {
public:
    Ref<RectTransform> containerTransform;
    Ref<Image> highlightImage;

    void PlayHighlight();
    void PlayBounce();
    void Pause() override;
    void Resume() override;

    LUM_TYPE(SuperColliderDrawingModeOptionItem)
};

/// Switches between drawing and erasing clay.
class SuperColliderDrawingModeMenu : public SlidingHudControl<Widget>, public ClickHandler {
public:
    Event<> onChanged;
    Ref<RectTransform> drawOptionObject;
    Ref<RectTransform> eraseOptionObject;
    Ref<SuperColliderDrawingModeOptionItem> drawingItem;
    Ref<SuperColliderDrawingModeOptionItem> eraseItem;
    Ref<SceneObject> hitAreaTransform;
    bool isInteractionEnabled = true;
    DrawPathMode drawMode = DrawPathMode::CREATE;

    SuperColliderDrawingModeMenu();
    void ResetToStart();
    /// Raises `onChanged` once the switch has moved.
    void SetMode(DrawPathMode value, bool isAnimated);
    void SetInteractionEnabled(bool value) { isInteractionEnabled = value; }

protected:
    void OnPointerClick(const PointerEvent& pointer) override;

    LUM_TYPE(SuperColliderDrawingModeMenu)
};

/// Takes every clay path away.
class SuperColliderClearDrawingButton : public SlidingHudControl<Widget>, public ClickHandler {
public:
    Event<> onPressed;
    Ref<SceneObject> hitAreaTransform;
    Ref<Image> highlightImage;
    bool isInteractionEnabled = true;

    SuperColliderClearDrawingButton();
    void ResetToStart();
    void PlayHighlight();
    void PlayBounce();
    void SetInteractionEnabled(bool value) { isInteractionEnabled = value; }

protected:
    void OnPointerClick(const PointerEvent& pointer) override;

    LUM_TYPE(SuperColliderClearDrawingButton)
};

/// The ring that shows the share of clay left.
class SuperColliderClayUsedAmountBar : public SlidingHudControl<Behaviour> {
public:
    Ref<SplineShape> spriteShapeController;
    Ref<Text> valueTextField;
    Ref<SceneObject> hitAreaTransform;
    float radius = 50;
    float tangentLength = 5;
    int pointCount = 24;
    float currentValue = 1;
    /// 0 to 1, written by its users.
    float targetValue = 1;

    SuperColliderClayUsedAmountBar();
    void ResetToStart();
    void SetAnimatedIn();
    /// The ring stops following its value too.
    void Pause() override;
    void Resume() override;
    /// The ring and the percentage for `currentValue`.
    void Redraw();
    /// "57%" for 0.565: the share of clay left, rounded up.
    static std::string PercentText(float value);

protected:
    void OnFrame() override;

    LUM_TYPE(SuperColliderClayUsedAmountBar)
};

/// A button whose content wobbles by two phases, one for its width and one for its height.
class SuperColliderDefaultButton : public Dudu::BreathingButton {
    LUM_TYPE(SuperColliderDefaultButton)
};

/// A round bar of time left that follows its value.
class SuperColliderWaitTimeBar : public Behaviour {
public:
    float currentValue = 1;
    /// 0 to 1, written by its users.
    float targetValue = 1;
    Ref<Dudu::UICircleShape> barShape;

    void ResetToStart();

protected:
    void OnFrame() override;

    LUM_TYPE(SuperColliderWaitTimeBar)
};

/// The game's screen furniture: the tool panels, the clay ring, the options button, and the
/// screens and messages that come and go over play.
class SuperColliderHud : public Behaviour, public Dudu::IPauseable {
public:
    Ref<Template> TitleScreenTemplate;
    Ref<Template> ObjectivesInfoMessageTemplate;
    Ref<Template> LevelSelectMenuTemplate;
    Ref<Template> MaskTransitionTemplate;
    Ref<Template> SmashMessageTemplate;
    Ref<Template> BlueprintUnlockedMessageTemplate;
    Ref<Template> HelpMessageTemplate;
    Ref<Template> InteractionHelpMessageTemplate;
    Ref<Template> StartGameMessageTemplate;
    Ref<SuperColliderClearDrawingButton> clearDrawingButton;
    Ref<SuperColliderDrawingModeMenu> drawingModeMenu;
    Ref<SuperColliderPlayOptionMenu> playOptionMenu;
    Ref<SuperColliderClayUsedAmountBar> clayUsedAmountBar;
    Ref<Dudu::DefaultButton> optionsButton;
    Ref<RectTransform> topContentsTransform;
    Ref<RectTransform> rightContentsTransform;
    Ref<RectTransform> leftContentsTransform;
    Ref<CanvasGroup> topContentsCanvasGroup;
    Ref<CanvasGroup> rightContentsCanvasGroup;
    Ref<CanvasGroup> leftContentsCanvasGroup;
    Ref<SceneObject> messagesTransform;
    Ref<SceneObject> contentsTransform;
    Ref<CanvasGroup> canvasGroup;
    Vector2 topContentOriginPosition;
    Vector2 rightContentOriginPosition;
    Vector2 leftContentOriginPosition;

    void Pause() override;
    void Resume() override;
    void SetVisible(bool value);
    void SetAnimatedOut();
    void AnimateIn(float startDelay, Action<> onComplete = {});
    void ResetToStart();
    void ClearMessages();
    void ClearContent();

    void ShowTitleScreen(float startDelay, Action<> onAnimateOutStarted,
                         Action<> onAnimateOutCompleted);
    void ShowBlueprintUnlockedMessage(const std::string& id, float startDelay,
                                      Action<> onAnimateInStarted, Action<> onAnimateOutStarted,
                                      Action<> onAnimateOutCompleted);
    Ref<Dudu::ScrollableLevelSelectMenu> ShowLevelSelectMenu(float startDelay,
                                                             Action<> onAnimateInComplete,
                                                             Action<int> onNext, Action<> onBack);
    Ref<Dudu::ObjectivesRangeInfoMessage> ShowObjectivesInfoMessage(float startDelay);
    void HideObjectiveInfoMessage();
    Ref<SuperColliderSmashMessage> ShowSmashMessage(Vector3 position);
    Ref<SuperColliderHelpMessage> ShowHelpMessage(const std::string& label, float startDelay);
    Ref<SuperColliderInteractionHelpMessage> ShowInteractionHelpMessage(float startDelay);
    /// The first help message, after it has been sent out; none when there is none.
    Ref<SuperColliderHelpMessage> HideHelpMessage();
    Ref<Dudu::MaskTransition> GetCurrentMaskTransition() const;
    /// A new transition, from covered to open.
    Ref<Dudu::MaskTransition> AnimateOutMaskTransition(float startDelay, Action<> onComplete);
    /// A new transition, from open to covered.
    Ref<Dudu::MaskTransition> AnimateInMaskTransition(float startDelay, Action<> onComplete);
    /// `onTransitionOutStarted` runs as the message begins to leave.
    Ref<SuperColliderStartGameMessage> ShowGameStartMessage(float startDelay, Action<> onComplete,
                                                            Action<> onTransitionOutStarted = {});
    void HideInteractionHelpMessage(Ref<SuperColliderInteractionHelpMessage> message);
    /// Every help message sends itself out after `startDelay`.
    void HideAllHelpMessages(float startDelay);
    void OnEventOptionsPress();

protected:
    void OnCreate() override;

    LUM_TYPE(SuperColliderHud)
};

}
