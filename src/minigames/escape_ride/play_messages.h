#pragma once

// The messages of the ride on the HUD: the live wheelie and air-time banners, the flip banner,
// centred texts, the notice that the exit is near, the rider's recovery panel and the catcher
// that lets the player hurry a restart; and the markers that point at a laser or a Vorpuff.

#include "engine/ui/pointer/pointer_event.h"
#include "minigames/escape_ride/scene_contracts.h"
#include "minigames/framework/motion/container_motions.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class Animator;
class CanvasGroup;
class Image;
class Text;
}

namespace Dudu {
class MotionManager;
}

namespace Dudu::Gorvane::EscapeQuelmont {

class EscapeQuelmontHud;

/// What the ride's messages share: a motion driver of their own, and a pause that stops them.
class EscapeQuelmontMessage : public Behaviour, public IPauseable {
public:
    void Pause() override;
    void Resume() override;

protected:
    Ref<MotionManager> Motions();

    LUM_TYPE(EscapeQuelmontMessage)
};

/// A banner that slides in from the right and out again, destroying itself.
class EscapeQuelmontSlidingBanner : public EscapeQuelmontMessage {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<RectTransform> contentTransform;

    virtual void AnimateIn(float startDelay);
    void AnimateOut(float startDelay);

protected:
    void OnCreate() override;
    void PulseText(const Ref<Text>& text);
    void StopTextPulse(const Ref<Text>& text);

    Vector2 contentOriginPosition;
    std::shared_ptr<GroupMotion> m_In;

    LUM_TYPE(EscapeQuelmontSlidingBanner)
};

/// The feet of the wheelie under way.
class EscapeQuelmontWheelieProgressMessage : public EscapeQuelmontSlidingBanner {
public:
    Ref<Text> distanceTextField;

    void SetDistanceValue(int feet);
    void PlayValuePulse() { PulseText(distanceTextField); }
    void StopValuePulse() { StopTextPulse(distanceTextField); }

    LUM_TYPE(EscapeQuelmontWheelieProgressMessage)
};

/// The seconds of the jump under way.
class EscapeQuelmontAirTimeProgressMessage : public EscapeQuelmontSlidingBanner {
public:
    Ref<Text> timeTextField;

    void SetTimeValue(float seconds);
    void PlayValuePulse() { PulseText(timeTextField); }
    void StopValuePulse() { StopTextPulse(timeTextField); }

    LUM_TYPE(EscapeQuelmontAirTimeProgressMessage)
};

/// A flip landed in the air, by name and icon; it leaves by itself.
class EscapeQuelmontTrickResultMessage : public EscapeQuelmontSlidingBanner {
public:
    Ref<Text> trickNameTextField;
    Ref<SceneObject> frontFlipIconObject;
    Ref<SceneObject> backFlipIconObject;

    void SetTrickNameText(const std::string& text);
    void SetBackFlip();
    void SetFrontFlip();
    void AnimateIn(float startDelay) override;

    LUM_TYPE(EscapeQuelmontTrickResultMessage)
};

/// A text that spins into the middle, and falls away at a tap; it stays, unseen, until the HUD
/// clears its messages.
class EscapeQuelmontCentreMessage : public EscapeQuelmontMessage, public ClickHandler {
public:
    Action<> onAnimateOutStarted;
    Action<> onAnimateOutCompleted;
    Ref<RectTransform> contentTransform;
    Ref<CanvasGroup> canvasGroup;
    bool isInteractionEnabled = true;
    bool isAnimatedOut = false;

    void AnimateIn(float startDelay, Action<> onComplete = {});
    void AnimateOut(float startDelay);

protected:
    void OnCreate() override;
    virtual float FadeInTime() const = 0;

private:
    void OnPointerClick(const PointerEvent& pointer) override;

    Vector2 contentOriginPosition;

    LUM_TYPE(EscapeQuelmontCentreMessage)
};

class EscapeQuelmontInfoMessage : public EscapeQuelmontCentreMessage {
public:
    Ref<Text> messageTextField;

    void SetMessageText(const std::string& text);

private:
    float FadeInTime() const override { return 0.3f; }

