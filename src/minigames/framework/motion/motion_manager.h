#pragma once

#include "minigames/framework/motion/motion.h"
#include "minigames/framework/pauseable.h"

namespace Dudu {

/// Steps its motions every frame, the latest first, and drops those that have ended. A callback may
/// add and remove motions freely. A motion that is removed stops where it is, without a callback.
class MotionManager : public FlaggedWhilePaused {
public:
    float timeSpeed = 1;
    /// Off, a game's pause leaves the motions running, as a wipe out of a paused game needs.
    bool isPauseable = true;

    void Pause() override;

    /// By default the motion replaces those of its own class on its target.
    void Add(MotionPtr motion, bool removeOverlaps = true, bool removeSameTypeOnly = true);

    void Remove(const MotionPtr& motion);
    void Remove(const MotionTarget& target);
    void Remove(const MotionTarget& target, const std::type_info& motionType);
    /// Every motion that is a `T`.
    template <class T>
    void Remove() {
        RemoveIf([](const Motion& motion) { return dynamic_cast<const T*>(&motion) != nullptr; });
    }
    void RemoveById(std::string_view id);
    void Clear();

    bool HasMotion(const MotionTarget& target) const;
    bool Contains(const MotionPtr& motion) const;
    bool IsAnimating() const { return !m_Motions.empty(); }
    int GetCount() const { return int(m_Motions.size()); }
    const std::vector<MotionPtr>& GetMotions() const { return m_Motions; }

private:
    void OnFrame() override;
    void RemoveIf(const std::function<bool(const Motion&)>& matches);

    std::vector<MotionPtr> m_Motions;
    /// How many motions at the front of the list still wait for this frame's step.
    size_t m_Unstepped = 0;

    LUM_TYPE(MotionManager)
};

/// Switches a component and its object's motion manager, if it has one, on or off together: the
/// pause of a panel whose motions must stand still with it.
void SetEnabledWithMotions(Behaviour& owner, bool enabled);

/// Drives one motion and removes itself when that completes.
class MotionBehaviour : public Behaviour, public IPauseable {
public:
    std::string id;
    bool isPauseable = false;
    MotionPtr currentMotion;

    MotionTarget GetTargetObject() const;
    void Pause() override;
    void Resume() override;

private:
    void OnFrame() override;

    LUM_TYPE(MotionBehaviour)
};

/// Calls back in every frame.
class UpdateBehaviour : public DisabledWhilePaused {
public:
    std::string id;
    Action<> callback;

private:
    void OnFrame() override { callback(); }

    LUM_TYPE(UpdateBehaviour)
};

/// Calls back once, after a wait that a pause holds up, and removes itself.
class DelayedCallbackBehaviour : public DisabledWhilePaused {
public:
    std::string id;
    Action<> onComplete;
    float waitTime = 0;
    float passedTime = 0;
    bool useUnScaleTime = false;

private:
    void OnFrame() override;

    LUM_TYPE(DelayedCallbackBehaviour)
};

}
