#pragma once

#include "minigames/brinkwell/fire_rescue/character.h"

namespace Brinkwell::FireRescue {

class Bomb;
class PickupDropArea;

/// Flies pickups from the floor into the character's hand, one a tenth of a second after the
/// other, and hands each over; an extinguisher on top of one held pours its fuel in.
class CollectPickupActionBehaviour : public CharacterActionBehaviour, public Dudu::IPauseable {
public:
    static constexpr float NextWaitSeconds = 0.1f;

    Action<> onComplete;
    std::vector<Ref<Pickup>> selectedPickups;
    std::vector<Ref<Pickup>> collectedPickups;
    int selectedIndex = 0;
    int completeCount = 0;
    float passedTime = 0;
    bool isMoveNextReady = true;

    bool IsAllPickupsCollected() const { return selectedIndex == int(selectedPickups.size()); }
    bool IsAllCollected() const { return completeCount == int(selectedPickups.size()); }

    void Startup() override;
    void Shutdown() override;
    void AddPickups(const std::vector<Ref<Pickup>>& values);
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

protected:
    void OnFrame() override;

private:
    void StartNext();
    void Arrived(Ref<Pickup> pickup);

    LUM_TYPE(CollectPickupActionBehaviour)
};

/// Flies the carried barrels into a drop area and lets it take each in turn; one that comes to an
/// area already complete is thrown back out.
class MoveBombToDropAreaActionBehaviour : public CharacterActionBehaviour, public Dudu::IPauseable {
public:
    static constexpr float NextWaitSeconds = 0.1f;
    static constexpr float DropDelay = 0.1f;

    Action<> onComplete;
    Ref<PickupDropArea> bombDropArea;
    std::vector<Ref<Bomb>> selectedBombs;
    std::vector<Ref<Bomb>> movedBombs;
    int selectedIndex = 0;
    int completedCount = 0;
    bool isMoveNextReady = true;
    float passedTime = 0;

    bool IsAllBombsMoved() const { return selectedIndex == int(selectedBombs.size()); }
    bool IsAllBombsMoveCompleted() const { return completedCount == int(selectedBombs.size()); }

    void Startup() override;
    void Shutdown() override;
    void AddPickups(const std::vector<Ref<Bomb>>& values);
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

protected:
    void OnFrame() override;

private:
    void StartNext();
    void Arrived(Ref<Bomb> bomb);
    void Taken();
    void Finish();

    LUM_TYPE(MoveBombToDropAreaActionBehaviour)
};

/// While the character holds an extinguisher: picks the fire to aim at, turns to it and sprays it
/// while the character stands still.
class CharacterTargetExtinguisherActionBehaviour : public CharacterActionBehaviour,
                                                   public Dudu::IPauseable {
public:
    /// Beyond this the character counts as moving, and does not spray.
    static constexpr float StandingSpeed = GameConstants::fireExtinguisherMoveSpeed;
    static constexpr float Range = GameConstants::fireExtinguisherAttackRange;
    /// The ray that asks whether a wall stands between the character and a fire.
    static constexpr float WallRayRise = 0.7f;
    static constexpr float WallRayLength = 0.9f;

    void Startup() override;
    void Shutdown() override;
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }
    /// The fire to aim at from where the character stands: the one aimed at already while it can
    /// still be seen, else the nearest and most ahead.
    void RefreshSelectedFireTarget();

protected:
    void OnFrame() override;

private:
    void OnPickupChanged(Ref<Pickup> pickup);
    void SetExtinguisherInUse(bool value);

    LUM_TYPE(CharacterTargetExtinguisherActionBehaviour)
};

}
