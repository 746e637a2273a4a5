#pragma once

#include "engine/ui/pointer/pointer_event.h"
#include "minigames/carpet_ride/game_data.h"
#include "minigames/carpet_ride/session_data.h"
#include "minigames/framework/motion/motion.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class Animator;
class CanvasGroup;
class Graphic;
class Image;
class Text;
}

namespace Dudu::Paths {
class BezierSpline;
}

namespace Tellmoor::MagicCarpetRide {

/// The hurry, almost-done and out-of-time messages, of which at most one shows at a time. They
/// squash in from the left and slide off to the right; their wording is in their templates.
class MagicCarpetRideGameMessage : public Behaviour {
public:
    Action<> onAnimateOutCompleted;
    Ref<CanvasGroup> canvasGroup;
    Ref<CanvasGroup> contentCanvasGroup;
    Ref<RectTransform> contentTransform;
    /// The ride it reports on; set by whoever makes it.
    const MagicCarpetRideSessionData* sessionData = nullptr;

    virtual void AnimateIn(float startDelay, Action<> onComplete = {});
    /// Destroys the message at the end.
    virtual void AnimateOut(float startDelay, Action<> onComplete = {});

protected:
    void OnCreate() override;
    /// Every particle effect below, hidden ones too.
    void SetParticlesEmitting(bool emitting, bool clear);
    virtual void OnAnimateInStarted() {}
    virtual void AddToAnimateIn(std::vector<Dudu::MotionPtr>& motions) {}
    virtual void AddToAnimateOut(std::vector<Dudu::MotionPtr>& motions) {}

    Vector2 m_ContentOrigin;

    LUM_TYPE(MagicCarpetRideGameMessage)
};

/// Hurry! The seconds left, kept up to date while it shows.
class MagicCarpetRideHurryTimeMessage : public MagicCarpetRideGameMessage, public Dudu::IPauseable {
public:
    Ref<Text> timeTextField;
    int currentTime = -1;

    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }
    void AnimateOut(float startDelay, Action<> onComplete = {}) override;

private:
    void OnCreate() override;
    void OnStart() override { OnFrame(); }
    void OnFrame() override;
    void OnAnimateInStarted() override { SetParticlesEmitting(true, false); }

    LUM_TYPE(MagicCarpetRideHurryTimeMessage)
};

/// Five gems to go, and it counts them down.
class MagicCarpetRideLevelAlmostDoneMessage : public MagicCarpetRideGameMessage {
public:
    Ref<Text> valueTextField;

    /// The rider took a gem.
    void OnGemCollected();
    void AnimateIn(float startDelay, Action<> onComplete = {}) override;

private:
    void OnStart() override { OnGemCollected(); }
    void OnAnimateInStarted() override { SetParticlesEmitting(true, false); }
    void AddToAnimateOut(std::vector<Dudu::MotionPtr>& motions) override;

    LUM_TYPE(MagicCarpetRideLevelAlmostDoneMessage)
};

/// Time's up, with a ringing clock.
class MagicCarpetRideOutOfTimeMessage : public MagicCarpetRideGameMessage, public Dudu::IPauseable {
public:
    Ref<Image> backgroundImage;
    Ref<SceneObject> titleObject;
    Ref<Animator> clockAnimator;

    void AnimateIn(float startDelay, Action<> onComplete = {}) override;
    void Pause() override;
    void Resume() override;

private:
    void AddToAnimateIn(std::vector<Dudu::MotionPtr>& motions) override;
    void AddToAnimateOut(std::vector<Dudu::MotionPtr>& motions) override;

    LUM_TYPE(MagicCarpetRideOutOfTimeMessage)
};

/// A long streak of gems, with its bonus; the gem bounces at each gem taken while it shows.
class MagicCarpetRideGemStreakMessage : public Behaviour {
public:
    Action<> onAnimateOutCompleted;
    Ref<CanvasGroup> canvasGroup;
    Ref<CanvasGroup> scoreBonusCanvasGroup;
    Ref<Text> valueTextField;
    Ref<Text> scoreBonusTextField;
    Ref<RectTransform> containerTransform;
    Ref<SceneObject> gemContentsTransform;
    Ref<Graphic> gemOverlayShape;
    bool isAnimatedOut = false;
    const MagicCarpetRideSessionData* sessionData = nullptr;

    void SetScoreBonusValue(int value);
    /// The rider took a gem.
    void OnGemCollected();
    void AnimateIn(float startDelay, Action<> onComplete = {});
    /// Only the first call does anything.
    void AnimateOut(float startDelay, Action<> onComplete = {});

private:
    void OnCreate() override;
    void OnStart() override;
    void ShowStreak();
    void SetParticlesEmitting(bool emitting, bool clear);

    Vector2 m_ContainerOrigin;

    LUM_TYPE(MagicCarpetRideGemStreakMessage)
};

