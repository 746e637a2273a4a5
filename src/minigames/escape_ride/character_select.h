/*
 * Declares the three parts of the rider selection: an option's highlight, a rider's figure and the
 * menu that holds a pair of each. The menu reports to its owner through actions and drives the
 * highlights and figures by direct calls, while animation events drive the figures' eyes and
 * idles.
 */
#pragma once

#include "minigames/escape_ride/game_data.h"
#include "minigames/framework/effects/eye_blinker.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class Animator;
class CanvasGroup;
class Image;
}

namespace Dudu {
class MotionManager;
}

namespace Dudu::Gorvane::EscapeQuelmont {

/// A rider's option on the selection, whose background glows while it is chosen.
class EscapeQuelmontCharacterSelectionHighlight : public Behaviour, public IPauseable {
public:
    // Without an image `SetSelected` does nothing.
    Ref<Image> backgroundImage;
    Color selectionColor{1, 0.79f, 0.2f, 1};
    Color defaultColor = Color::White;

    void SetSelected(bool selected);
    void Pause() override;
    void Resume() override;

    LUM_TYPE(EscapeQuelmontCharacterSelectionHighlight)
};

/// A rider's figure on the selection: it idles, blinks and cheers when chosen.
class EscapeQuelmontSelectionScreenCharacter : public EyeBlinker {
public:
    // Trigger names as the animator knows them; a change here needs the same change in the
    // animator.
    struct AnimatorTriggerName {
        static constexpr char IDLE[] = "Idle";
        static constexpr char REACTION[] = "Reaction";
    };

    Ref<Animator> currentAnimator;
    Ref<SceneObject> leftEyeObject;
    Ref<SceneObject> rightEyeObject;
    // Active while the eyes are shut.
    Ref<SceneObject> blinkEyeObject;
    // Whether the end of an idle loop starts another idle; `PlayReaction` turns it off and
    // `PlayIdle` turns it on.
    bool isIdle = true;

    EscapeQuelmontSelectionScreenCharacter();
    /// Shut or open the eyes, leaving the blinking's timing alone.
    void CloseEyes() { ShowOpen(false); }
    void OpenEyes() { ShowOpen(true); }
    void PlayIdle();
    void PlayReaction();
    void OnAnimEventEyesClosed();
    void OnAnimEventEyesOpen();
    void OnAnimEventIdleLoopComplete();
    void OnAnimEventReactionPlayComplete();

private:
    void ShowEyes(bool open) override;
    // Sets the open flag and the picture together, for `CloseEyes` and `OpenEyes`.
    void ShowOpen(bool open);

    LUM_TYPE(EscapeQuelmontSelectionScreenCharacter)
};

/// The choice of rider before a ride: two riders by arrows, taps or buttons, then start or back.
class EscapeQuelmontCharacterSelectMenu : public Behaviour, public IPauseable {
public:
    Action<> onBack;
    Action<> onNext;
    // Called when the way out has finished, just before the menu's object is destroyed.
    Action<> onClosed;
    Ref<EscapeQuelmontCharacterSelectionHighlight> agentVelloSelectionHighlight;
    Ref<EscapeQuelmontCharacterSelectionHighlight> mrTorvinSelectionHighlight;
    Ref<Image> backgroundImage;
    Ref<RectTransform> panelTransform;
    // Held at zero alpha from `AnimateIn` until its start delay has passed.
    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> startButtonObject;
    Ref<EscapeQuelmontSelectionScreenCharacter> agentVelloCharacter;
    Ref<EscapeQuelmontSelectionScreenCharacter> mrTorvinCharacter;
    // NONE until the saved or random preference is applied in `OnStart`, so that first call isn't
    // taken for a repeat.
    CharacterType selectedCharacter = CharacterType::NONE;
    // Gates keys, taps and buttons alike. Start and back clear it before they call their action.
    bool isInteractionEnabled = true;
    bool isAnimatingOut = false;

    void SetSelectedCharacter(CharacterType type);
    void OnEventAgentVelloPess();
    void OnEventMrTorvinePess();
    void OnEventStartPress();
    void OnEventBackPress();
    void PlaySelectedCharacterReactionAnimation();
    void AnimateIn(float startDelay);
    void AnimateOut(float startDelay);
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void Choose(CharacterType type);
    Ref<MotionManager> Motions();
    float ScreenHeight() const;

    // The panel's resting place, taken in `OnCreate` before any motion moves it. Reading it later
    // could catch the panel halfway through a motion.
    Vector3 panelOriginPosition;

    LUM_TYPE(EscapeQuelmontCharacterSelectMenu)
};

}
