#pragma once

#include "minigames/brinkwell/fire_rescue/local_player.h"

namespace Brinkwell::FireRescue {

class FireRescueGameManager;

/// A lost level: why, over the character's reaction; then the lockdown doors close on the room
/// and the result follows.
class PlayerFailedLevelState : public PlayerState {
public:
    static constexpr float MessageDelay = 0.3f;
    static constexpr float MusicVolume = 0.7f;
    static constexpr float LockdownDelay = 3.25f;
    static constexpr float FlashDelay = 0.05f;
    static constexpr float FlashSeconds = 0.2f;
    static constexpr float LockdownSoundVolume = 0.5f;
    static constexpr float ResultDelay = 1;

    void Startup() override;

    /// "OUT OF HEALTH" or "EXPLOSION DETECTED"; empty for any other reason.
    static std::string ReasonText(FireRescueSessionFailedReasonOption reason);

private:
    void CloseLockdown();
    void OnLockdownClosed();

    LUM_TYPE(PlayerFailedLevelState)
};

/// A won level: the doors close and the result follows.
class PlayerPassedLevelState : public PlayerState {
public:
    static constexpr float ResultDelay = 0.5f;

    void Startup() override;

    LUM_TYPE(PlayerPassedLevelState)
};

/// The walk out through the open door, which the room's exit cut-scene shows; the level is passed
/// when it ends.
class PlayerLeavingLevelState : public PlayerState {
public:
    static constexpr float AnchorSeconds = 0.3f;

    void Startup() override;

private:
    void OnCutsceneComplete();

    LUM_TYPE(PlayerLeavingLevelState)
};

}
