#pragma once

#include "minigames/dragon/hidden_objects/game_data.h"
#include "minigames/framework/messages/result_messages.h"

namespace Dudu {
class AudioPlayer;
}

namespace Engine {
class Animator;
class CanvasGroup;
class Text;
}

namespace Camouflage {

/// What the three messages that frame the search share: they come in, show for a while (a press
/// cuts that short) and leave. Their animators take the triggers "Open", "Close" and
/// "Interrupted".
class CamouflageTimedMessage : public Behaviour, public PressHandler {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> containerTransform;
    Ref<Animator> animator;
    bool isInteractionEnabled = true;
    float showTime = 3;
    /// After its time is up, the wait before it leaves.
    float animateOutDelay = 1;
    float timeShown = 0;
    bool isShowing = false;
    Vector3 originPosition;

    virtual void AnimateIn(float startDelay) {}
    virtual void AnimateOut(float startDelay) {}
    void OnPointerDown(const PointerEvent& pointer) override;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void Trigger(const std::string& name);
    /// "Open" once the slide of `slideSeconds` after `startDelay` is 30% done.
    void OpenPartWay(float startDelay, float slideSeconds);
    /// From its first place, tilted and five times its size, to where it stands, upright.
    void LandSpinning(float startDelay);
    /// It no longer takes presses nor catches the pointer.
    void StopTakingInput();

    LUM_TYPE(CamouflageTimedMessage)
};

/// "Find 12 Hidden Items", as the search begins.
class CamouflageItemsToFindMessage : public CamouflageTimedMessage {
public:
    Ref<Text> infoTextField;
    /// Once it has left.
    Action<> onClosed;
    /// As it begins to leave: the HUD opens then.
    Action<> OnAnimateOutStart;

    void SetCurrentValue(int value);
    void AnimateIn(float startDelay) override;
    void AnimateOut(float startDelay) override;

protected:
    /// It starts with the count of the game being played.
    void OnCreate() override;

    LUM_TYPE(CamouflageItemsToFindMessage)
};

/// Now the dragon: it rises from below the screen and sinks back.
class CamouflageStartFindDragonMessage : public CamouflageTimedMessage {
public:
    CamouflageStartFindDragonMessage() { showTime = 2; }

    void AnimateIn(float startDelay) override;
    void AnimateOut(float startDelay) override;

protected:
    void OnCreate() override;

    LUM_TYPE(CamouflageStartFindDragonMessage)
};

/// The dragon is found: it lands spinning, and fades away.
class CamouflageDragonFoundMessage : public CamouflageTimedMessage {
public:
    Action<> onAnimateOutComplete;

    void AnimateIn(float startDelay) override;
    void AnimateOut(float startDelay) override;

    LUM_TYPE(CamouflageDragonFoundMessage)
};

/// A short note in the scene, such as "Already opened", that fades after a few seconds or when
/// pressed.
class CamouflageMessage : public Behaviour, public PressHandler {
public:
    Ref<Text> labelTextField;
    Ref<CanvasGroup> canvasGroup;
    bool isInteractionEnabled = true;

    void SetLabelText(const std::string& value);
    void AnimateIn(float startDelay);
    void AnimateOut(float startDelay);
    void OnPointerDown(const PointerEvent& pointer) override;

    LUM_TYPE(CamouflageMessage)
};

/// Where the scene's notes show, one at a time.
class CamouflageMessageContainer : public Behaviour {
public:
    Ref<Template> MessageTemplate;

    /// Takes the place of the note showing, if any.
    Ref<CamouflageMessage> AddMessage(const std::string& value, float startDelay);

private:
    Ref<CamouflageMessage> m_Current;

    LUM_TYPE(CamouflageMessageContainer)
};

/// The game's own panel of a finished search: the time taken and the medal, with the dragon
/// flying in. The hub's leaderboard takes its place in play.
class CamouflageResultMessage : public Dudu::ResultMessage {
public:
    Ref<Text> timeTakenTextField;
    Ref<Text> medalsNumTextField;
    /// Beside the medal's name: the medal, or a thumbs-up when none was won.
    Ref<Image> medalImage;
    Ref<Animator> dragonAnimator;
    Ref<Dudu::AudioPlayer> audioPlayer;

    void SetResult(const CamouflageSessionData& session);
    void AnimateIn() override;
    void AnimateOut(Action<> onComplete = {}) override;
    void OnAnimationComplete() {}

private:
    void OnCreate() override;
    void PlaySound(const std::string& name);

    LUM_TYPE(CamouflageResultMessage)
};

/// The sounds of a scroll that unrolls and rolls up again, called by its animation.
class CamouflageScroll : public Behaviour {
public:
    Ref<Dudu::AudioPlayer> audioPlayer;

    void OnScrollOpen();
    void OnScrollClose();

private:
    void OnCreate() override;

    LUM_TYPE(CamouflageScroll)
};

}
