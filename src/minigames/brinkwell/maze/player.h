#pragma once

#include "minigames/brinkwell/maze/pathfinding.h"
#include "minigames/framework/pauseable.h"
#include "minigames/framework/util/input_handler.h"
#include "minigames/framework/util/scene_current.h"
#include "minigames/framework/util/state_slot.h"

namespace Engine {
class BoxCollider;
}

namespace Brinkwell::MazeNavigation {

class Character;
class PlayerState;

/// One of the four arrows on the floor around the waiting character.
class PlayerMoveDirectionButton : public Behaviour {
public:
    /// The world direction that it chooses.
    Vector3 direction;
    bool isInteractionEnabled = true;
    Ref<BoxCollider> currentCollier;

    void SetVisible(bool value);
    /// A button whose collider is off cannot be hit.
    void SetInteractionEnabled(bool value);

protected:
    void OnCreate() override;

    LUM_TYPE(PlayerMoveDirectionButton)
};

/// The four floor arrows, moved to the character at each stop.
class PlayerDirectionControls : public Behaviour {
public:
    static constexpr float PressRayLength = 500;

    Ref<PlayerMoveDirectionButton> forwardButton;
    Ref<PlayerMoveDirectionButton> backButton;
    Ref<PlayerMoveDirectionButton> leftButton;
    Ref<PlayerMoveDirectionButton> rightButton;
    bool isInteractionEnabled = true;

    std::array<Ref<PlayerMoveDirectionButton>, 4> Buttons() const {
        return {forwardButton, backButton, leftButton, rightButton};
    }
    void SetVisible(bool value);
    void SetInteractionEnabled(bool value) { isInteractionEnabled = value; }
    /// The direction of the enabled button under a screen point, through the main camera.
    bool GetPressedButton(Vector3 pressPosition, Vector3& direction) const;

    LUM_TYPE(PlayerDirectionControls)
};

/// The player's side of the maze: it reads a choice of direction at each stop, has the character
/// walk the corridor that way, and decides what follows on arrival: a shrug at a dead end, a new
/// choice at a junction, a lever pulled, the gate's check, or the way out. `Current()` is the
/// maze's player while there is one.
class Player : public Behaviour, public Dudu::IPauseable, public Dudu::SceneCurrent<Player> {
public:
    Event<> onWaypointSwitchActivated;
    Event<> onExitReached;
    Event<> onDirectionSelected;
    Ref<Template> CharacterTemplate;
    LayerMask rayCastLayerMask = LayerMask::All;
    Ref<PlayerDirectionControls> directionControls;
    Ref<Character> character;
    bool isMapShown = false;
    bool isInteractionEnabled = false;

    /// Beside the player, under the maze, standing still.
    Ref<Character> CreateCharacter(Vector3 position, Quaternion rotation);
    void SetDirectionControlsVisible(bool value);
    void SetInteractionEnabled(bool value);
    Ref<PlayerState> GetState() const { return m_State.Get(); }
    template <class T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    void SetMapShown(bool value) { isMapShown = value; }
    /// Out of the maze, unless the run has already ended.
    void ReachExit();

    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnMapShown() { isMapShown = true; }
    void OnMapHidden() { isMapShown = false; }

    Dudu::StateSlot<PlayerState> m_State;

    LUM_TYPE(Player)
};

/// The base of the player's states, components beside it.
class PlayerState : public Behaviour, public Dudu::IPauseable {
public:
    virtual void Startup() = 0;
    virtual void Shutdown() = 0;
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

protected:
    void OnCreate() override;
    bool IsCurrent() const;

    Ref<Player> player;

    LUM_TYPE(PlayerState)
};

/// Shows the open ways and waits for a tap on one of them or an arrow key.
class PlayerActiveState : public PlayerState {
public:
    void Startup() override {}
    void Shutdown() override {}

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    std::optional<Vector3> ReadDirection();
    void Choose(Vector3 direction);

    Dudu::InputHandler m_Input;

    LUM_TYPE(PlayerActiveState)
};

/// The character walks; what follows depends on what the walk ended at.
class PlayerMovingCharacterState : public PlayerState {
public:
    MovementRaycastPathInfo movementPath;

    void Startup() override;
    void Shutdown() override {}

protected:
    void OnCreate() override;

private:
    void OnArrived();
    void BackToChoosing();
    void OnSwitchPressed();

    LUM_TYPE(PlayerMovingCharacterState)
};

/// Nothing to choose while something else happens, such as the gate opening.
class PlayerInActiveState : public PlayerState {
public:
    void Startup() override {}
    void Shutdown() override {}

protected:
    void OnCreate() override;

    LUM_TYPE(PlayerInActiveState)
};

/// Out of time: the character despairs and the doors close.
class PlayerLevelFailedState : public PlayerState {
public:
    static constexpr float DoorsDelay = 1;
    static constexpr float ResultDelay = 1;

    void Startup() override;
    void Shutdown() override;

private:
    void OnDoorsClosed();

    RoutineHandle m_WaitLevelComplete;

    LUM_TYPE(PlayerLevelFailedState)
};

/// Out of the maze: the character goes and the exit's scene plays.
class PlayerLevelPassedState : public PlayerState {
public:
    void Startup() override;
    void Shutdown() override {}

    LUM_TYPE(PlayerLevelPassedState)
};

}
