#pragma once

#include "engine/engine.h"
#include "engine/ui/pointer/pointer_event.h"
#include "minigames/dragon/base/skarnel_clock.h"
#include "minigames/dragon/darts/dart.h"
#include "minigames/framework/menus/menu_panel.h"

namespace Engine {
class CanvasGroup;
class Image;
class Mask;
class Text;
}

namespace Dudu {
class ObjectivesRangeInfoMessage;
class TitleScreen;
}

namespace VenomTargets {

class VenomTargetsHud;

/// One shot at the current target in the HUD's row: its result and score, the best shot's
/// highlight, the bonus of a shot not needed, and the orbs that carry its points to the score.
class VenomTargetsShot : public Behaviour {
public:
    Event<> onScoreAnimateInDone;
    Event<> onLastScoreOrbMoveStarted;
    Event<> onBackPanelAnimateInDone;
    Ref<Template> OrbTemplate;
    Color scoreColor{1, 1, 1, 1};
    Color bestScoreColor{1, 0.79f, 0.2f, 1};
    Color bonusScoreColor{0.48f, 0.8f, 0.36f, 1};
    Color failScoreColor{0.9f, 0.28f, 0.3f, 1};
    Ref<SceneObject> dartContainer;
    Ref<SceneObject> dartCoverContainer;
    Ref<SceneObject> bullseye;
    Ref<SceneObject> success;
    Ref<SceneObject> fail;
    Ref<SceneObject> glowSuccess;
    Ref<SceneObject> glowBorder;
    Ref<SceneObject> glowScoreBorder;
    Ref<SceneObject> bestScoreBanner;
    Ref<SceneObject> scoreContainer;
    Ref<SceneObject> orbContainer;
    Ref<SceneObject> dartCoverBackground;
    Ref<Mask> mask;
    Ref<Image> maskImage;
    Ref<Text> resultText;
    bool isShotHighlighted = false;
    bool markedForDestroy = false;
    bool hasContributed = false;
    bool isBonusPoint = false;
    int score = 0;
    BlowDartArrow::HitTargetResultType hitTargetResultType =
        BlowDartArrow::HitTargetResultType::NONE;
    bool isBackPanelAnimatingIn = false;

    void SetScore(int value) { score = value; }
    void SetScoreColor(Color color);
    void SetShotComplete();
    void SetBonusPoint();
    void SetShotHighlight(bool on);
    /// Once: the banner unfolds and one orb for every 10 points flies to the score.
    void PlayScoreAnimateIn();
    void BounceIn(float delay);
    void BounceOut(float startDelay);
    void PlayBounce();
    void SetScoreTest(const std::string& text);
    /// How many orbs carry `score`: one for every 10 points or part.
    static int OrbCount(int score);

private:
    void OnCreate() override;
    void AnimateScoreIn();
    void UnfoldBanner();
    void SendOrbs();
    void OnOrbArrived();
    void FinishScoreAnimation();
    void MarkOrDestroy();

    Vector3 m_DartContainerScale{1, 1, 1};
    Vector3 m_ScoreContainerScale{1, 1, 1};
    Vector3 m_BackPanelPosition;
    Ref<SceneObject> m_Path;
    int m_OrbsInFlight = 0;

    LUM_TYPE(VenomTargetsShot)
};

/// The run's score, which counts up as the orbs arrive.
class VenomTargetsHudScoreLabel : public Behaviour {
public:
    Ref<Template> ParticleEffectTemplate;
    Ref<Text> valueTextField;
    /// Where the orbs fly to.
    Ref<SceneObject> scoreTarget;
    int currentValue = 0;
    int prevValue = 0;

    void SetCurrentValue(int value);
    /// The value goes up; the text follows with the orbs.
    void AddScore(int value);
    void PlayAnimateInScore();
    void PlayScoreBounce();
    void ResetToStart() { SetCurrentValue(0); }
    /// The count's length for a rise of `difference` points.
    static float CountSeconds(int difference);

private:
    void OnCreate() override;

    LUM_TYPE(VenomTargetsHudScoreLabel)
};

class VenomTargetsHudBestScoreLabel : public Behaviour {
public:
    Ref<Text> valueTextField;

    void SetCurrentValue(int value);
    void SetVisible(bool value) { GetObject()->SetActive(value); }
    void ResetToStart() { SetCurrentValue(0); }

private:
    void OnCreate() override { ResetToStart(); }

    LUM_TYPE(VenomTargetsHudBestScoreLabel)
};

/// Targets done of the scene's total.
class VenomTargetsProgressInfo : public Behaviour {
public:
    Ref<Text> progressTextField;
    Ref<Text> totalTextField;

    void SetProgressValue(int value);
    void SetTotalValue(int value);
    void ResetToStart();
    void PlayBounce();

