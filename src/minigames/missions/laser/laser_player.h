#pragma once

#include "minigames/framework/pauseable.h"
#include "minigames/framework/util/state_slot.h"
#include "minigames/missions/laser/laser_data.h"
#include "minigames/missions/shared/game_messages.h"

namespace Engine {
class Camera;
}

// The player's side of the laser game: it makes the droid, turns keys and swipes into steps, and
// runs the scripted moments around play.
namespace Dudu::MissionLaser {

class Character;
class MissionLaserHud;
class Player;

class PlayerState : public Behaviour {
public:
    Ref<Player> player;

    virtual void Startup() {}
    virtual void Shutdown() {}

protected:
    void OnCreate() override;

private:
    LUM_TYPE(PlayerState)
};

/// The droid rides up the lift and takes one step into the first room while the camera flies
/// from a close-up to its framing.
class PlayerStartLevelState : public PlayerState, public IPauseable {
public:
    void Startup() override;
    void Shutdown() override;
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

private:
    void RideLift();
    void OnLiftArrived();
    void OnFirstStep();

    RoutineHandle m_WaitRoutine;
    Vector3 m_CameraTarget;

    LUM_TYPE(PlayerStartLevelState)
};

/// Play: keys and swipes step the droid, and a droid that the camera leaves behind is lost.
class PlayerActiveState : public PlayerState, public IPauseable {
public:
    Vector2 lastTouchPosition;
    Vector2 startTouchPosition;
    /// Pixels.
    float minMoveDistance = 20;
    int touchInvalidCount = 0;
    float passedTime = 0;
    bool isTouchHeld = false;
    Ref<Camera> mainCamera;
    Ref<MissionLaserHud> hud;
    Ref<Vantrix::MissionInfoMessage> infoMessage;

    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }
    void Startup() override;
    void HandleTouchMoved();
    void ShowInteractionHelpMessage();
    void MoveInDirection(Vector3 direction);
    /// The step of a swipe by its angle from the screen's right, counter-clockwise, in degrees.
    static Vector3 SwipeDirection(float degrees);

private:
    void OnCreate() override;
    void OnFrame() override;
    void ReadKeys();
    void ReadTouches();

    LUM_TYPE(PlayerActiveState)
};

/// A new droid at the room's respawn point after a lost life; play goes on the next frame.
class PlayerRespawnState : public PlayerState {
public:
    Ref<Character> character;

    void Startup() override;

private:
    void OnFrame() override;

    LUM_TYPE(PlayerRespawnState)
};

/// The droid at the terminal: the upload, which a pause does not hold.
class PlayerDataUploadState : public PlayerState, public IPauseable {
public:
    void Startup() override;
    void Pause() override {}
    void Resume() override {}

private:
    void StartUpload();

    LUM_TYPE(PlayerDataUploadState)
};

/// The close-up of the droid's dance, and the terminal counted as the last room.
class PlayerVictoryState : public PlayerState {
public:
    void Startup() override;
    void Shutdown() override;

private:
    LUM_TYPE(PlayerVictoryState)
};

/// The player, and the droid of the run.
class Player : public Behaviour, public IPauseable {
public:
    CharacterType characterType = CharacterType::A7;
    Vantrix::FamilyBranchType branchType = Vantrix::FamilyBranchType::SELWIC;
    Ref<Character> character;
    /// Plays by itself from the first frame, for a room opened alone.
    bool canAutoStart = false;
    Ref<SceneObject> spawnTransform;
    /// The swipe help may still show in this visit.
    bool canShowMovementHelpMessage = false;

    Ref<Character> CreateCharacter(Vector3 position, Quaternion rotation);
    Ref<Character> CreateCharacter();
    void RemoveCharacter();
    bool HasCharacter() const { return bool(character); }
    /// Dropped while the droid is moving or cannot move.
    void Move(Vector3 direction, float distance, Action<> onComplete);

    template <std::derived_from<PlayerState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    Ref<PlayerState> GetState() const { return m_State.Get(); }

    void Pause() override;
    void Resume() override;

private:
    void OnStart() override;
    void OnDestroy() override;

    StateSlot<PlayerState> m_State;

    LUM_TYPE(Player)
};

/// The floor tiles' shine, which the entry and the victory change.
void SetFloorGloss(float amount);

}
