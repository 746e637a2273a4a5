#pragma once

#include "engine/ui/pointer/pointer_event.h"
#include "minigames/framework/pauseable.h"
#include "minigames/framework/util/state_slot.h"
#include "minigames/vornash/base/title_buttons.h"
#include "minigames/vornash/character_builder/game_data.h"

namespace Engine {
class Animator;
class CanvasGroup;
class Text;
}

namespace Dudu {
class DefaultButton;
class MotionManager;
class SequenceMotion;
class StarResultContainer;
}

namespace Vornash::How2Make {

class How2MakeCharacterMenu;

/// The frame on the selected card.
class How2MakeCharacterSelectedFrame : public Behaviour, public Dudu::IPauseable {
public:
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;

    LUM_TYPE(How2MakeCharacterSelectedFrame)
};

/// The lock on a locked card, which shakes and breaks.
class How2MakeLockedIcon : public Behaviour, public Dudu::IPauseable {
public:
    Action<> onLockBreakStarted;
    Action<> onHideCompleted;
    Ref<Animator> currentAnimator;

    void PlayShake();
    void PlayHide();
    void OnAnimEventLockBreakStarted() { onLockBreakStarted(); }
    void OnAnimEventHideCompleted() { onHideCompleted(); }
    void Pause() override;
    void Resume() override;

    LUM_TYPE(How2MakeLockedIcon)
};

/// The label on a locked card naming the character whose level unlocks it.
class How2MakeLockedInfoMessage : public Behaviour, public Dudu::IPauseable {
public:
    Ref<SceneObject> containerTransform;

    void SetCharacter(How2MakeCharacterType type);
    void SetVisible(bool value) { GetObject()->SetActive(value); }
    void PlayShake();
    /// Knocked off the card, it falls and goes.
    void Throw();
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    Ref<Dudu::MotionManager> Motions();

    Quaternion m_OriginRotation;

    LUM_TYPE(How2MakeLockedInfoMessage)
};

/// A card of the carousel: one level and its character, locked, available or completed.
class How2MakeCharacterMenuItem : public Behaviour, public ClickHandler, public Dudu::IPauseable {
public:
    enum class StatusType { NONE = 0, LOCKED = 1, AVAILABLE = 2, COMPLETED = 3 };

    Event<> onClick;
    Ref<Template> SelectedFrameTemplate;
    Ref<Template> CompletedEffectTemplate;
    How2MakeCharacterType characterType = How2MakeCharacterType::NONE;
    How2MakeLevelData levelData;
    /// Its place in the menu's list of card templates.
    int templateNode = 0;
    Ref<SceneObject> nameTransform;
    Ref<SceneObject> boundsTransform;
    Ref<SceneObject> borderTransform;
    Ref<SceneObject> lockedObject;
    Ref<SceneObject> completedObject;
    Ref<SceneObject> availableObject;
    Ref<SceneObject> selectedFrameObject;
    Ref<How2MakeLockedInfoMessage> lockedInfoMessage;
    Ref<How2MakeLockedIcon> lockedIcon;
    Ref<Dudu::StarResultContainer> starResultContainer;
    Ref<Text> numTextField;
    bool hasLockedShaken = false;
    bool isInteractionEnabled = true;
    StatusType statusType = StatusType::NONE;
    bool isFocused = false;

    bool IsAvailable() const {
        return statusType == StatusType::AVAILABLE || statusType == StatusType::COMPLETED;
    }
    bool IsLocked() const { return statusType == StatusType::LOCKED; }
    Bounds GetBounds() const;
    /// Its extent, centred on its place in the carousel.
    Rect GetRect() const;
    void SetData(How2MakeLevelData level);
    void SetIsSelected();
    void SetIsUnSelected();
    void SetStarResult(int stars);
    void SetAvailable();
    void SetIsLocked(How2MakeCharacterType unlockedByCharacter);
    void SetIsCompleted();
    void PlayUnlocked(Action<> onComplete);
    void PlayCompleted(Action<> onComplete);
    void OnPointerClick(const PointerEvent& pointer) override;
    void Pause() override;
    void Resume() override;

private:
    Ref<Dudu::MotionManager> Motions();
    void SetStarsVisible(bool value);
    void SetLayers(bool locked, bool available, bool completed);