    LUM_TYPE(VenomTargetsProgressInfo)
};

/// The row of shot slots of the current target.
class VenomTargetsShotProgressInfo : public Behaviour {
public:
    Ref<Template> ShotTemplate;
    Ref<SceneObject> dartContainerTransform;
    Ref<SceneObject> backgroundTransform;
    std::vector<Ref<VenomTargetsShot>> shotSlots;

    void UpdateCurrentShots();
    void AnimateInShots();
    void ClearCurrentShots();
    void ResetToStart() { ClearCurrentShots(); }
    void SetScore(int index, int value);
    int GetScore(int index) const;
    /// The background's width for so many slots.
    static float BackgroundWidth(int slots);

    LUM_TYPE(VenomTargetsShotProgressInfo)
};

/// A message during play that goes when it is pressed.
class VenomTargetsGameMessage : public Behaviour, public PressHandler {
public:
    float showTime = 2;
    Ref<SceneObject> contentTransform;
    Ref<CanvasGroup> canvasGroup;
    bool isInteractionEnabled = true;
    Vector3 contentOriginPosition;

    void OnPointerDown(const PointerEvent& pointer) override;
    virtual void AnimateIn(float startDelay) {}
    virtual void AnimateOut(float startDelay) {}

protected:
    void OnCreate() override;

    LUM_TYPE(VenomTargetsGameMessage)
};

/// "Last chance!": one shot is left and the target has not been hit.
class VenomTargetsLastChanceMessage : public VenomTargetsGameMessage {
public:
    void AnimateIn(float startDelay) override;
    void AnimateOut(float startDelay) override;

    LUM_TYPE(VenomTargetsLastChanceMessage)
};

/// A word where a dart struck: "Nice!", "PERFECT!" or "x2".
class VenomTargetsScoreMessage : public Behaviour {
public:
    enum class MessageType { DEFAULT = 0, PERFECT = 1, MULTIPLIER = 2 };

    MessageType messageType = MessageType::DEFAULT;
    Color specialMultiplierColor{1, 0.54f, 0.24f, 1};
    Ref<Text> labelTextField;
    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> containerTransform;
    Ref<SceneObject> perfectDecalsContainerObject;

    void SetMessageType(MessageType type);
    void SetText(std::string text);
    /// Lands, shakes unless plain, floats down and goes.
    void AnimateOut();

private:
    void OnCreate() override;

    LUM_TYPE(VenomTargetsScoreMessage)
};

/// The points of a strike where the dart struck, counting up.
class VenomTargetsScoreValueLabel : public Behaviour {
public:
    Color specialScoreColor{1, 0.54f, 0.24f, 1};
    Ref<Text> labelTextField;
    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> containerTransform;
    int value = 0;

    /// The look of a fire dart's points.
    void SetSpecial();
    void AnimateOut();

private:
    void OnCreate() override;

    LUM_TYPE(VenomTargetsScoreValueLabel)
};

/// A clock of whole seconds in two digits, with its red pulse. The dart game's play has no clock;
/// the HUD keeps it hidden for a level that wants one.
class VenomTargetsClock : public Skarnel::SkarnelClock {
public:
    VenomTargetsClock() { format = Format::TWO_DIGITS; }

    void SetTimeValue(float seconds) { SetCurrentValue(seconds); }
    void ResetToStart() { ClearContents(); }

    LUM_TYPE(VenomTargetsClock)
};

/// The play HUD: score, best score, target progress and the shot row, and the panels it opens.
class VenomTargetsHud : public Behaviour {
public:
    Ref<Template> LastChanceMessageTemplate;
    Ref<Template> TitleScreenTemplate;
    Ref<Template> ObjectivesInfoMessageTemplate;
    Ref<Template> BezierPathTemplate;
    Ref<VenomTargetsHudBestScoreLabel> bestScoreLabel;
    Ref<VenomTargetsHudScoreLabel> scoreLabel;
    Ref<VenomTargetsProgressInfo> targetProgressInfo;
    Ref<VenomTargetsShotProgressInfo> shotProgressInfo;
    Ref<SceneObject> messagesTransform;
    /// Where the title stands: under the options button, which takes taps over it.
    Ref<SceneObject> titlesTransform;
    Ref<SceneObject> middleContentsTransform;
    Ref<SceneObject> rightContentsTransform;
    Ref<SceneObject> bottomLeftContentsTransform;
    Ref<CanvasGroup> canvasGroup;

    void SetVisible(bool value);
    void SetAnimatedOut();
    void AnimateIn();
    void ResetToStart();
    void ResetProgressToStart();
    void ClearMessages();
    void ShowLastChanceMessage(float startDelay);
    /// Not yet in; the title sequence brings them.
    Ref<Dudu::ObjectivesRangeInfoMessage> MakeObjectivesInfoMessage();
    Ref<Dudu::TitleScreen> MakeTitleScreen();
    void OnEventOptionsPress();

private:
    void OnCreate() override;

    Vector2 m_MiddleOrigin;
    Vector2 m_RightOrigin;
    Vector2 m_BottomLeftOrigin;

    LUM_TYPE(VenomTargetsHud)
};

}
