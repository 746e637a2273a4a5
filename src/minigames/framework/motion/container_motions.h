#pragma once

#include "minigames/framework/motion/motion.h"

namespace Dudu {

/// A motion that steps other motions. Its duration is the longest total among its children as they
/// were when one was last added or removed, so set a child's times before adding it.
class ContainerMotion : public Motion {
public:
    /// Gives the motion back, or none when it is already held. Throws for none and for itself.
    template <std::derived_from<Motion> T>
    std::shared_ptr<T> Add(std::shared_ptr<T> motion) {
        return AddChild(motion) ? motion : nullptr;
    }
    void Add(const std::vector<MotionPtr>& motions);

    void Remove(const MotionTarget& target);
    /// Throws without a target.
    void Remove(const MotionTarget& target, const std::type_info& motionType);
    virtual void RemoveAll() { m_Motions.clear(); }

    const std::vector<MotionPtr>& GetMotions() const { return m_Motions; }
    int GetCount() const { return int(m_Motions.size()); }

    void Reset() override;

protected:
    ContainerMotion() { duration = 0; }

    bool HasUpdateCompleted() const override;

    std::vector<MotionPtr> m_Motions;
    bool m_AllComplete = false;

private:
    bool AddChild(const MotionPtr& motion);
    void MeasureDuration();
};

/// Plays its children side by side.
class GroupMotion : public ContainerMotion {
public:
    /// Also rewinds.
    void RemoveAll() override;

protected:
    void PlayNextFrame() override;
};

/// Plays its children one after the other, each with what the one before left of the frame.
class SequenceMotion : public ContainerMotion {
public:
    Action<> onPositionChanged;
    /// The index of the child that is playing.
    int position = 0;

    /// None when the sequence is empty or over.
    MotionPtr GetCurrentMotion() const;
    void Reset() override;

protected:
    void PlayNextFrame() override;
};

std::shared_ptr<GroupMotion> MakeGroup(const std::vector<MotionPtr>& motions = {},
                                       MotionTarget target = {});
std::shared_ptr<SequenceMotion> MakeSequence(const std::vector<MotionPtr>& motions = {},
                                             MotionTarget target = {});
std::shared_ptr<DelayMotion> MakeDelay(float seconds, Action<> onComplete = {});

}