    LUM_TYPE(How2MakeCharacterMenuItem)
};

/// The start button under the selected card.
class How2MakeCharacterStartButton : public VornashDefaultButton {
public:
    Ref<CanvasGroup> canvasGroup;
    /// Shown; the scene starts it hidden.
    bool isAnimatedIn = false;

    void AnimateIn(float startDelay, Action<> onComplete = {});
    void AnimateOut(float startDelay, Action<> onComplete = {});
    void SetVisible(bool value);
    void ResetToStart() override;
    void Pause() override;
    void Resume() override;

private:
    Ref<Dudu::MotionManager> Motions();

    LUM_TYPE(How2MakeCharacterStartButton)
};

/// The sign over the menu that wobbles when tapped and spins on every seventh tap. Its animation,
/// which plays while the sign is in use, may send fireworks off it.
class How2MakeCharacterSelectMenuSign : public Behaviour,
                                        public ClickHandler,
                                        public Dudu::IPauseable {
public:
    Ref<Template> ImpactEffectTemplate;
    Ref<Template> FireworkTemplate;
    float scaleSpring = 0.8f;
    float scaleFriction = 0.8f;
    float spinSpring = 0.8f;
    float spinFriction = 0.8f;
    int hitCount = 0;
    Ref<SceneObject> contentObject;
    bool isInteractionEnabled = true;

    void OnPointerClick(const PointerEvent& pointer) override;
    /// Beside the sign, off one side of its face.
    void FireFirework();
    void Pause() override;
    void Resume() override;

private:
    void OnFrame() override;
    Ref<Dudu::MotionManager> Motions();
    void SetAnimationSpeed(float speed);

    Vector2 m_Scale{1, 1};
    Vector2 m_ScaleVelocity;
    float m_Angle = 0;
    float m_AngleVelocity = 0;
    float m_FaceAngle = 0;

    LUM_TYPE(How2MakeCharacterSelectMenuSign)
};

/// A phase of the menu: in use, put away, or showing the unlocks and completions won.
class CharacterMenuState : public Behaviour {
public:
    virtual void Startup() = 0;
    virtual void Shutdown() = 0;
    void Pause() { SetEnabled(false); }
    void Resume() { SetEnabled(true); }

protected:
    void OnCreate() override;
    Ref<How2MakeCharacterMenu> menu;

    LUM_TYPE(CharacterMenuState)
};

class InActiveState : public CharacterMenuState {
public:
    void Startup() override;
    void Shutdown() override {}

    LUM_TYPE(InActiveState)
};

class ActiveState : public CharacterMenuState {
public:
    void Startup() override;
    void Shutdown() override {}

    LUM_TYPE(ActiveState)
};

/// Scrolls to each card with a pending unlock or completion and plays it.
class HandlePlayerEventsState : public CharacterMenuState {
public:
    How2MakePlayerEvent playerEvent;
    int playCount = 0;

    void Startup() override;
    void Shutdown() override;

private:
    void PlayNextEvent();
    void PlayAnimation();
    void OnAnimationDone();

    LUM_TYPE(HandlePlayerEventsState)
};

/// Nudges the carousel to hint that it scrolls.
class How2MakePlayScrollSuggest : public Behaviour, public Dudu::IPauseable {
public:
    Ref<How2MakeCharacterMenu> menu;
    std::shared_ptr<Dudu::SequenceMotion> sequence;

    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    LUM_TYPE(How2MakePlayScrollSuggest)
};

/// Counts the presses on a locked card that come less than three seconds apart.
class MenuItemLockPressTracker : public Behaviour, public Dudu::IPauseable {
public:
    int interactionCount = 0;
    float lastPressTime = 0;

    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

private:
    void OnFrame() override;

