#pragma once

#include "minigames/escape_ride/game_data.h"

namespace Dudu::Gorvane::EscapeQuelmont {

/// Why the rider was thrown off a bike that survives.
enum class CrashOption { IMPACT = 0, SAW = 1, DEATH_AREA = 2, LASER = 3 };

/// Why the bike was wrecked.
enum class DestroyOption { HIT_OBSTACLE = 0, VORPUFF = 1, LASER = 2, LIMITS_EXCEEDED = 3 };

/// The player controller as the bike and the rider reach it: they report what happens to them,
/// and it decides what the ride does next.
class IPlayerController {
public:
    /// The one in the loaded scenes; none without one.
    static Ref<IPlayerController> Find();

    virtual void SetCrashedState(CrashOption option) = 0;
    virtual void SetDestroyedState(DestroyOption option) = 0;
    /// The rider passed the start gate.
    virtual void SetGameStarted() = 0;
    virtual void SetLevelGoalReached() = 0;
    virtual void CheckpointCollected(int id, Vector3 position, Quaternion rotation,
                                     float startSpeed) = 0;

protected:
    ~IPlayerController() = default;
};

}