    LUM_TYPE(EscapeQuelmontInfoMessage)
};

class EscapeQuelmontOutOfTimeMessage : public EscapeQuelmontCentreMessage {
private:
    float FadeInTime() const override { return 0.6f; }

    LUM_TYPE(EscapeQuelmontOutOfTimeMessage)
};

/// The feet left to the exit, near the end of a level.
class EscapeQuelmontDistanceToExitMessage : public EscapeQuelmontMessage, public ClickHandler {
public:
    Action<> onAnimateInComplete;
    Action<> onComplete;
    Ref<Text> valueTextField;
    Ref<RectTransform> containerTransform;
    Ref<CanvasGroup> canvasGroup;
    bool isInteractionEnabled = true;

    /// In distance units.
    void SetCurrentValue(float distanceUnits);
    void AnimateIn(float startDelay);
    void AnimateOut(float startDelay);
    /// The Vorpuffs' prompt of `hud` stands low in the middle of the screen, as the notice does:
    /// while it shows, the notice rises to stand over it, and sinks back once it has gone.
    void StandClearOfPrompt(Ref<EscapeQuelmontHud> hud) { m_Hud = std::move(hud); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override { Follow(); }
    void Follow();
    void RiseOverPrompt(float deltaTime);
    void OnPointerClick(const PointerEvent& pointer) override;

    Vector2 containerOriginPosition;
    Ref<EscapeQuelmontHud> m_Hud;
    /// Where the notice stands when nothing is under it.
    Vector2 m_RestPosition;

    LUM_TYPE(EscapeQuelmontDistanceToExitMessage)
};

/// A rider figure on the recovery panel, whose animation tells when it is done.
class EscapeQuelmontSceneCharacter : public Behaviour {
public:
    Action<> onPlayCompleted;
    Ref<Animator> currentAnimator;

    void OnAnimEventPlayComplete();

    LUM_TYPE(EscapeQuelmontSceneCharacter)
};

/// The panel on which the crashed rider dusts off before the ride starts again.
class EscapeQuelmontCharacterRecoveryMessage : public EscapeQuelmontMessage {
public:
    Action<> onAnimateOutCompleted;
    Ref<Template> MrTorvinCharacterTemplate;
    Ref<Template> AgentVelloCharacterTemplate;
    Ref<Image> backgroundImage;
    Ref<RectTransform> containerTransform;
    Ref<SceneObject> characterContainerTransform;
    bool isAnimatedOut = false;

    void SetCharacter(CharacterType characterType);
    void AnimateIn();
    void AnimateOut();

private:
    void OnCreate() override;

    Vector2 containerOriginPosition;

    LUM_TYPE(EscapeQuelmontCharacterRecoveryMessage)
};

/// The screen-wide catcher after a crash: a tap, or after a second a key, hurries it on.
class EcapeQuelmontDeathRestartMessage : public EscapeQuelmontMessage, public ClickHandler {
public:
    Action<> onClosed;
    Ref<SceneObject> touchInteractionMessageObject;
    Ref<SceneObject> keyboardInteractionMessageObject;
    Ref<SceneObject> messageObject;
    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> contentTransform;
    float passedTime = 0;
    bool isInteractionEnabled = true;

    void SetShowTouchInteractionMessage();
    void SetShowKeyboardMessage();
    void AnimateIn(float startDelay);
    void StartPulse();
    void SetContentVisible(bool value);

private:
    void OnFrame() override;
    void OnPointerClick(const PointerEvent& pointer) override;
    void Close();

    LUM_TYPE(EcapeQuelmontDeathRestartMessage)
};

/// A bouncing marker over the track that points out a laser or a Vorpuff.
class GameHelpMessage : public Behaviour, public IPauseable, public ISceneResettable {
public:
    std::string id;
    Ref<SceneObject> contentTransform;
    Ref<SceneObject> followTarget;
    Vector3 followOffset;
    float bounceSpeed = 0.4f;

    void SetVisible(bool value);
    void InitialiseReset() override {}
    void ResetToStart() override;
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnFrame() override;
    void Follow();

    std::shared_ptr<SequenceMotion> bounceMotion;
    Vector3 originPosition;

    LUM_TYPE(GameHelpMessage)
};

}
