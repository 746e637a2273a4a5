#pragma once

#include "engine/ui/pointer/pointer_event.h"
#include "minigames/dragon/race/game_data.h"
#include "minigames/framework/menus/menu_panel.h"

namespace Dudu {
class DefaultButton;
}

namespace DragonRacing {

/// The bouncing arrow and glow over the chosen dragon.
class DragonRacingCharacterSelection : public Behaviour {
public:
    float position = 0;
    float pulseSpeed = 10;
    float alphaMin = 0.5f;
    float alphaOffset = 0.2f;
    float arrowMoveDistance = 20;
    Ref<SceneObject> arrowTransform;
    Ref<Graphic> overlayImage;

private:
    void OnCreate() override;
    void OnFrame() override;

    Vector3 m_ArrowOrigin;

    LUM_TYPE(DragonRacingCharacterSelection)
};

/// One dragon of the choice.
class DragonRacingCharacterSelectButton : public Behaviour, public PressHandler {
public:
    Event<Ref<DragonRacingCharacterSelectButton>> onPressedDown;
    Ref<Template> SelectionTemplate;
    DragonCharacterType characterType = DragonCharacterType::SELVANE;
    Ref<SceneObject> containerTransform;
    bool isSelected = false;
    bool isInteractionEnabled = true;
    Ref<SceneObject> selectionObject;

    void SetData(DragonCharacterType type);
    void SetSelected(bool value);

private:
    void OnPointerDown(const PointerEvent& pointer) override;

    LUM_TYPE(DragonRacingCharacterSelectButton)
};

/// A dragon's attribute as lit segments.
class DragonRacingCharacterAttributeBar : public Behaviour {
public:
    Ref<SceneObject> containerTransform;
    std::vector<Ref<SceneObject>> valueObjects;

    void SetCurrentValue(float value);

    LUM_TYPE(DragonRacingCharacterAttributeBar)
};

/// The chosen dragon's name, large picture and four bars.
class DragonRacingCharacterInfo : public Behaviour {
public:
    Ref<Text> characterNameTextField;
    Ref<SceneObject> previewContentTransform;
    Ref<DragonRacingCharacterAttributeBar> speedAttributeBar;
    Ref<DragonRacingCharacterAttributeBar> accelerationAttributeBar;
    Ref<DragonRacingCharacterAttributeBar> recoveryAttributeBar;
    Ref<DragonRacingCharacterAttributeBar> strengthAttributeBar;

    void SetData(const DragonRacingCharacterData& data);

    LUM_TYPE(DragonRacingCharacterInfo)
};

/// Passes presses on a background on.
class DragonRacingBackgroundClicker : public Behaviour, public PressHandler {
public:
    Event<> onPressDown;
    Event<> onPressUp;
    bool isInteractionEnabled = true;

private:
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;

    LUM_TYPE(DragonRacingBackgroundClicker)
};

/// The choice of dragon before a race: a grid of two columns and the chosen one's attributes.
/// Where it has no way back, as before the first race, Quit stands in the place of Back.
class DragonRacingCharacterSelectMenu : public Dudu::MenuPanel {
public:
    Action<> onBack;
    Action<> onNext;
    Ref<Template> ButtonTemplate;
    Ref<DragonRacingCharacterInfo> characterInfo;
    Ref<SceneObject> menuContainerTransform;
    Ref<Dudu::DefaultButton> backButton;
    Ref<Dudu::DefaultButton> quitButton;
    float itemSize = 180;
    float itemPadding = 20;
    bool isBackEnabled = false;
    Ref<DragonRacingCharacterSelectButton> selectedOption;

    void AnimateIn(float startDelay);
    void AnimateOut(float startDelay, Action<> onComplete);
    void OnEventNextPress();
    void OnEventBackPress();
    /// Asks whether to leave the game.
    void OnEventQuitPress();
    void SetBackInteractionEnabled(bool value);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnButtonPressed(Ref<DragonRacingCharacterSelectButton> button);
    void ShowCharacter(DragonCharacterType type);

    float m_BackgroundAlpha = 1;

    LUM_TYPE(DragonRacingCharacterSelectMenu)
};

}
