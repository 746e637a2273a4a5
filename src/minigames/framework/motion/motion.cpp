#include "minigames/framework/motion/motion.h"

#include "minigames/framework/motion/motion_manager.h"
#include "minigames/framework/util/component_extensions.h"

#include <unordered_set>

namespace Dudu {

namespace {

/// Every motion in being. Never freed, so that no motion outlives it.
std::unordered_set<Motion*>& Living() {
    static auto* living = new std::unordered_set<Motion*>;
    return *living;
}

}

Motion::Motion() {
    static const bool releasesOnUnload =
        (Scenes::OnUnloaded.Add(Forever, [] { ReleaseOrphanedCallbacks(); }), true);
    (void)releasesOnUnload;
    Living().insert(this);
}

Motion::~Motion() {
    Living().erase(this);
}

void Motion::ReleaseOrphanedCallbacks() {
    // Letting go may end motions, which leave the set: they are let go after the walk.
    std::vector<Action<>> released;
    for (Motion* motion : Living()) {
        for (Action<>* callback : {&motion->onStart, &motion->onUpdate, &motion->onRepeat,
                                   &motion->onComplete, &motion->onReset}) {
            if (!*callback)
                released.push_back(std::exchange(*callback, nullptr));
        }
    }
}

MotionTarget MotionTarget::At(const void* address) {
    MotionTarget target;
    target.m_Address = address;
    return target;
}

float Motion::GetProgress() const {
    if (duration <= 0)
        return HasUpdateStarted() ? 1 : 0;
    return Math::Clamp01((time - startDelay) / duration);
}

void Motion::Update() {
    Update(useUnscaledTime ? Time::UnscaledDelta() : Time::Delta());
}

void Motion::Update(float deltaTime) {
    if (paused || deltaTime < 0 || isCompleted)
        return;
    updateTime = speedFactor * ((useFrameBased ? customDeltaTime : deltaTime) * deltaSpeed);
    // Judged before the step is added: taking it off again would round, and could lose the start.
    const bool wasWaiting = time <= startDelay;
    time += updateTime;
    ProcessUpdate(wasWaiting);
}

void Motion::ProcessFrame(float playedTime, float playDuration) {
    const bool wasWaiting = time <= startDelay;
    time = playedTime;
    duration = playDuration;
    ProcessUpdate(wasWaiting);
}

void Motion::ProcessUpdate(bool wasWaiting) {
    // A callback may let go of the last pointer to this motion.
    const MotionPtr alive = weak_from_this().lock();
    if (HasUpdateStarted()) {
        // A step that lands exactly on the end of the delay counts as waiting on both sides.
        if (wasWaiting && !std::exchange(m_HasStarted, true))
            onStart();
        PlayNextFrame();
        onUpdate();
    }
    if (HasUpdateCompleted())
        UpdateComplete();
}

bool Motion::HasUpdateCompleted() const {
    return time >= GetTotalDuration() && !isCompleted;
}

void Motion::UpdateComplete() {
    if (repeatTotal < 0 || repeatCount < repeatTotal) {
        ++repeatCount;
        RepeatUpdate();
        onRepeat();
    } else {
        isCompleted = true;
        onComplete();
    }
}

void Motion::Reset() {
    isCompleted = false;
    m_HasStarted = false;
    time = 0;
    onReset();
}

void Motion::OnDestroy() {
    const MotionPtr alive = weak_from_this().lock();
    isDestroyed = true;
    if (const Ref<MotionManager> manager = std::exchange(motionManager, nullptr))
        manager->Remove(alive);
    onComplete = onRepeat = onStart = onUpdate = nullptr;
}

bool Motion::Overlaps(const Motion& motion) const {
    return Overlaps(motion.targetObject, typeid(motion));
}

bool Motion::Overlaps(const MotionTarget& target, const std::type_info& motionType) const {
    return targetObject && targetObject == target && typeid(*this) == motionType;
}

Ref<MotionBehaviour> Motion::AddBehaviour(Ref<Component> component, std::string behaviourId,
                                          bool removeIfOverlaps) {
    return ComponentExtensions::AddMotionBehaviour(component, shared_from_this(),
                                                   std::move(behaviourId), removeIfOverlaps, false);
}

}