/// One counted row of the room-complete message.
class MagicCarpetRideRoomScoreMessage : public Behaviour {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<Text> valueTextField;
    std::string scorePrefix;
    int currentValue = 0;

    void SetVisible(bool value);
    void SetCurrentValue(int value);
    void AnimateValueTo(int from, int to, float startDelay, float duration,
                        Action<> onComplete = {});
    /// The count running jumps to its end.
    void ValueToSetCompleted();

protected:
    virtual std::string Format(float value) const;

    Dudu::MotionPtr m_ValueMotion;

    LUM_TYPE(MagicCarpetRideRoomScoreMessage)
};

/// The no-crash bonus row, which pops in with a flash.
class MagicCarpetRideNoCrashBonusMessage : public MagicCarpetRideRoomScoreMessage {
public:
    Ref<CanvasGroup> overlayCanvasGroup;

    void SetRowVisible(bool value);
    void AnimateIn(float startDelay, Action<> onStarted = {});

protected:
    std::string Format(float value) const override;

private:
    void OnCreate() override;

    LUM_TYPE(MagicCarpetRideNoCrashBonusMessage)
};

/// The end of a room: the no-crash bonus, the time bonus and the total count up in turn. A tap
/// during the total's count finishes it. It stays, hidden, until its container is emptied.
class MagicCarpetRideRoomCompleteMessage : public Behaviour, public ClickHandler {
public:
    Action<> onAnimateInCompleted;
    Action<> onAnimateOutCompleted;
    Ref<RectTransform> messageTransform;
    Ref<CanvasGroup> messageCanvasGroup;
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> backgroundImage;
    Ref<RectTransform> scoreContainerTransform;
    Ref<CanvasGroup> scoreContainerCanvasGroup;
    Ref<MagicCarpetRideRoomScoreMessage> timeBonusScoreMessage;
    Ref<MagicCarpetRideRoomScoreMessage> totalScoreMessage;
    Ref<MagicCarpetRideNoCrashBonusMessage> perfectRunBonusScoreMessage;
    bool isInteractionEnabled = true;

    void SetScoreContainerVisible(bool value);
    void AnimateIn(float startDelay, Action<> onStarted = {}, Action<> onComplete = {});
    void AnimateOut(float startDelay, Action<> onComplete = {});
    void OffsetScoreContainerPosition(Vector2 offset, float startDelay, float duration);
    /// The whole show of a room's end, as the HUD plays it, ending in `onAnimateOutCompleted`.
    void Play(int timeBonusScore, int perfectRunBonusScore, int totalScore, float startDelay);
    /// A count's length: a second for each thousand points, at most two.
    static float CountDuration(int points);

private:
    void OnCreate() override;
    void OnPointerClick(const PointerEvent& pointer) override;
    void CountTimeBonus(int timeBonusScore, int totalScore);

    Vector2 m_ScoreContainerOrigin;
    Vector2 m_MessageOrigin;
    bool m_IsCountingTotal = false;

    LUM_TYPE(MagicCarpetRideRoomCompleteMessage)
};

/// A panel on the way through the cave's rooms: the rider's portrait over a line of words. It
/// rises in and sinks out; a tap on it does nothing.
class MagicCarpetRideRoomProgressInfoMessage : public Behaviour, public ClickHandler {
public:
    struct CharacterPortraitTemplateItem {
        CharacterType type = CharacterType::NONE;
        Ref<Template> Template;

        LUM_RECORD(CharacterPortraitTemplateItem)
    };

    Action<> onAnimateInComplete;
    Action<> onAnimateOutComplete;
    std::vector<CharacterPortraitTemplateItem> CharacterPortraitTemplates;
    std::vector<Ref<Dudu::Paths::BezierSpline>> pathSplines;
    Ref<SceneObject> characterPortraitTransform;
    Ref<RectTransform> messageTransform;
    Ref<CanvasGroup> messsageCanvasGroup;
    Ref<Image> backgroundImage;
    Ref<Text> infoTextField;
    bool isInteractionEnabled = true;

    /// The portrait of that rider in place of any other; throws for a rider it has none of.
    void SetCharacter(CharacterType type);
    void SetInfoText(const std::string& text);
    /// The way through a level of `rooms` rooms, with the rooms before `current` done: their
    /// markers completed and the dots up to the current room's filled. Markers beyond the level's
    /// rooms, and the dots that lead to them, are hidden.
    void ShowRooms(int current, int rooms);
    void AnimateIn(float startDelay, Action<> onComplete = {});
    /// Destroys the message at the end.
    void AnimateOut(float startDelay, Action<> onComplete = {});

private:
    void OnCreate() override;
    void OnPointerClick(const PointerEvent&) override {}

    Vector2 m_MessageOrigin;

    LUM_TYPE(MagicCarpetRideRoomProgressInfoMessage)
};

}
