#pragma once

#include "engine/input/input.h"
#include "engine/physics2d/collider2d.h"
#include "minigames/framework/motion/motion_manager.h"
#include "minigames/framework/pauseable.h"
#include "minigames/framework/util/state_slot.h"
#include "minigames/vornash/character_builder/game_data.h"

namespace Engine {
class Camera;
class Material;
class SortingGroup;
class SpriteRenderer;
}

namespace Vornash::How2Make {

class PartSlot;
class Player;

/// One phase of a part's life: appearing, held, dropped, highlighted, put away.
class PartState : public Behaviour, public Dudu::IPauseable {
public:
    virtual void Startup() = 0;
    virtual void Shutdown() = 0;
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

protected:
    void OnCreate() override;
    Ref<class Part> part;

    LUM_TYPE(PartState)
};

/// A piece of a character that the player carries from the machine's slots onto its outline.
class Part : public Behaviour, public TriggerListener2D {
public:
    Action<Ref<Part>> onDragStarted;
    Action<Ref<Part>> onDragUpdated;
    Action<Ref<Part>> onDragEnded;
    Action<Ref<Part>> onDropped;
    /// The ghost left in the slot while the part is carried.
    Ref<Template> PreviewTemplate;
    /// Degrees; how far the set-up may turn the part at its start.
    Dudu::MinMaxRange angleOffsets{0, 30};
    /// Degrees about z.
    float startAngle = 0;
    /// The share of its full size at which it rests in its slot, small enough to fit there; held
    /// or on the character, it is full size.
    float slotScale = 1;
    How2MakeCharacterType characterType = How2MakeCharacterType::NONE;
    /// Its name within its character: "hat", "tail".
    std::string id;
    Ref<SceneObject> borderObject;
    bool isInteractionEnabled = true;
    bool isDragging = false;
    bool isRotating = false;
    bool isWithinDropArea = false;
    /// Added to the character.
    bool isUsed = false;
    std::vector<Ref<Collider2D>> currentColliders;
    Ref<SortingGroup> sortingGroup;
    Ref<PartSlot> currentSlot;
    /// The character's drop areas that it overlaps.
    std::vector<Ref<SceneObject>> dropAreaObjects;

    template <std::derived_from<PartState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    Ref<PartState> GetCurrentState() const { return m_State.Get(); }
    template <class T>
    bool IsInState() const {
        return m_State.Is<T>();
    }

    void SetBorderVisible(bool value);
    /// Every sprite of the part, hidden ones included.
    void SetVisible(bool value);
    void SetPlayHighlight();
    void AddCollidedObject(Ref<SceneObject> object);
    void RemoveCollidedObject(Ref<SceneObject> object);
    /// Shown only inside sprite masks, or regardless of them.
    void SetMasked(bool value);
    void RemoveBorder();
    void SetSortingOrder(SortingLayer layer, int order);
    /// Held or appearing.
    void SetSortingOrderInFront();
    /// Resting in its slot.
    void SetSortingOrderInScene();
    /// Dropped on the character.
    void SetSortingOrderDefault();
    Ref<PartSlot> CurrentSlot() const;
    /// Degrees, signed, from the start angle to where it is turned now.
    float AngleOffset() const;
    Vector3 WorldPosition() const;
    std::vector<Ref<SpriteRenderer>> Sprites() const;

private:
    void OnCreate() override;
    void OnOverlapBegin(Ref<Collider2D> other) override;
    void OnOverlapEnd(Ref<Collider2D> other) override;

    Dudu::StateSlot<PartState> m_State;

    LUM_TYPE(Part)
};

/// Pops the part up from nothing, turned, into its rest pose.
class PartShowState : public PartState {
public:
    Action<> onComplete;
    float startDelay = 0;

    void Startup() override;
    void Shutdown() override;
    void Pause() override;
    void Resume() override;

    LUM_TYPE(PartShowState)
};

/// The part follows the mouse or the first finger, lifted above it, is turned by the wheel, the
/// keys or a second finger, and flies back to its slot when let go anywhere but on the character.
class PartDraggableState : public PartState {
public:
    float targetAngle = 0;
    Vector3 targetPosition;
    Vector3 targetOffset;
    /// Seconds of the smoothed follow.
    float moveTime = 0.03f;
    /// Units a second.
    float moveMaxSpeed = 150;
    /// Degrees a frame.
    float angleMaxDelta = 30;
    /// Degrees a notch.
    float mouseScrollTurnSpeed = 5;
    /// On the second finger's twist.
    float touchTurnSpeed = 3;
    /// Degrees a frame as a turn key goes down, eased towards the end speed while it is held.
    float keyPressTurnStartSpeed = 0.05f;
    float keyPressTurnEndSpeed = 4;
    float keyPressTurnSpeed = 1;
    /// Pixels, scaled by the screen's aspect, that the finger left after a twist must move before
    /// the part follows it again.
    float minMoveDistance = 3;
    /// The lift while held: half the height of the part's collider.
    float colliderHeight = 2;
    bool isLocked = false;
    bool wasTouchRotating = false;
    Vector2 releaseTouchPosition;
    std::vector<Key> turnKeyCodes = {Key::Left,  Key::A, Key::L, Key::Right,
                                     Key::Space, Key::D, Key::J};
    std::vector<Key> leftTurnKeyCodes = {Key::Left, Key::A, Key::L};
    /// Any of these turns clockwise.
    std::vector<Key> rightTurnKeyCodes = {Key::Right, Key::Space, Key::D, Key::J};
    Vector3 moveVelocity;
    Vector3 originPosition;
    float originAngle = 0;
    Vector2 lastTwistDirection;
    std::map<int, Vector3> lastTouchPositions;
    int firstTouchFingerId = NoFinger;
    Ref<Camera> mainCamera;
    /// The band of world y that the held part keeps to.
    float limitTop = 0;
    float limitBottom = 0;
    Vector3 colliderBounds;

