/*
 * Lets several motions run as one. A group gives each child the whole step of the frame, while a
 * sequence spends the step on one child after another. Either way the container completes only
 * when its own time is up and its children are done.
 */
#include "minigames/framework/motion/container_motions.h"

namespace Dudu {

namespace {

/// A sequence never gives less to a child that has time left.
constexpr float SmallestChildStep = 0.01f;

[[noreturn]] void Refuse(const char* reason) {
    Log::Info(reason);
    throw std::invalid_argument(reason);
}

template <class Container>
std::shared_ptr<Container> MakeContainer(const std::vector<MotionPtr>& motions,
                                         MotionTarget target) {
    auto container = std::make_shared<Container>();
    container->targetObject = target;
    container->Add(motions);
    return container;
}

}

bool ContainerMotion::AddChild(const MotionPtr& motion) {
    if (!motion)
        Refuse("Can not add motion is null");
    // A container that held itself would step itself without end.
    if (motion.get() == this)
        Refuse("Can not add self to group");
    // A motion held twice would be stepped twice a frame.
    if (std::ranges::find(m_Motions, motion) != m_Motions.end()) {
        const Motion& held = *motion;
        Log::Info("Already contains motion for {}", NameOfType(typeid(held)));
        return false;
    }
    m_Motions.push_back(motion);
    MeasureDuration();
    // A completed motion ignores updates, so a new child has to reopen the container.
    isCompleted = m_AllComplete = false;
    return true;
}

void ContainerMotion::Add(const std::vector<MotionPtr>& motions) {
    for (const MotionPtr& motion : motions)
        AddChild(motion);
}

void ContainerMotion::Remove(const MotionTarget& target) {
    if (!target)
        return;
    std::erase_if(m_Motions,
                  [target](const MotionPtr& child) { return child->targetObject == target; });
    MeasureDuration();
}

void ContainerMotion::Remove(const MotionTarget& target, const std::type_info& motionType) {
    if (!target)
        Refuse("Can not remove motion is null");
    // Matches the exact type only: motions of a derived type stay.
    std::erase_if(m_Motions, [target, &motionType](const MotionPtr& child) {
        return child->Overlaps(target, motionType);
    });
    MeasureDuration();
}

// This is the longest total, not the sum, for a sequence too: two children of 0.35 seconds give
// 0.35, though they play for 0.7. `HasUpdateCompleted` therefore also waits for `m_AllComplete`.
void ContainerMotion::MeasureDuration() {
    duration = 0;
    for (const MotionPtr& child : m_Motions)
        duration = std::max(duration, child->GetTotalDuration());
}

void ContainerMotion::Reset() {
    Motion::Reset();
    // By index, here and below: a child's callback may change the list.
    for (size_t index = 0; index < m_Motions.size(); ++index)
        MotionPtr(m_Motions[index])->Reset();
    m_AllComplete = false;
}

bool ContainerMotion::HasUpdateCompleted() const {
    return m_AllComplete && Motion::HasUpdateCompleted();
}

void GroupMotion::RemoveAll() {
    ContainerMotion::RemoveAll();
    Reset();
}

void GroupMotion::PlayNextFrame() {
    for (size_t index = 0; index < m_Motions.size(); ++index)
        m_Motions[index]->Update(updateTime);
    // True for an empty group; a child that repeats without end keeps it false.
    m_AllComplete = std::ranges::all_of(m_Motions, &Motion::isCompleted);
}

MotionPtr SequenceMotion::GetCurrentMotion() const {
    return position >= 0 && position < GetCount() ? m_Motions[position] : nullptr;
}

void SequenceMotion::Reset() {
    ContainerMotion::Reset();
    position = 0;
}

void SequenceMotion::PlayNextFrame() {
    float unspent = updateTime;
    while (unspent > 0 && position < GetCount()) {
        // A copy, so the child lives on if a callback takes it off the list.
        const MotionPtr child = m_Motions[position];
        const float remaining = child->GetRemainingTime();
        // With 0.1 to spend and 0.03 left in the child, it gets 0.03 and the next one 0.07. The
        // minimum carries a child over a remainder left by rounding. Every step is above zero, so
        // the loop ends even if a child is paused.
        const float step =
            remaining == 0 ? unspent : std::max(SmallestChildStep, std::min(remaining, unspent));
        child->Update(step);
        unspent -= step;
        if (child->isCompleted) {
            // Moved on before the callback, which thus sees the next child as the current one, or
            // none at the end.
            ++position;
            onPositionChanged();
        }
    }
    if (position >= GetCount())
        m_AllComplete = true;
}

std::shared_ptr<GroupMotion> MakeGroup(const std::vector<MotionPtr>& motions, MotionTarget target) {
    return MakeContainer<GroupMotion>(motions, target);
}

std::shared_ptr<SequenceMotion> MakeSequence(const std::vector<MotionPtr>& motions,
                                             MotionTarget target) {
    return MakeContainer<SequenceMotion>(motions, target);
}

std::shared_ptr<DelayMotion> MakeDelay(float seconds, Action<> onComplete) {
    auto delay = std::make_shared<DelayMotion>();
    delay->duration = seconds;
    delay->onComplete = std::move(onComplete);
    return delay;
}

}
