#pragma once

#include "minigames/carpet_ride/game_data.h"
#include "minigames/framework/effects/eye_blinker.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class Animator;
class CanvasGroup;
class Graphic;
class Image;
class SortingGroup;
}

namespace Tellmoor::MagicCarpetRide {

/// A rider standing on the selection screen: idles, blinks, reacts when chosen, jumps on the rug
/// and waves.
class MagicCarpetRideSelectionScreenCharacter : public Dudu::EyeBlinker {
public:
    Action<> onLandedOnCarpet;
    Action<> onSelectReactionComplete;
    Ref<Animator> currentAnimator;
    Ref<SceneObject> blinkEyeObject;
    /// What draws this rider; lowered behind for the one that stays.
    Ref<SortingGroup> sortingGroup;
    /// Where the rug comes to pick this rider up.
    Ref<SceneObject> rugLocationTransform;
    bool isIdle = true;
    bool canPlayRandomIdle = true;
    float lastIdleTime = 0;

    MagicCarpetRideSelectionScreenCharacter();
    void PlayIdle();
    void PlayWave();
    void PlaySelectedReaction();
    void PlayJumpOnCarpet();
    void OnAnimEventEyesClosed();
    void OnAnimEventEyesOpen();
    void OnAnimEventIdleLoopComplete();
    void OnAnimEventCharacterLandedOnCarpet() { onLandedOnCarpet(); }
    void OnAnimEventReactionPlayComplete() { onSelectReactionComplete(); }

private:
    void ShowEyes(bool open) override;
    void OnFrame() override;

    LUM_TYPE(MagicCarpetRideSelectionScreenCharacter)
};

/// The flying rug that carries the chosen rider away.
class MagicCarpetRideSelectionScreenCharacterRug : public Behaviour {
public:
    Action<> onAnimateInComplete;
    Action<> onAnimateOutComplete;
    Ref<Animator> currentAnimator;

    void SetVisible(bool value);
    void PlayTransitionIn();
    void PlayTransitionOut();
    void PlayCharacterLanding();
    void OnAnimEventTransitionInComplete() { onAnimateInComplete(); }
    void OnAnimEventTransitionOutComplete() { onAnimateOutComplete(); }

    LUM_TYPE(MagicCarpetRideSelectionScreenCharacterRug)
};

/// The glow behind a rider, which pulses while the rider is chosen.
class MagicCarpetRideCharacterSelectionHighlight : public Behaviour, public Dudu::IPauseable {
public:
    Ref<Graphic> backgroundImage;
    Color selectionColor = Color::Yellow;
    Color defaultColor = Color::White.WithAlpha(0.3f);

    void SetSelected(bool value);
    void Pause() override;
    void Resume() override;

    LUM_TYPE(MagicCarpetRideCharacterSelectionHighlight)
};

/// Shows the rider of the ride on a result panel, and brings it in.
class MagicCarpetResultCharacterContainer : public Behaviour, public Dudu::IPauseable {
public:
    Ref<SceneObject> maelisCharacterObject;
    Ref<SceneObject> perrinCharacterObject;
    Ref<RectTransform> contentTransform;

    void SetCharacter(CharacterType type);
    void AnimateIn(float startDelay);
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;

    Vector2 m_ContentOrigin;

    LUM_TYPE(MagicCarpetResultCharacterContainer)
};

/// The choice of rider before a ride: the two stand side by side, the chosen one glows, and on
/// start it hops onto a flying rug while the other waves. The choice is saved at once.
class MagicCarpetCharacterSelectMenu : public Behaviour, public Dudu::IPauseable {
public:
    Action<> onBack;
    Action<> onNext;
    Action<> onClosed;
    Ref<MagicCarpetRideCharacterSelectionHighlight> perrinSelectionHighlight;
    Ref<MagicCarpetRideCharacterSelectionHighlight> maelisSelectionHighlight;
    Ref<Image> backgroundImage;
    Ref<RectTransform> panelTransform;
    Ref<CanvasGroup> canvasGroup;
    Ref<MagicCarpetRideSelectionScreenCharacter> perrinCharacter;
    Ref<MagicCarpetRideSelectionScreenCharacter> maelisCharacter;
    Ref<MagicCarpetRideSelectionScreenCharacterRug> rug;
    CharacterType selectedCharacterType = CharacterType::NONE;
    bool isInteractionEnabled = true;

    void SetSelectedCharacter(CharacterType type);
    void OnEventStartPress();
    void OnEventBackPress();
    void OnEventPerrinPess() { Choose(CharacterType::PERRIN); }
    void OnEventMaelisPress() { Choose(CharacterType::MAELIS); }
    void AnimateIn(float startDelay);
    /// Destroys the menu at the end.
    void AnimateOut(float startDelay);
    void PlaySelectedCharacterReactionAnimation(Action<> onComplete);
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void Choose(CharacterType type);
    void PlaySound(std::string_view name, float volume);
    void BoardRug(Action<> onComplete);

    Vector3 m_PanelOrigin;
    bool m_ReactionDone = false;

    LUM_TYPE(MagicCarpetCharacterSelectMenu)
};

}
