#pragma once

#include "engine/engine.h"

namespace Dudu {

class Motion;
class MotionBehaviour;
class MotionManager;

/// What managers and containers hold. Every motion is a `Motion`.
using IMotion = Motion;
using MotionPtr = std::shared_ptr<Motion>;

/// What a motion animates, as an identity by which overlapping motions are found.
class MotionTarget {
public:
    MotionTarget() = default;
    MotionTarget(const RefBase& object) : m_Id(object.GetObjectId()) {}
    MotionTarget(const Tracked* object) : MotionTarget(Ref<const Tracked>(object)) {}
    /// Something that is not tracked, by its address.
    static MotionTarget At(const void* address);

    explicit operator bool() const { return *this != MotionTarget(); }
    bool operator==(const MotionTarget&) const = default;

private:
    ObjectId m_Id;
    const void* m_Address = nullptr;
};

/// An effect with a clock of its own, stepped by a `MotionManager`, a `MotionBehaviour` or a
/// container. By itself it is a timer. Make one with `MakeMotion` or `std::make_shared`.
///
/// A motion owns its callbacks: one that reads the motion captures `motion.get()`, not the pointer.
/// Should one hold the motion all the same, the cycle is broken once the callback's owner is gone:
/// whenever a scene unloads, the callbacks of dead owners are let go.
class Motion : public std::enable_shared_from_this<Motion> {
public:
    std::string id;
    MotionTarget targetObject;
    /// Seconds since the start or the last reset, delays included.
    float time = 0;
    float duration = 0.5f;
    float startDelay = 0;
    float endDelay = 0;
    /// The step of the last update.
    float updateTime = 0;
    /// The motion's own speed; `speedFactor` is overwritten by its manager.
    float deltaSpeed = 1;
    float speedFactor = 1;
    /// The step that every update takes while `useFrameBased` is set.
    float customDeltaTime = 1.0f / 60;
    int repeatCount = 0;
    /// Plays after the first; negative is endless.
    int repeatTotal = 0;
    Action<> onStart;
    Action<> onUpdate;
    Action<> onRepeat;
    Action<> onComplete;
    Action<> onReset;
    bool paused = false;
    bool isCompleted = false;
    bool useFrameBased = false;
    bool useUnscaledTime = false;
    bool isDestroyed = false;
    /// A reset puts the target back to where the motion found it.
    bool resetFromStart = false;
    Ref<MotionManager> motionManager;

    Motion();
    Motion(const Motion&) = delete;
    Motion& operator=(const Motion&) = delete;
    virtual ~Motion();

    /// Empties every callback, of every motion, whose owner is gone. Such a callback would be
    /// skipped anyway, but what it captured, perhaps its own motion, would live on.
    static void ReleaseOrphanedCallbacks();

    float GetTotalDuration() const { return startDelay + duration + endDelay; }
    float GetRemainingTime() const { return std::max(0.0f, GetTotalDuration() - time); }
    float GetProgress() const;
    bool HasUpdateStarted() const { return time >= startDelay; }
    bool IsComplete() const { return isCompleted; }
    bool IsDestroyed() const { return isDestroyed; }
    void SetOnStart(Action<> callback) { onStart = std::move(callback); }
    void SetOnComplete(Action<> callback) { onComplete = std::move(callback); }

    /// Advances by this frame's time.
    void Update();
    void Update(float deltaTime);
    /// For a timeline, which sets the clock instead of stepping it.
    void ProcessFrame(float playedTime, float playDuration);
    virtual void Reset();
    /// Leaves its manager and drops its callbacks.
    virtual void OnDestroy();

    /// The same target and exactly the same class.
    bool Overlaps(const Motion& motion) const;
    bool Overlaps(const MotionTarget& target, const std::type_info& motionType) const;

    /// Has the component's object drive this motion, pause or no pause.
    Ref<MotionBehaviour> AddBehaviour(Ref<Component> component, std::string behaviourId = {},
                                      bool removeIfOverlaps = true);

protected:
    /// Applies one frame of the effect.
    virtual void PlayNextFrame() {}
    virtual bool HasUpdateCompleted() const;
    virtual void UpdateComplete();
    virtual void RepeatUpdate() { Reset(); }

private:
    void ProcessUpdate(bool wasWaiting);

    bool m_HasStarted = false;
};

/// Only waits: a spacer in sequences.
class DelayMotion : public Motion {};

}
