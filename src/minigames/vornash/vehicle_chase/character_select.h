#pragma once

#include "minigames/framework/pauseable.h"
#include "minigames/vornash/vehicle_chase/game_data.h"

namespace Engine {
class Animator;
class CanvasGroup;
class Graphic;
}

namespace Dudu {
class MotionManager;
}

namespace Vornash::ZoboRacers {

/// The glow behind a rider's button: it pulses in the selection colour while its rider is chosen.
class ZoboRacersCharacterSelectionHighlight : public Behaviour, public Dudu::IPauseable {
public:
    Ref<Graphic> backgroundImage;
    Color selectionColor;
    Color defaultColor;

    void SetSelected(bool value);
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;

    Ref<Dudu::MotionManager> m_Motions;

    LUM_TYPE(ZoboRacersCharacterSelectionHighlight)
};

/// One rider as the menu shows it, cheering when chosen.
class ZoboRacersSelectionScreenCharacter : public Behaviour, public Dudu::IPauseable {
public:
    /// Where the pointer stands over this rider.
    Ref<SceneObject> pointerTargetTransform;
    Ref<Animator> currentAnimator;

    void PlaySelected();
    void PlayReaction();
    void Pause() override;
    void Resume() override;

    LUM_TYPE(ZoboRacersSelectionScreenCharacter)
};

/// The arrow that bounces over the chosen rider.
class ZoboRacersCharacterPointer : public Behaviour, public Dudu::IPauseable {
public:
    Ref<Animator> currentAnimator;
    Ref<SceneObject> currentTransform;

    void SetPosition(Vector3 position, Quaternion rotation);
    void MoveTo(Vector3 position, Quaternion rotation);
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;

    Ref<Dudu::MotionManager> m_Motions;

    LUM_TYPE(ZoboRacersCharacterPointer)
};

/// The rider choice before a race: Tabbet, Bristlecap or Quenna, by tap or arrow keys. The choice
/// is saved at once and rides in the next race.
class ZoboRacersCharacterSelectMenu : public Behaviour, public Dudu::IPauseable {
public:
    Action<> onBack;
    Action<> onNext;
    Action<> onClosed;
    Ref<ZoboRacersCharacterSelectionHighlight> tabbetSelectionHighlight;
    Ref<ZoboRacersCharacterSelectionHighlight> bristlecapSelectionHighlight;
    Ref<ZoboRacersCharacterSelectionHighlight> quennaSelectionHighlight;
    Ref<Graphic> backgroundImage;
    Ref<SceneObject> panelTransform;
    Ref<CanvasGroup> canvasGroup;
    Ref<ZoboRacersCharacterPointer> characterPointer;
    Ref<ZoboRacersSelectionScreenCharacter> tabbetCharacter;
    Ref<ZoboRacersSelectionScreenCharacter> bristlecapCharacter;
    Ref<ZoboRacersSelectionScreenCharacter> quennaCharacter;
    CharacterType selectedCharacter = CharacterType::NONE;
    /// Cleared for good once the player goes on or back.
    bool isInteractionEnabled = true;

    void AnimateIn(float startDelay);
    void AnimateOut(float startDelay);
    void SetSelectedCharacter(CharacterType characterType, bool isAnimated);
    void SelectPreviousCharacter();
    void SelectNextCharacter();
    void OnEventTabbetPress() { OnEventCharacterPress(CharacterType::TABBET); }
    void OnEventBristlecapPress() { OnEventCharacterPress(CharacterType::BRISTLECAP); }
    void OnEventQuennaPress() { OnEventCharacterPress(CharacterType::QUENNA); }
    void OnEventStartPress();
    void OnEventBackPress();
    void PlaySelectedCharacterReactionAnimation();
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void OnEventCharacterPress(CharacterType characterType);
    void SelectBy(int step);
    /// Saves the choice, sounds it and shows it.
    void Choose(CharacterType characterType);
    Ref<ZoboRacersSelectionScreenCharacter> GetCharacter(CharacterType characterType) const;
    void PlaySound(std::string_view name, float volume, float pitch = 1);

    static constexpr std::array<CharacterType, 3> characterTypes{
        CharacterType::TABBET, CharacterType::BRISTLECAP, CharacterType::QUENNA};
    Vector3 m_PanelOrigin;
    Ref<Dudu::MotionManager> m_Motions;

    LUM_TYPE(ZoboRacersCharacterSelectMenu)
};

}
