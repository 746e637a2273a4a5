/*
 * Keeps a list of running motions and steps it from back to front once a frame, beside the
 * behaviours that drive a single motion or a timed callback. m_Unstepped is the cursor of that
 * walk, shared between OnFrame and the removals, so that a callback may change the list in
 * mid-step. Removals go through RemoveIf or Clear, and both keep the cursor right.
 */
#include "minigames/framework/motion/motion_manager.h"

LUM_DESCRIBE(Dudu::MotionManager, Dudu::FlaggedWhilePaused, Fields(timeSpeed, isPauseable),
             Methods(Clear))
LUM_DESCRIBE(Dudu::MotionBehaviour, Engine::Behaviour, Watched(id, isPauseable))
LUM_DESCRIBE(Dudu::UpdateBehaviour, Dudu::DisabledWhilePaused, Watched(id))
LUM_DESCRIBE(Dudu::DelayedCallbackBehaviour, Dudu::DisabledWhilePaused,
             Watched(id, waitTime, passedTime))

namespace Dudu {

void MotionManager::Add(MotionPtr motion, bool removeOverlaps, bool removeSameTypeOnly) {
    if (!motion || Contains(motion))
        return;
    const Motion& added = *motion;
    if (removeOverlaps && removeSameTypeOnly)
        Remove(added.targetObject, typeid(added));
    else if (removeOverlaps)
        Remove(added.targetObject);
    // Set before the push, since the move leaves `motion` empty.
    motion->motionManager = this;
    m_Motions.push_back(std::move(motion));
}

void MotionManager::Remove(const MotionPtr& motion) {
    RemoveIf([removed = motion.get()](const Motion& held) { return &held == removed; });
}

void MotionManager::Remove(const MotionTarget& target) {
    // Empty targets are equal to one another, so without this check an empty one would remove all
    // motions that have no target.
    if (target)
        RemoveIf([target](const Motion& held) { return held.targetObject == target; });
}

void MotionManager::Remove(const MotionTarget& target, const std::type_info& motionType) {
    RemoveIf(
        [target, &motionType](const Motion& held) { return held.Overlaps(target, motionType); });
}

void MotionManager::RemoveById(std::string_view id) {
    // The id is copied because the view may look into the very motion that the erase destroys.
    RemoveIf([id = std::string(id)](const Motion& held) { return held.id == id; });
}

void MotionManager::Clear() {
    m_Motions.clear();
    m_Unstepped = 0;
}

void MotionManager::RemoveIf(const std::function<bool(const Motion&)>& matches) {
    for (size_t index = m_Motions.size(); index-- > 0;) {
        if (!matches(*m_Motions[index]))
            continue;
        m_Motions.erase(m_Motions.begin() + ptrdiff_t(index));
        // An erase in front of the cursor shifts the waiting motions down by one. With three
        // motions and index 2 being stepped, m_Unstepped is 2; if a callback then removes index 0,
        // it becomes 1, and the next step takes the former index 1.
        if (index < m_Unstepped)
            --m_Unstepped;
    }
}

bool MotionManager::HasMotion(const MotionTarget& target) const {
    return target && std::ranges::any_of(m_Motions, [&](const MotionPtr& held) {
               return held->targetObject == target;
           });
}

bool MotionManager::Contains(const MotionPtr& motion) const {
    return std::ranges::find(m_Motions, motion) != m_Motions.end();
}

void MotionManager::Pause() {
    if (isPauseable)
        FlaggedWhilePaused::Pause();
}

void MotionManager::OnFrame() {
    if (isPaused)
        return;
    m_Unstepped = m_Motions.size();
    while (m_Unstepped > 0) {
        // The copy keeps the motion alive should its own callback remove it. The cursor moves
        // before the update, so motions appended meanwhile lie behind it and wait for the next
        // frame.
        const MotionPtr motion = m_Motions[--m_Unstepped];
        motion->speedFactor = timeSpeed;
        motion->Update();
        if (motion->isCompleted || motion->isDestroyed)
            Remove(motion);
    }
}

MotionTarget MotionBehaviour::GetTargetObject() const {
    return currentMotion ? currentMotion->targetObject : MotionTarget();
}

void MotionBehaviour::Pause() {
    if (isPauseable)
        SetEnabled(false);
}

void MotionBehaviour::Resume() {
    if (isPauseable)
        SetEnabled(true);
}

void MotionBehaviour::OnFrame() {
    if (currentMotion)
        currentMotion->Update();
    if (!currentMotion || currentMotion->isCompleted)
        Destroy(this);
}

void DelayedCallbackBehaviour::OnFrame() {
    passedTime += useUnScaleTime ? Time::UnscaledDelta() : Time::Delta();
    if (passedTime < waitTime)
        return;
    // The member callback still runs after this call, so the code relies on Destroy not freeing
    // the object at once.
    Destroy(this);
    onComplete();
}

void SetEnabledWithMotions(Behaviour& owner, bool enabled) {
    owner.SetEnabled(enabled);
    if (const Ref<MotionManager> motions = owner.GetComponent<MotionManager>())
        motions->SetEnabled(enabled);
}

}
