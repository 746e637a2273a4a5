#pragma once

#include "minigames/carpet_ride/character.h"
#include "minigames/carpet_ride/session_data.h"

namespace Tellmoor::MagicCarpetRide {

class GameCamera;
class MagicCarpetRideDirectionControl;
class MagicCarpetRideHud;
class MagicCarpetRidePlayerTurnControlButton;
class PlayerHud;

/// One state of the local player: entering, flying, crashed, done with the room, or stopped.
class PlayerState : public Dudu::DisabledWhilePaused {
public:
    virtual void Startup() {}
    virtual void Shutdown() {}

protected:
    void OnCreate() override;

    Ref<class Player> player;
    Ref<Character> character;

    LUM_TYPE(PlayerState)
};

/// The carpet ride's local player: it makes the rider, turns keys and drags into its way and
/// drive, scores its gems with combo and streak, takes its crashes and ends the room. What it
/// shares with the game (the ride's counters, the screen, the camera, the music) is handed to it
/// when it is made.
class Player : public Behaviour {
public:
    enum class LockOption { NONE = 0, specialLocked = 1 };

    Event<> onObstacleCollision;
    Event<> onCharacterAdded;
    Event<> onCharacterRemoved;
    Event<> onRoomCompleted;
    Event<Ref<Collectable>> onGemCollected;
    Event<> onSpecialStarted;
    Event<> onSpecialEnded;
    Event<> onMovementStarted;
    Event<> onMovementEnded;
    /// Drive lost a second without input, by keys and while a finger rests.
    float keyBrakeAccel = 0.6f;
    float keyMoveAccel = 0.8f;
    /// Pixels a finger must move before it turns the rider again.
    float minTurnDistance = 6;
    float lastPositionUpdateSpeed = 10;
    float touchAccelSpeed = 1.2f;
    float touchBrakeAccel = 0.6f;
    float moveAccelSpeedRange = 20;
    float maxTouchAccelSpeed = 1.5f;
    int comboFactor = 1;
    float comboProgress = 0;
    /// `LockOption` flags.
    int lockOption = 0;
    Ref<PlayerHud> hud;
    CharacterType characterType = CharacterType::MAELIS;
    Ref<Character> character;
    bool isAvailable = true;
    bool isInteractionEnabled = true;
    bool isCrashed = false;

    // What the game hands over when it makes the player.
    MagicCarpetRideSessionData* sessionData = nullptr;
    const MagicCarpetRideLevelData* levelData = nullptr;
    Ref<MagicCarpetRideHud> gameHud;
    Ref<GameCamera> gameCamera;
    /// Where riders and their labels go.
    Ref<SceneObject> environmentTransform;
    bool isTouchEnabled = false;
    /// Fades the music to a share of its volume, over seconds.
    Action<float, float> fadeMusic;

    template <std::derived_from<PlayerState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        RemoveState();
        const Ref<T> state = AddComponent<T>();
        m_CurrentState = state;
        if (onBeforeStartup)
            onBeforeStartup(*state);
        state->Startup();
        return state;
    }
    void RemoveState();
    Ref<PlayerState> GetCurrentState() const { return m_CurrentState; }
    Ref<Character> CreateCharacter(Vector3 position, Quaternion rotation);
    void RemoveCharacter();
    void SetHudVisible(bool value);
    void SetClearHudMessages();
    void SetInteractionEnabled(bool value) { isInteractionEnabled = value; }
    bool IsSpecialLocked() const { return lockOption & int(LockOption::specialLocked); }

private:
    void OnCreate() override;

    Ref<PlayerState> m_CurrentState;

    LUM_TYPE(Player)
};

/// The rider comes out of the room's mirror.
class PlayerGameStartState : public PlayerState {
public:
    Action<> onComplete;

    void Startup() override;

private:
    void OnFrame() override;
    void OnShown();
    void OnEntered();

    Ref<SceneObject> m_CharacterTransform;
    Vector3 m_CharacterLastPosition;

    LUM_TYPE(PlayerGameStartState)
};

/// Flying: keys and drags steer, the wish is held, gems score, obstacles crash.
class PlayerActiveState : public PlayerState {
public:
    float moveAccel = 0;
    bool isTouching = false;
    bool isMoving = false;
    int lastTouchFingerId = -1;
    Vector2 lastTouchTurnPosition;
    Vector2 firstTouchPosition;
    float touchDragDistance = 0;
    /// Touches inside these are the buttons' own and do not steer.
    std::vector<Ref<RectTransform>> uiTransforms;
    /// The boost button is held: a rider that comes back from a crash finds it still held.
    bool isBoosting = false;

    void Startup() override;
    void Shutdown() override;
    void OnGemCollected(Ref<Collectable> gem);
    void OnObstacleCollision(const CollisionEventArgs& args);
    void OnSpecialPressed();
    void OnSpecialReleased();
    void SpecialStarted();
    void SpecialEnded();
    void MovementStarted();
    void MovementEnded();

private:
    void OnStart() override;
    void UpdateButtons();
    void OnFrame() override;
    void OnLateFrame() override;
    void UpdateWish();
    void UpdateTouches();
    void HandleTouches(const std::vector<Touch>& touches);
    void EndTouches();
    void UpdateKeys();
    void UpdateDrive();
    void ScoreGem(Ref<Collectable> gem);

    Ref<MagicCarpetRideDirectionControl> m_DirectionControl;

    LUM_TYPE(PlayerActiveState)
};

/// A hit: five seconds off the clock, a second's tumble, then three seconds of safety.
class PlayerCrashedState : public PlayerState {
public:
    Vector2 contactPoint;
    Vector2 contactNormal;
    Vector2 relativeVelocity;
    CollisionSurfaceType surfaceType = CollisionSurfaceType::OBSTACLE;

    void Startup() override;

private:
    void OnCreate() override;
    void ShowTimePenalty() const;
    void OnTumbled();

    LUM_TYPE(PlayerCrashedState)
};

/// The last gem was taken: the bonuses are worked out and the room ends.
class PlayerRoomCompleteState : public PlayerState {
public:
    void Startup() override;

    LUM_TYPE(PlayerRoomCompleteState)
};

/// Time is up: the rider stops.
class PlayerInActiveState : public PlayerState {
public:
    void Startup() override;

private:
    void OnCreate() override;

    LUM_TYPE(PlayerInActiveState)
};

/// While a gem can be taken, the gem's scoring for the room's end.
namespace PlayerScoring {
/// The time bonus: points for each second left, rounded up.
int TimeBonus(float remainTime);
}

}
