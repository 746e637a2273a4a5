#pragma once

#include "engine/engine.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
}

namespace Dudu {

/// The panel that starts play: it rises in over a dimmed screen, counts 3, 2, 1, says get ready
/// and slides apart. Its motions and its count pause with the game.
class GameStartMessage : public Behaviour {
public:
    /// When it has gone, before `AnimateOut`'s own callback.
    Action<> onAnimateOutCompleted;
    /// When its animate-out begins to move.
    Action<> onAnimateOutStart;
    Ref<CanvasGroup> canvasGroup;
    Ref<CanvasGroup> contentCanvasGroup;
    Ref<CanvasGroup> infoCanvasGroup;
    Ref<CanvasGroup> messageCanvasGroup;
    Ref<RectTransform> contentTransform;
    Ref<RectTransform> messageTransform;
    Ref<RectTransform> infoTransform;
    Ref<Image> backgroundImage;
    Ref<SceneObject> spinnerObject;
    Ref<SceneObject> startingMessageObject;
    Ref<SceneObject> getReadyMessageObject;
    Ref<Text> timeTextField;
    Ref<Text> infoTextField;

    void SetInfoText(const std::string& text);
    void AnimateIn(float startDelay = 0, Action<> onComplete = {});
    /// Counts at twice the game's speed, so it is over in 1.5 s.
    void StartCountdown(Action<> onComplete = {});
    /// Destroys the message at the end.
    void AnimateOut(float startDelay = 0, Action<> onComplete = {});

    int GetCount() const { return m_Count; }

private:
    void OnCreate() override;
    void UpdateCountdown();
    void SetParticlesEmitting(bool emitting, bool clear);

    Vector2 m_ContentOrigin;
    Vector2 m_MessageOrigin;
    Vector2 m_InfoOrigin;
    int m_Count = 3;
    float m_PassedTime = 0;
    Action<> m_OnCountdownComplete;

    LUM_TYPE(GameStartMessage)
};

}
