#pragma once

#include "minigames/brinkwell/fire_rescue/character.h"

namespace Brinkwell::FireRescue {

class Bomb;
class PickupDropArea;

/// An action that flies its pickups one after the other, the next a tenth of a second after the
/// one before has let it go on, and goes once the last is done.
class PickupSequenceActionBehaviour : public CharacterActionBehaviour, public Dudu::IPauseable {
public:
    static constexpr float NextWaitSeconds = 0.1f;

    Action<> onComplete;
    int selectedIndex = 0;
    float passedTime = 0;
    bool isMoveNextReady = true;

    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

protected:
    void OnFrame() override;
    virtual int SelectedCount() const = 0;
    virtual void StartNext() = 0;
    bool IsAllStarted() const { return selectedIndex == SelectedCount(); }
    /// `onComplete`, and the action goes.
    void Finish();
    /// Each of `selected` that is not in `done` is free again; one still flying drops from the
    /// character's hands.
    template <class T>
    void LetGoOfUnfinished(const std::vector<Ref<T>>& selected, const std::vector<Ref<T>>& done) {
        for (const Ref<T>& pickup : selected) {
            if (pickup && std::ranges::find(done, pickup) == done.end())
                LetGoOf(pickup);
        }
    }

private:
    void LetGoOf(const Ref<Pickup>& pickup);

    LUM_TYPE(PickupSequenceActionBehaviour)
};

/// Flies pickups from the floor into the character's hand and hands each over; an extinguisher on
/// top of one held pours its fuel in.
class CollectPickupActionBehaviour : public PickupSequenceActionBehaviour {
public:
    std::vector<Ref<Pickup>> selectedPickups;
    std::vector<Ref<Pickup>> collectedPickups;
    int completeCount = 0;

    bool IsAllPickupsCollected() const { return IsAllStarted(); }
    bool IsAllCollected() const { return completeCount == int(selectedPickups.size()); }

    void Startup() override;
    void Shutdown() override;
    void AddPickups(const std::vector<Ref<Pickup>>& values);

protected:
    int SelectedCount() const override { return int(selectedPickups.size()); }
    void StartNext() override;

private:
    void Arrived(Ref<Pickup> pickup);

    LUM_TYPE(CollectPickupActionBehaviour)
};

/// Flies the carried barrels into a drop area and lets it take each in turn; one that comes to an
/// area already complete is thrown back out.
class MoveBombToDropAreaActionBehaviour : public PickupSequenceActionBehaviour {
public:
    static constexpr float DropDelay = 0.1f;

    Ref<PickupDropArea> bombDropArea;
    std::vector<Ref<Bomb>> selectedBombs;
    std::vector<Ref<Bomb>> movedBombs;
    int completedCount = 0;

    bool IsAllBombsMoved() const { return IsAllStarted(); }
    bool IsAllBombsMoveCompleted() const { return completedCount == int(selectedBombs.size()); }

    void Startup() override;
    void Shutdown() override;
    void AddPickups(const std::vector<Ref<Bomb>>& values);

protected:
    int SelectedCount() const override { return int(selectedBombs.size()); }
    void StartNext() override;

private:
    void Arrived(Ref<Bomb> bomb);
    void Taken();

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