    LUM_TYPE(MenuItemLockPressTracker)
};

/// The carousel of characters: one card a playable level, scrolling without end, the card at the
/// middle selected, and a start button under it.
class How2MakeCharacterMenu : public Behaviour, public DragHandler, public Dudu::IPauseable {
public:
    Event<How2MakeLevelData> onStartPressed;
    Action<> onMoveCompleted;
    Action<> onActiveReady;
    Ref<Template> ScreenFlashTemplate;
    std::vector<Ref<Template>> MenuItemTemplates;
    Ref<How2MakeCharacterStartButton> startButton;
    /// A card's width and the gap between cards.
    float elementSize = 400;
    float padding = 40;
    bool isDragging = false;
    float dragSpeed = 40;
    float scrollSpeed = 40;
    float snapSpeed = 40;
    float scrollDamping = 0.9f;
    float scrollFactor = 5;
    float draggedDistance = 0;
    float minScrollSpeed = 0.001f;
    float nearScrollSpeed = 0.5f;
    float nearDistance = 0.1f;
    bool isInteractionEnabled = true;
    bool isSelectionLocked = false;
    bool isScrollEnabled = true;
    float canvasScaleRatio = 1;
    Vector2 targetPosition;
    Vector2 scrollVelocity;
    Ref<SceneObject> contentTransform;
    Ref<Dudu::DefaultButton> nextButton;
    Ref<Dudu::DefaultButton> previousButton;
    Ref<How2MakeCharacterMenuItem> selectedItem;
    bool isTouchEnabled = false;
    std::vector<Ref<How2MakeCharacterMenuItem>> currentItems;
    std::vector<How2MakeLevelData> levels;

    void Startup();
    void SetInActive();
    template <std::derived_from<CharacterMenuState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    Ref<CharacterMenuState> GetCurrentState() const { return m_State.Get(); }
    void SetSelectionDefault();
    void SetPage(How2MakeCharacterType characterType, bool isAnimated);
    void SetPage(int index, bool isAnimated);
    void NextPage();
    void PreviousPage();
    void OnNextPress();
    void OnPreviousPress();
    void OnStartPressed();
    /// Throws when no card of that character is in view.
    Ref<How2MakeCharacterMenuItem> GetItem(How2MakeCharacterType type) const;
    bool SetSelectedItem();
    void SetUnSelectItem();
    bool HasSelectedItem() const { return bool(selectedItem); }
    int ItemsCount() const { return int(currentItems.size()); }
    float ElementWidth() const { return elementSize + padding; }
    Ref<How2MakeCharacterMenuItem> AddItemStart(int node);
    Ref<How2MakeCharacterMenuItem> AddItemEnd(int node);
    void RemoveItem(Ref<How2MakeCharacterMenuItem> item);
    int GetNextFrom(int node) const;
    int GetPreviousFrom(int node) const;
    void Clear();
    void Invalidate();
    void PlayScreenFlash(float duration, float startDelay);
    void PlayScrollSuggest();
    void StopScrollSuggest();
    void Pause() override;
    void Resume() override;

    bool PrepareDrag(const PointerEvent& pointer) override { return true; }
    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    Ref<How2MakeCharacterMenuItem> MakeItem(int node);
    void SetUpItem(How2MakeCharacterMenuItem& item);
    void OnItemPressed(Ref<How2MakeCharacterMenuItem> item);
    void PlayPageSound(bool isPrevious);
    int IndexOfLevel(int id) const;
    int IndexOfCharacter(How2MakeCharacterType type) const;
    void FitWidth();
    void Scroll();
    DifficultyOption Difficulty() const;

    Dudu::StateSlot<CharacterMenuState> m_State;
    bool m_IsPaused = false;

    LUM_TYPE(How2MakeCharacterMenu)
};

}
