#pragma once

#include "engine/ui/pointer/pointer_event.h"
#include "minigames/dragon/hidden_objects/game_data.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class Animator;
class BoxCollider;
}

namespace Dudu {
class Motion;
}

namespace Camouflage {

class HiddenObjectSceneInteractable;
class SceneScrollableView;

/// Whether a ray from the main camera through a screen point meets the collider.
bool HitsCollider(Vector2 screenPoint, const Ref<BoxCollider>& collider);

/// The screen points at which a tap ended this frame: the fingers that lifted, or else the mouse
/// button's release. A click is reported as a touch as well, so the mouse is read only when no
/// finger is down.
std::vector<Vector2> TapsEndedThisFrame();
/// The same for presses that began this frame.
std::vector<Vector2> TapsBegunThisFrame();

/// One object to find, of kind `id`; a tap that is not the end of a drag finds it.
class HiddenObjectSceneObject : public Behaviour, public Dudu::IPauseable {
public:
    Event<> onClicked;
    Event<> onRemoved;
    int id = 0;
    bool isInteractionEnabled = true;
    Ref<BoxCollider> currentCollider;
    Ref<SceneScrollableView> scrollableView;
    bool isAnimatingOut = false;

    bool IsDisabled() const { return m_IsDisabled; }
    /// Left out of this game: the object is hidden.
    void SetDisabled(bool value);
    void SetInteractionEnabled(bool value) { isInteractionEnabled = value; }
    /// Fades away, then is removed from the search and destroyed; `onGone` runs before that.
    void AnimateOut(Action<> onGone = {});
    /// Two pulses of its size, to show where it is.
    void PlayShake();
    void Click();
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

private:
    void OnCreate() override;
    void OnFrame() override;

    bool m_IsDisabled = false;

    LUM_TYPE(HiddenObjectSceneObject)
};

/// A door that swings open or foliage that fades, hiding objects until it is tapped.
class HiddenObjectSceneInteractable : public Behaviour, public Dudu::IPauseable {
public:
    HiddenObjectSceneInteractionType type = HiddenObjectSceneInteractionType::OBJECT_MOVABLE;
    std::vector<Ref<SceneObject>> hiddenItems;
    bool isInteractionEnabled = false;
    float duration = 0.7f;
    /// The open pose of a door.
    Ref<SceneObject> targetTransform;
    float notificationAllowedClickTime = 2;
    Ref<BoxCollider> currentCollider;
    int currentNumClicks = 0;
    bool hasBeenOpened = false;
    float notificationCurrentClickTime = 0;
    Ref<SceneScrollableView> scrollableView;

    void OnClicked();
    void SetInteractionEnabled(bool value) { isInteractionEnabled = value; }
    /// Shows or hides the objects behind it that take part in this game.
    void SetItemsActive(bool value);
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

private:
    void OnEnable() override;
    void OnFrame() override;

    bool m_HasStarted = false;

    LUM_TYPE(HiddenObjectSceneInteractable)
};

/// One place where the dragon's eye can open: it reveals, blinks, and hides again.
class DragonEyeInteractable : public Behaviour, public Dudu::IPauseable {
public:
    Event<> onRevealCompleted;
    Event<> onHideCompleted;
    Event<> onClicked;
    Ref<Animator> currentAnimator;
    Ref<BoxCollider> currentCollider;
    float blinkPassedTime = 0;
    float closedPassedTime = 0;
    float blinkDelayTime = 0;
    float blinkDelayMinTime = 3;
    float blinkDelayMaxTime = 8;
    float closeDelayTime = 0;
    float closeDelayMinTime = 0;
    float closeDelayMaxTime = 0.2f;
    bool isBlinking = false;
    bool isOpen = false;
    bool isReady = false;
    bool isInteractionEnabled = false;

