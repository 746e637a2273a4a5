/*
 * Keeps the force that each behaviour has gathered and combines several behaviours into one. A
 * frame first runs `UpdateForces`, which fades or clears the gathered forces down the whole tree,
 * and then `GetSteering`, which adds to them. Without the first step the forces would grow from
 * frame to frame. Composites hold plain pointers to their children and pass them a zero force.
 */
#include "minigames/framework/steering/steering_behaviour.h"

LUM_DESCRIBE_ENUM(Dudu::Steering::SteeringForceUpdateOption, CLEAR, DECAY)
LUM_DESCRIBE_RECORD(Dudu::Steering::SteeringBehaviour,
                    Fields(weight, appliedForce, updateOption, decaySpeed, isEnabled))
LUM_DESCRIBE_RECORD(Dudu::Steering::AgentSteeringBehaviour, Base(Dudu::Steering::SteeringBehaviour),
                    Fields(maxAcceleration))
LUM_DESCRIBE_RECORD(Dudu::Steering::CompositeSteeringBehaviour,
                    Base(Dudu::Steering::SteeringBehaviour))
LUM_DESCRIBE_RECORD(Dudu::Steering::SteeringPriorityBehaviour,
                    Base(Dudu::Steering::CompositeSteeringBehaviour), Fields(epsilon))
LUM_DESCRIBE_RECORD(Dudu::Steering::SteeringWeightBehaviour,
                    Base(Dudu::Steering::CompositeSteeringBehaviour), Fields(totalWeight))

namespace Dudu::Steering {

void SteeringBehaviour::UpdateForces() {
    // A decay speed of 2 and a frame of 0.1 seconds keep 0.8 of the force. The clamp stops a long
    // frame from turning the force around, and a speed of 0 clears it just as `CLEAR` does.
    if (updateOption == SteeringForceUpdateOption::DECAY && decaySpeed != 0)
        appliedForce *= 1 - Math::Clamp01(decaySpeed * Time::Delta());
    else
        appliedForce = {};
}

const SteeringEntity& AgentSteeringBehaviour::Require(const EntityPtr& entity) {
    if (!entity)
        throw std::logic_error("A steering behaviour has no entity");
    return *entity;
}

void CompositeSteeringBehaviour::ClearForces() {
    SteeringBehaviour::ClearForces();
    for (SteeringBehaviour* child : behaviours) {
        child->ClearForces();
    }
}

void CompositeSteeringBehaviour::UpdateForces() {
    SteeringBehaviour::UpdateForces();
    // Disabled children are updated too, so they don't come back with an old force. A child
    // reached through two composites would decay twice in a frame.
    for (SteeringBehaviour* child : behaviours) {
        child->UpdateForces();
    }
}

Vector3 SteeringPriorityBehaviour::GetSteering(Vector3) {
    for (SteeringBehaviour* child : behaviours) {
        if (!child->isEnabled)
            continue;
        // A child that is too weak has still been run and has gathered its force; those after the
        // chosen one are not run at all.
        if (const Vector3 push = child->GetSteering({}); push.Length() > epsilon)
            return appliedForce += push;
    }
    return {};
}

Vector3 SteeringWeightBehaviour::GetSteering(Vector3) {
    appliedBehaviours.clear();
    // The budget starts afresh with each call, so a force left over from decay doesn't count
    // against it.
    float used = 0;
    for (SteeringBehaviour* child : behaviours) {
        if (!child->isEnabled)
            continue;
        const Vector3 push = child->GetSteering({});
        const float cost = push.Length() * child->weight;
        // Skips a cost of zero or below, and also one that is not a number.
        if (!(cost > 0))
            continue;
        appliedBehaviours.push_back(child);
        // With a total of 1 and two pushes of length 1 weighted 0.7 and 0.5, the first adds 0.7
        // and the second gets only the remaining 0.3. Later children are not run, so their order
        // is their priority.
        if (used + cost >= totalWeight)
            return appliedForce += push * (totalWeight - used);
        appliedForce += push * child->weight;
        used += cost;
    }
    return appliedForce;
}

void SteeringWeightBehaviour::Insert(int index, SteeringBehaviour& behaviour) {
    // An index equal to the size is allowed and appends.
    if (index < 0 || index > std::ssize(behaviours))
        throw std::out_of_range(fmt::format("No place {} among the steering behaviours", index));
    behaviours.insert(behaviours.begin() + index, &behaviour);
}

bool SteeringWeightBehaviour::Remove(const SteeringBehaviour& behaviour) {
    // Children are matched by address, not by value, and only the first match is removed.
    const auto found = std::ranges::find(behaviours, &behaviour);
    if (found == behaviours.end())
        return false;
    behaviours.erase(found);
    return true;
}

bool SteeringWeightBehaviour::Contains(const SteeringBehaviour& behaviour) const {
    return std::ranges::find(behaviours, &behaviour) != behaviours.end();
}

}
