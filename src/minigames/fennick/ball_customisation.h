#pragma once

#include "minigames/fennick/game_data.h"
#include "minigames/framework/menus/buttons.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class Canvas;
class CanvasGroup;
class GridLayout;
class Image;
}

namespace Dudu {
class MotionManager;
}

namespace Fennick {

class Character;

/// The spinning "new" mark of an option that was never worn, and of its tab.
class SuperColliderBallCustomisationNewMessage : public Behaviour, public Dudu::IPauseable {
public:
    Ref<SceneObject> backgroundTransform;
    /// Degrees, and degrees per second.
    float spinPosition = 0;
    float spinSpeed = 90;

    void SetVisible(bool value) { GetObject()->SetActive(value); }
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

protected:
    void OnFrame() override;

    LUM_TYPE(SuperColliderBallCustomisationNewMessage)
};

/// The pulsing, spinning ring around the ball being dressed.
class SuperColliderBallCustomisationSelection : public Behaviour, public Dudu::IPauseable {
public:
    float scalePosition = 0;
    float scaleSpeed = 3;
    float scaleMin = 0.95f;
    float scaleMax = 1.05f;
    float spinPosition = 0;
    float spinSpeed = 30;
    Ref<SceneObject> containerTransform;
    Ref<SceneObject> currentTransform;

    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

protected:
    void OnCreate() override;
    void OnFrame() override;

    LUM_TYPE(SuperColliderBallCustomisationSelection)
};

/// The "pick me" bubble over the blue ball, until the player first taps it.
class SuperColliderBallCustomisationCharacterMessage : public Behaviour, public Dudu::IPauseable {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> containerTransform;
    /// The pulse's phase, in radians.
    float position = 0;
    float pulseSpeed = 4;
    float scaleMin = 0.95f;
    float scaleMax = 1.1f;
    bool isBouncing = false;
    bool isVisible = false;
    Ref<SceneObject> currentTransform;

    void SetVisible(bool value);
    void AnimateIn(float startDelay);
    void AnimateOut(float startDelay);
    void Pause() override;
    void Resume() override;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    Ref<Dudu::MotionManager> Motions();
    /// What shows and hides: `currentTransform`, or this object.
    Ref<SceneObject> Bubble() const;

    LUM_TYPE(SuperColliderBallCustomisationCharacterMessage)
};

/// One of the two balls in the menu, shown as it is dressed.
class SuperColliderBallCustomisationCharacterPreview : public Behaviour, public Dudu::IPauseable {
public:
    CharacterBallType ballType = CharacterBallType::RED;
    Ref<Character> ballCharacter;
    Ref<SceneObject> characterContainerTransform;
    Ref<SceneObject> selectionObject;
    Ref<SuperColliderBallCustomisationCharacterMessage> pickMeMessage;
    Ref<Image> overlayImage;

    void SetSelected(bool value, bool isAnimated);
    void PlayBounceCharacter();
    void Pause() override;
    void Resume() override;

protected:
    void OnCreate() override;

private:
    Ref<Dudu::MotionManager> Motions();

    LUM_TYPE(SuperColliderBallCustomisationCharacterPreview)
};

/// A feature tab: eyes, mouth or other.
class SuperColliderBallCustomisationMenuButton : public Dudu::DefaultButton {
public:
    CharacterFeatureType featureType = CharacterFeatureType::NONE;
    Ref<SceneObject> shadowObject;
    Ref<Canvas> currentCanvas;
    Ref<Image> overlayImage;
    Ref<SuperColliderBallCustomisationNewMessage> newMessage;
    Ref<RectTransform> containerTransform;
    Ref<RectTransform> contentTransform;
    bool isSelected = false;

    void SetSelected(bool value);
    void SetNewMessageVisible(bool value);

protected:
    void OnCreate() override;

private:
    void ApplyLook(bool selected);

