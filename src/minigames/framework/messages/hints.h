#pragma once

#include "engine/ui/pointer/pointer_event.h"
#include "minigames/framework/motion/ease.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class CanvasGroup;
}

namespace Dudu {

/// A small reminder of the controls, which comes and goes during play, pause or no pause.
class ControlsInfoLabel : public Behaviour {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<RectTransform> labelTransform;
    /// Enabled while it shows.
    std::vector<Ref<Component>> activateBehaviours;
    bool isAnimatedIn = false;

    /// Hides it at once.
    void ResetToStart();
    void AnimateIn(float startDelay = 0);
    void AnimateOut(float startDelay = 0);

private:
    void OnCreate() override { m_LabelOrigin = labelTransform->GetAnchoredPosition(); }
    void EnableBehaviours(bool enabled);
    void Play(float startDelay, const std::vector<MotionPtr>& motions);

    Vector2 m_LabelOrigin;

    LUM_TYPE(ControlsInfoLabel)
};

/// Shows its messages in turn, each for its own time. A tap skips to the next.
class InfoMessageList : public DisabledWhilePaused, public ClickHandler {
public:
    struct MessageItem {
        Ref<SceneObject> sceneObject;
        /// Seconds before it pops in, and for which it then stays.
        float showDelay = 0;
        float waitTime = 4;

        LUM_RECORD(MessageItem)
    };

    int index = 0;
    float passedTime = 0;
    float waitTime = 3;
    bool randomiseOnStart = false;
    Vector3 startScale{0.7f, 0.7f, 1};
    Ref<SceneObject> messageObject;
    bool isShown = false;
    std::vector<MessageItem> messageItems;
    bool isInteractionEnabled = true;

    void ShowMessage(int itemIndex, bool isAnimated);
    void ShowNextMessage();
    void HideCurrentMessage();

protected:
    void OnPointerClick(const PointerEvent& pointer) override;

private:
    void OnStart() override;
    void OnFrame() override;
    void Reveal();

    LUM_TYPE(InfoMessageList)
};

}
