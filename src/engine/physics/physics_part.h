#pragma once

#include "engine/scene/component.h"

namespace Engine {

class Simulation;

/// The order in which changes are carried over to a solver.
enum class SyncStage { Bodies, Colliders, Masses, Joints, FirstSleep };

/// A body, collider or joint. It only takes note of changes; its simulation carries them over just
/// before the next step or query, so that what stands still costs nothing.
class PhysicsPart : public Component {
protected:
    virtual Simulation& GetSimulation() const = 0;
    virtual void Sync(SyncStage stage) = 0;
    void RequestSync(SyncStage stage);

    /// For setters: the same as writing the field by name.
    template <class T>
    void Change(T& field, std::type_identity_t<T> value) {
        field = std::move(value);
        OnFieldsChanged();
    }

private:
    uint8_t m_RequestedStages = 0;

    friend class Simulation;

    LUM_TYPE(PhysicsPart)
};

}