    LUM_TYPE(SuperColliderBallCustomisationMenuButton)
};

/// One option in the grid: worn, owned or locked.
class SuperColliderBallCustomisationOptionButton : public Dudu::DefaultButton,
                                                   public Dudu::IPauseable {
public:
    CharacterFeatureType featureType = CharacterFeatureType::NONE;
    std::string id;
    Ref<SceneObject> lockedObject;
    Ref<SceneObject> availableObject;
    Ref<SceneObject> selectedObject;
    Ref<SceneObject> containerTransform;
    Ref<CanvasGroup> canvasGroup;
    /// Each gets a copy of the option's graphic.
    std::vector<Ref<SceneObject>> contentTransforms;
    Ref<SuperColliderBallCustomisationNewMessage> newMessage;
    bool isSelected = false;

    void SetContent(CharacterFeatureType type, const std::string& optionId);
    void SetIsAvailable();
    void SetIsSelected();
    void SetIsLocked();
    void ShowNewMessage();
    void HideNewMessage();
    void AnimateIn(float startDelay);
    void SetToFront() { GetObject()->SetAsLastSibling(); }
    void Pause() override;
    void Resume() override;

protected:
    void OnCreate() override;

private:
    Ref<Dudu::MotionManager> Motions();
    void ShowLooks(bool locked, bool available, bool selected);

    LUM_TYPE(SuperColliderBallCustomisationOptionButton)
};

/// Dresses the two balls in the options the player has won. Opened from the level menu; every
/// choice is saved at once, and the next opening starts on the ball and tab of the last.
class SuperColliderBallCustomisationMenu : public Behaviour, public Dudu::IPauseable {
public:
    Action<> onAnimateInStarted;
    Action<> onAnimateOutStarted;
    Action<> onClosed;
    Ref<Template> OptionTemplate;
    Ref<SuperColliderBallCustomisationCharacterPreview> redBallCharacterPreview;
    Ref<SuperColliderBallCustomisationCharacterPreview> blueBallCharacterPreview;
    Ref<Dudu::DefaultButton> doneButton;
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> backgroundImage;
    Ref<RectTransform> panelTransform;
    Ref<GridLayout> gridLayoutGroup;
    Ref<RectTransform> optionContentsTransform;
    std::vector<Ref<SuperColliderBallCustomisationMenuButton>> menuItems;
    std::vector<Ref<SuperColliderBallCustomisationOptionButton>> optionItems;
    Ref<SuperColliderBallCustomisationMenuButton> selectedFeatureItem;
    Ref<SuperColliderBallCustomisationOptionButton> selectedCustomisationOptionItem;
    Ref<SuperColliderBallCustomisationCharacterPreview> selectedCharacterPreview;
    Vector2 panelOriginPosition;

    void AnimateIn(float startDelay, Action<> onComplete);
    void AnimateOut(float startDelay, Action<> onComplete);
    /// Every renderer under the menu, since the balls are not drawn by the canvas.
    void SetVisible(bool value);
    void RefreshCustomisationOptions();
    void AnimateInCustomisationOptions(float startDelay);
    void SetSelectedCharacter(CharacterBallType ballType);
    void UnSelectCharacter();
    void SetSelectedFeature(CharacterFeatureType featureType);
    void UnselectFeature();
    /// Dresses the selected ball, counts a use and saves.
    void SetCharacterFeature(CharacterFeatureType featureType, const std::string& id);

    void OnEventEyesOptionPress() { SetSelectedFeature(CharacterFeatureType::EYES); }
    void OnEventMouthsOptionPress() { SetSelectedFeature(CharacterFeatureType::MOUTH); }
    void OnEventOtherOptionPress() { SetSelectedFeature(CharacterFeatureType::OTHER); }
    void OnEventRedCharacterPress() { SetSelectedCharacter(CharacterBallType::RED); }
    void OnEventBlueCharacterPress();
    void OnEventClosePress() { AnimateOut(0, {}); }

    void Pause() override;
    void Resume() override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Ref<Dudu::MotionManager> Motions();
    const SuperColliderDataAsset& GameData() const;
    Ref<SuperColliderBallCustomisationCharacterPreview> PreviewOf(CharacterBallType type) const;
    /// Whether the player owns an option of that feature that was never worn.
    bool HasNewOption(const SuperColliderPlayerData& player, CharacterFeatureType type) const;
    void ShowPickMeMessage();
    Routine HideOptionsAtFrameEnd();
    void PopInOptions();

    LUM_TYPE(SuperColliderBallCustomisationMenu)
};

}