    void PlayEyeShow();
    void PlayEyeHide();
    void SetVisible(bool value) { GetObject()->SetActive(value); }
    void SetInteractionEnabled(bool value) { isInteractionEnabled = value; }
    void OnAnimEventEyeOpenComplete() { isOpen = true; }
    void OnAnimEventEyeCloseComplete() { isOpen = false; }
    void OnAnimEventEyeRevealComplete();
    void OnAnimEventEyeHideComplete();
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    void OnFrame() override;
    void Click();

    LUM_TYPE(DragonEyeInteractable)
};

/// A pupil that glances to and fro along its direction.
class DragonEyePupil : public Behaviour {
public:
    Vector3 moveDirection{1, 0, 0};
    float moveRange = 0.2f;
    float passedTime = 0;
    float waitTime = 1;
    float moveSpeed = 15;
    float minWaitTime = 0.1f;
    float maxWaitTime = 0.2f;
    bool isMoving = false;
    Vector3 targetPosition;
    /// Set in the scene or by the eye's animation.
    bool isActive = false;
    Vector3 originPosition;

private:
    void OnCreate() override;
    void OnFrame() override;

    LUM_TYPE(DragonEyePupil)
};

/// The dragon hiding in the scene: its eye opens at one of its places, and moves on after a
/// while.
class HiddenDragonObject : public Behaviour, public Dudu::IPauseable {
public:
    Action<> onFound;
    std::vector<Ref<DragonEyeInteractable>> selectedEyes;
    Ref<DragonEyeInteractable> currentEye;
    float movePassedTime = 0;
    float moveWaitTime = 0;
    float moveWaitMinTime = 30;
    float moveWaitMaxTime = 45;
    bool isActive = false;
    bool isMovingEnabled = true;
    /// The share of the eyes that take part.
    float difficultyScale = 1;

    /// Hides every eye and shows the ones that take part.
    void Setup(float scale);
    void Startup();
    void Shutdown() { isActive = false; }
    void ShowNextEye();
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

private:
    void OnFrame() override;
    void OnEyeRevealed();
    void OnEyeHidden();
    void OnEyeClicked(Ref<DragonEyeInteractable> eye);

    LUM_TYPE(HiddenDragonObject)
};

/// The root of a hidden-object environment: which objects take part, how many of each kind, and
/// the input of everything in it.
class HiddenObjectSceneContainer : public Behaviour {
public:
    /// An object found, with its kind: the game counts it and the HUD scrolls to it.
    Event<Ref<HiddenObjectSceneObject>> onItemClicked;
    /// An object gone from the search after its fade.
    Event<Ref<HiddenObjectSceneObject>> onItemRemoved;
    std::vector<Ref<HiddenObjectSceneObject>> activeSceneObjects;
    Ref<BoxCollider> boundsCollider;

    /// Half the scene's size.
    Vector3 SceneExtents() const;
    bool HasSceneItems() const { return !activeSceneObjects.empty(); }
    void RandomizeItems(float difficultyScale);
    std::vector<CamouflageHiddenSceneItemData> GetValues() const;
    void SetItemFound(Ref<HiddenObjectSceneObject> sceneObject);
    void RemoveItem(Ref<HiddenObjectSceneObject> sceneObject);
    void SetInteractionEnabled(bool value);

private:
    void OnCreate() override;

    LUM_TYPE(HiddenObjectSceneContainer)
};

/// For one hint: slides the view to the nearest object still to find and shakes it.
class CamouflageHintItemFinder : public Behaviour, public PressHandler {
public:
    Action<> onComplete;
    Ref<HiddenObjectSceneObject> targetSceneObject;
    Ref<SceneScrollableView> scrollableView;
    Ref<HiddenObjectSceneContainer> container;

    void Startup();
    void Shutdown();
    void OnPointerDown(const PointerEvent& pointer) override;

private:
    void OnFrame() override;
    void Finish(bool shakes);

    std::shared_ptr<Dudu::Motion> m_Slide;
    bool m_IsOver = false;

    LUM_TYPE(CamouflageHintItemFinder)
};

}
