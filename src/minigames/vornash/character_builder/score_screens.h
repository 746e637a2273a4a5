#pragma once

#include "engine/ui/pointer/pointer_event.h"
#include "minigames/framework/motion/property_motions.h"
#include "minigames/framework/pauseable.h"
#include "minigames/vornash/character_builder/game_data.h"

namespace Engine {
class Animator;
class CanvasGroup;
class Text;
}

namespace Dudu {
class MotionManager;
}

namespace Vornash::How2Make {

class How2MakeCalculatingResultRobotArm;
class How2MakeComputer;
class How2MakeScoreResultStatusRobotArm;

struct NumTemplateItem {
    int num = 0;
    Ref<Template> Template;

    LUM_RECORD(NumTemplateItem)
};

/// The machine's score screen: a counter of three digits that counts the round's score up while
/// an arm calculates, pulses as it passes each star, and ends with a pleased or a cross arm.
class How2MakeScoreResult : public Behaviour, public Dudu::IPauseable {
public:
    Ref<Template> ScoreEffectTemplate;
    std::vector<NumTemplateItem> NumTemplates;
    Action<> onScoreLabelAnimatedIn;
    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> numContainerObject;
    /// Tens, units and tenths.
    std::vector<Ref<SceneObject>> numTransforms;
    Ref<SceneObject> numDotObject;
    Ref<SceneObject> starBurstObject;
    Ref<How2MakeScoreResultStatusRobotArm> resultStatusGoodRobotArm;
    Ref<How2MakeScoreResultStatusRobotArm> resultStatusBadRobotArm;
    Ref<How2MakeCalculatingResultRobotArm> calculatingResultRobotArm;
    Ref<How2MakeComputer> computerPanel;
    Ref<Animator> currentAnimator;
    Ref<Animator> scorePanelAnimator;
    Ref<How2MakeScoreResultStatusRobotArm> currentResultStatusRobotArm;
    /// The digit each slot shows; -1 before the first.
    std::vector<int> currentValues = {-1, -1, -1};

    void ResetToStart();
    void SetVisible(bool value);
    void SetValueVisible(bool value);
    void PlayShow();
    void PlayHide();
    void ShowCalculatingResultArm();
    void HideCalculatingResultArm();
    void ShowGoodResultArm();
    void ShowBadResultArm();
    void HideCurrentResultArm();
    void PlayScorePulse();
    void SetStarBurstVisible(bool value);
    /// Counts up from 0, four seconds for a full score; the caller may speed the motion up.
    std::shared_ptr<Dudu::NumberMotion> AnimateToValue(float value, float startDelay,
                                                       Action<float> onUpdate, Action<> onComplete);
    /// 0 to 100 with one decimal: 07.3, 56.0, and 100 without its point.
    void SetValue(float value);
    void OnAnimEventScoreLabelAnimatedIn();
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    Ref<Dudu::MotionManager> Motions();

    std::map<int, Ref<Template>> m_Digits;

    LUM_TYPE(How2MakeScoreResult)
};

/// The sign that slides out with one part's verdict.
class How2MakeStatusResult : public Behaviour, public Dudu::IPauseable {
public:
    Action<> onAnimateOutComplete;
    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> statusBadObject;
    Ref<SceneObject> statusGoodObject;
    Ref<SceneObject> statusPerfectObject;
    Ref<Animator> currentAnimator;

    void ResetToStart();
    void SetVisible(bool value);
    void SetStatus(How2MakePartStatusType type);
    void PlayShow();
    void PlayHide();
    void OnAnimEventOnShowComplete() {}
    void OnAnimEventOnHideComplete() { onAnimateOutComplete(); }
    void Pause() override;
    void Resume() override;

    LUM_TYPE(How2MakeStatusResult)
};

/// A message of a result that pops in and goes when tapped.
class How2MakeResultStatusMessage : public Behaviour, public ClickHandler, public Dudu::IPauseable {
public:
    Action<> onAnimateOutComplete;
    Ref<SceneObject> containerTransform;
    Ref<CanvasGroup> canvasGroup;
    Ref<Text> labelTextField;
    bool isInteractionEnabled = true;

    void AnimateIn(float startDelay);
    void AnimateOut();
    void SetLabelText(std::string text);
    void OnPointerClick(const PointerEvent& pointer) override;
    void Pause() override;
    void Resume() override;

private:
    Ref<Dudu::MotionManager> Motions();

    LUM_TYPE(How2MakeResultStatusMessage)
};

/// One slot of the progress bar: it rises when its part is added, and shows the part's verdict.
class How2MakeProgressItem : public Behaviour, public Dudu::IPauseable {
public:
    Ref<SceneObject> filledObject;
    Ref<SceneObject> containerObject;
    /// The face that rises into view.
    Ref<SceneObject> contentObject;
    Ref<SceneObject> statusBadObject;
    Ref<SceneObject> statusGoodObject;
    Ref<SceneObject> statusPerfectObject;
    bool isShown = false;

    void PlayAnimateIn(float startDelay, Action<> onComplete = {});
    void AnimateInStatusResult(How2MakePartStatusType type, float startDelay,
                               Action<> onComplete = {});
    void PlayBounce();
    void SetIsUsed();
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    Ref<Dudu::MotionManager> Motions();

    Vector2 m_ContentOrigin;

    LUM_TYPE(How2MakeProgressItem)
};

/// A slot for each part to place, shrunk to fit the machine when there are many.
class How2MakeProgressBar : public Behaviour {
public:
    Ref<Template> ProgressItemTemplate;
    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> containerTransform;
    std::vector<Ref<How2MakeProgressItem>> progressItems;
    float maxWidth = 600;

    void SetItems(int length);
    void SetVisible(bool value);
    void ResetToStart();
    void Invalidate();
    void PlayAnimateInNextSlot(float startDelay);
    Ref<How2MakeProgressItem> GetItem(int index) const { return progressItems.at(index); }

private:
    void OnEnable() override { Invalidate(); }
    Routine FitAfterLayout();

    LUM_TYPE(How2MakeProgressBar)
};

}
