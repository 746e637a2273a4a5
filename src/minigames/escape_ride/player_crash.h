#pragma once

#include "minigames/escape_ride/player.h"

namespace Dudu {
class DelayMotion;
}

namespace Dudu::Gorvane::EscapeQuelmont {

class EcapeQuelmontDeathRestartMessage;
class EscapeQuelmontCharacterRecoveryMessage;
class EscapeQuelmontResumePlayCountdown;

/// What a crash and a wreck share: three seconds of tumbling, the recovery panel, the catcher
/// that counts the player's restarts by tap, and then the restart.
class PlayerDownState : public PlayerState {
public:
    Ref<EcapeQuelmontDeathRestartMessage> deathRestartMessage;
    Ref<EscapeQuelmontCharacterRecoveryMessage> characterRecoveryMessage;

    void Shutdown() override;

protected:
    /// The camera follows the tumbling rider, shakes and slows.
    void FollowRider();
    /// Nothing on the track answers the player any more, and the clock stops.
    void TakeOutOfPlay();
    void StartDelay(bool hidesPhysics);
    void ShowDeathRestartMessage();

private:
    void OnFrame() override;
    void OnDelayComplete();
    void OnRecoveryGone();
    void OnRestartTapped();

    std::shared_ptr<DelayMotion> delayMotion;
    bool hidesRiderPhysics = true;
    bool wasHintShown = false;

    LUM_TYPE(PlayerDownState)
};

/// The rider was thrown off; the bike survives.
class PlayerCrashedState : public PlayerDownState {
public:
    CrashOption crashOption = CrashOption::IMPACT;

    void Startup() override;

    LUM_TYPE(PlayerCrashedState)
};

/// The bike was wrecked.
class PlayerDestroyedState : public PlayerDownState {
public:
    DestroyOption destroyOption = DestroyOption::HIT_OBSTACLE;

    void Startup() override;
    /// The words shown for a wreck; none for most.
    static std::string InfoText(DestroyOption option);

    LUM_TYPE(PlayerDestroyedState)
};

/// A new bike and rider at the last checkpoint, held above the ground through a quick countdown,
/// then dropped; play resumes at the first touch of a wheel.
class PlayerRestartingState : public PlayerState {
public:
    Ref<EscapeQuelmontResumePlayCountdown> resumePlayCountdown;

    void Startup() override;
    void Shutdown() override;

private:
    void OnPhysicsStep() override;
    void OnCountdownComplete();
    void OnGrounded();

    LUM_TYPE(PlayerRestartingState)
};

/// Shelter for a while after a restart: the rider and the bike shrug off lasers, saws and knocks,
/// and flash white.
class PlayerInvulnerableBehaviour : public PlayerBehaviour {
public:
    float passedTime = 0;

    void Startup() override;
    void Shutdown() override;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnCharacterCreated();

    Ref<Player> player;
    Ref<Motorbike> vehicle;
    Ref<Character> character;

    LUM_TYPE(PlayerInvulnerableBehaviour)
};

}