    void Startup() override;
    void Shutdown() override {}
    /// Whether the pointer, or some finger, is within reach of the part's colliders.
    bool IsInteractionWithinBounds() const;

private:
    static constexpr int NoFinger = -1;

    void OnCreate() override;
    void OnFrame() override;
    /// Whether this frame's step goes on to the move.
    bool StepPointer(bool isWithin);
    bool StepTouches(const std::vector<Touch>& touches, bool isWithin);
    void Follow(const std::vector<Touch>& touches);
    void Move();
    void DragStarted();
    void DragUpdated();
    void DragEnded();
    Vector3 WorldPoint(Vector2 screen) const;

    Ref<Player> m_Player;

    LUM_TYPE(PartDraggableState)
};

/// The part goes onto the character: drawn there inside its mask, then faded away until the
/// check shows it again.
class PartDroppedState : public PartState {
public:
    bool requiresFadeOut = true;

    void Startup() override;
    void Shutdown() override;
    void Pause() override;
    void Resume() override;

private:
    void Finish();
    Routine FinishAtEndOfFrame();

    LUM_TYPE(PartDroppedState)
};

/// Pulses a glow on the part while the check looks at it.
class PartHighlightState : public PartState {
public:
    /// The pulse's phase and its speed.
    float position = 0;
    float speed = 10;
    Ref<Material> highlightMaterial;
    Ref<Material> defaultMaterial;

    void Startup() override;
    void Shutdown() override;

private:
    void OnCreate() override;
    void OnFrame() override;
    void SetMaterial(Ref<Material> material);

    LUM_TYPE(PartHighlightState)
};

/// A placed part, invisible until the check.
class PartInActiveState : public PartState {
public:
    void Startup() override;
    void Shutdown() override {}

    LUM_TYPE(PartInActiveState)
};

/// One of the machine's slots: the part templates it may offer, and the part it made.
class PartSlot : public Behaviour {
public:
    std::vector<Ref<Template>> PartTemplates;
    Ref<Part> currentPart;
    Ref<SceneObject> previewObject;
    /// Units of the slot's space that a resting part may take, its border and turn included.
    Vector2 room{3.1f, 2.6f};

    void AddPreview(Ref<Template> preview, Vector3 localScale, Quaternion localRotation);
    void RemovePreview();
    bool ContainsPartTemplate(How2MakeCharacterType type) const;
    bool ContainsTemplateForId(How2MakeCharacterType type, std::string_view id) const;
    void ClearPartTemplates() { PartTemplates.clear(); }
    /// Makes the first template of that character and id. Throws when there is none.
    Ref<Part> InititatePartTemplate(How2MakeCharacterType type, std::string_view id);
    Ref<Part> InititateRandomPartTemplate();
    void RemovePartTemplate(How2MakeCharacterType type, std::string_view id);
    void RemovePartTemplate(How2MakeCharacterType type);
    Vector3 WorldPosition() const;
    /// Shrinks the part made here, turned to its start angle, until it fits the room, keeping its
    /// shape; a part that fits already stays full size.
    void FitCurrentPart();
    bool HasPreview() const { return bool(previewObject); }
    bool HasPartTemplates() const { return !PartTemplates.empty(); }

private:
    Ref<Part> Make(Ref<Template> partTemplate);

    LUM_TYPE(PartSlot)
};

/// The grey ghost of a carried part in its slot.
class PartPreview : public Behaviour, public Dudu::IPauseable {
public:
    Ref<SceneObject> borderObject;

    void AnimateOut();
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    void SetAlpha(float alpha);

    LUM_TYPE(PartPreview)
};

/// A hint on the character of where a part goes.
class HintPart : public Behaviour {
public:
    std::string id;

    void SetRenderersVisible(bool value);

    LUM_TYPE(HintPart)
};

/// The hidden outline on the character that a part is judged against.
class TargetPart : public Behaviour {
public:
    std::string id;

    void SetVisible(bool value) { GetObject()->SetActive(value); }

    LUM_TYPE(TargetPart)
};

}
