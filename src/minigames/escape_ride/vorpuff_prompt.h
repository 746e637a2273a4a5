#pragma once

#include "minigames/escape_ride/play_messages.h"

namespace Dudu::Gorvane::EscapeQuelmont {

/// While Vorpuffs cling to the bike: how to knock them off, tapped or by the Space key. It jolts
/// with each hit and slides away once the last has gone.
class EscapeQuelmontRemoveAttachedVorpuffsMessage : public EscapeQuelmontMessage,
                                                    public ClickHandler {
public:
    Action<> onPressed;
    bool isInteractionEnabled = true;
    Ref<SceneObject> touchInteractionMessageObject;
    Ref<SceneObject> keyboardInteractionMessageObject;
    Ref<SceneObject> hurryUpMessageOject;
    Ref<SceneObject> doneMessageOject;
    std::vector<Ref<SceneObject>> messageInfoObjects;
    Ref<SceneObject> messageInfoObject;
    Ref<RectTransform> containerTransform;
    Ref<SceneObject> contentTransform;
    Ref<SceneObject> messageTransform;
    Ref<RectTransform> vorpuffTransform;
    /// Where the tutorial's finger points down at the Vorpuff: laid out in the prompt's half-size
    /// rectangle, and shown at half its scale, so that the finger keeps its own size.
    Ref<RectTransform> pointerTransform;
    Ref<CanvasGroup> canvasGroup;
    Ref<CanvasGroup> vorpuffGroup;
    Ref<CanvasGroup> contentHitOverlayCanvasGroup;
    Ref<CanvasGroup> vorpuffHitOverlayCanvasGroup;
    bool isAnimatedIn = false;
    bool isAnimatedOut = false;

    void SetShowTouchInteractionMessage();
    void SetShowKeyboardMessage();
    void AnimateIn(float startDelay);
    void AnimateOut(float startDelay);
    void StartMessagePulse();
    void StopMessagePulse();
    void StartRandomMessages();
    void StopRandomMessages();
    void PlayHitBounce();

private:
    void OnCreate() override;
    void OnPointerClick(const PointerEvent& pointer) override;
    void ShowIn(const Ref<SceneObject>& shown);
    void PlayIn();
    void PlayOut();
    void ShowNextMessage();

    std::shared_ptr<Motion> randomMessagesMotion;
    std::shared_ptr<Motion> pulseMotion;
    Vector2 containerOriginPosition;
    Vector2 vorpuffOriginPosition;
    int m_MessageIndex = 0;

    LUM_TYPE(EscapeQuelmontRemoveAttachedVorpuffsMessage)
};

}
