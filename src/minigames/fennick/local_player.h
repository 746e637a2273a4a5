#pragma once

#include "minigames/fennick/game_data.h"
#include "minigames/fennick/scene_contracts.h"
#include "minigames/framework/pauseable.h"
#include "minigames/framework/util/state_slot.h"

namespace Fennick {

class Character;
class ClayDrawer;
class ClayEraser;
class PlayerCursor;
class SuperColliderClearDrawingButton;
class SuperColliderDrawingModeMenu;
class SuperColliderGameManager;
class SuperColliderPlayOptionMenu;

/// A clay tool of the player: the drawer or the eraser.
class IPlayerClayModifyAction {
public:
    virtual ~IPlayerClayModifyAction() = default;
    virtual void SetInteractionEnabled(bool value) = 0;
    virtual void SetCursorPointVisible(bool value) = 0;
    virtual void Startup() = 0;
    /// Destroys the tool and its point on screen.
    virtual void Shutdown() = 0;
};

/// The person at the screen in one level: the cursor, the clay tool, the control being dragged,
/// and the level's phases from setting up to the balls' meeting.
class LocalPlayer : public Behaviour {
public:
    enum class DrawMode { NONE = 0, DRAW = 1, ERASE = 2 };

    /// A phase of the level, as a component on the player's object.
    class PlayerState : public Behaviour {
    public:
        virtual void Startup() = 0;
        virtual void Shutdown() = 0;

    protected:
        void OnCreate() override;
        Ref<LocalPlayer> player;
        Ref<SuperColliderGameManager> gameManager;

        LUM_TYPE(PlayerState)
    };

    /// Drawing and erasing clay, setting the launchers; play starts the run.
    class SetupLevelState : public PlayerState {
    public:
        Ref<SuperColliderDrawingModeMenu> drawingModeMenu;
        Ref<SuperColliderPlayOptionMenu> playOptionsMenu;
        Ref<SuperColliderClearDrawingButton> clearDrawingButton;

        void Startup() override;
        void Shutdown() override;

    protected:
        void OnCreate() override;

    private:
        void OnPlayPressed();
        void OnDrawingModeChanged();
        void OnClearPathsPressed();

        LUM_TYPE(SetupLevelState)
    };

    /// The balls run until they meet or the player stops them.
    class PlayLevelState : public PlayerState, public Dudu::IPauseable {
    public:
        Ref<SuperColliderPlayOptionMenu> playOptionsMenu;
        Ref<SuperColliderDrawingModeMenu> drawingModeMenu;
        Ref<SuperColliderClearDrawingButton> clearDrawingButton;
        std::vector<Ref<Character>> balls;
        float passedTime = 0;
        /// Seconds from the stop button's return to its pulse.
        float waitTime = 3;
        bool isWaitingEnd = false;
        bool hasEnded = false;

        void Startup() override;
        void Shutdown() override;
        void Pause() override { SetEnabled(false); }
        void Resume() override { SetEnabled(true); }

    protected:
        void OnCreate() override;
        void OnFrame() override;

    private:
        void OnCharacterCollided(const Contact2D& collision);
        void OnStopPressed();

        LUM_TYPE(PlayLevelState)
    };

    /// The balls have met: the smash, the zoom and the slow motion.
    class BallCollisionState : public PlayerState, public Dudu::IPauseable {
    public:
        Vector2 collisionPoint;
        float passedTime = 0;

        void Startup() override;
        void Shutdown() override {}
        void Pause() override { SetEnabled(false); }
        void Resume() override { SetEnabled(true); }

    protected:
        void OnFrame() override;

        LUM_TYPE(BallCollisionState)
    };

    /// The level is done: everything stands still.
    class LevelPassedState : public PlayerState {
    public:
        void Startup() override;
        void Shutdown() override {}

        LUM_TYPE(LevelPassedState)
    };

    Ref<Template> ClayDrawerTemplate;
    Ref<Template> ClayEraserTemplate;
    Ref<Template> CursorTemplate;
    Color defaultMotionTrailLineColor = Color::White;
    Color blueprintLevelMotionTrailLineColor = Color::White;
    DrawMode currentDrawMode = DrawMode::NONE;
    Ref<PlayerCursor> currentCursor;
    Ref<ISceneInteractable> targetInteractable;
    bool isInteractionEnabled = false;

    void SetInteractionEnabled(bool value);
    template <std::derived_from<PlayerState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    Ref<PlayerState> GetCurrentState() const { return m_State.Get(); }
    template <class T>
    bool IsState() const {
        return m_State.Is<T>();
    }

    void SetTargetInteractable(Ref<ISceneInteractable> value) { targetInteractable = value; }
    void ClearTargetInteractable() { targetInteractable = {}; }
    bool HasTargetInteractable() const { return bool(targetInteractable); }
    bool IsCurrentModeDrawing() const { return currentDrawMode == DrawMode::DRAW; }

    /// The current clay tool, or none.
    IPlayerClayModifyAction* ModifyClayAction() const;
    /// Creates the drawer or the eraser under `parent`; the old tool is shut down first.
    void CreateClayTool(DrawMode mode, Ref<SceneObject> parent);
    /// Shuts the current tool down; the player then holds none.
    void ShutdownClayTool();
    /// The trail colour of the level now played.
    Color MotionTrailLineColor() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Dudu::StateSlot<PlayerState> m_State;
    Ref<Component> m_ModifyClayAction;

    LUM_TYPE(LocalPlayer)
};

}
