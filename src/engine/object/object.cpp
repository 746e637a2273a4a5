#include "engine/object/object.h"

#include "engine/object/census.h"
#include "engine/object/describe.h"
#include "engine/runtime/time.h"

namespace Engine {
namespace {

struct DelayedDestruction {
    Ref<Object> object;
    double time;
};

struct Dependant {
    RefBase owner;
    Ref<Object> object;
};

std::vector<Ref<Object>> Doomed;
std::vector<DelayedDestruction> Delayed;
std::vector<Dependant> Dependants;
/// Freed at the next frame or at shutdown. What a process that ends without either leaves here is
/// not destroyed as the program's statics go, since an object's end reaches into others of them.
[[clang::no_destroy]] std::vector<std::unique_ptr<Object>> Buried;

/// Adds to `due` what was to be destroyed with an owner that has gone.
void TakeOrphans(std::vector<Ref<Object>>& due) {
    std::erase_if(Dependants, [&](const Dependant& entry) {
        const bool isDue = !entry.object || !entry.owner;
        if (isDue)
            due.push_back(entry.object);
        return isDue;
    });
}

void DoomThoseDue() {
    std::vector<Ref<Object>> due;
    std::erase_if(Delayed, [&](const DelayedDestruction& entry) {
        const bool isDue = !entry.object || entry.time <= Time::Now();
        if (isDue)
            due.push_back(entry.object);
        return isDue;
    });
    TakeOrphans(due);
    for (const Ref<Object>& object : due)
        Destroy(object);
}

}

void Detail::DoomOrphans() {
    std::vector<Ref<Object>> due;
    TakeOrphans(due);
    for (const Ref<Object>& object : due)
        Destroy(object);
}

const Type& Object::StaticType() {
    static const Type& type = TypeBuilder::Build(typeid(Object), &DescribeType);
    return type;
}

void Object::DescribeType(TypeBuilder&) {}

Object::~Object() = default;

const Type& Object::GetType() const {
    return StaticType();
}

void Object::NotifyFieldsChanged() {}

void Object::AddHeld(std::vector<ObjectId>&) const {}

void Object::BeginDestruction() {
    m_IsDoomed = true;
}

void Object::FinishDestruction() {
    Bury();
}

void Object::Bury() {
    if (!GetObjectId().Find())
        return;
    Untrack();
    Buried.emplace_back(this);
}

void Destroy(Ref<Object> object, float delay) {
    if (!object)
        return;
    if (delay > 0)
        Delayed.push_back({object, Time::Now() + delay});
    else
        Graveyard::Doom(*object);
}

void DestroyNow(Ref<Object> object) {
    if (object)
        Graveyard::Finish(*object);
}

void DestroyWith(const RefBase& owner, Ref<Object> object) {
    Dependants.push_back({owner, object});
}

void Graveyard::Doom(Object& object) {
    if (std::exchange(object.m_DestructionBegun, true))
        return;
    Doomed.push_back(&object);
    object.BeginDestruction();
}

void Graveyard::Finish(Object& object) {
    if (!std::exchange(object.m_DestructionBegun, true))
        object.BeginDestruction();
    if (object.GetObjectId().Find() && !std::exchange(object.m_DestructionFinishing, true))
        object.FinishDestruction();
}

void Graveyard::FinishDoomed() {
    DoomThoseDue();
    // Destroy hooks doom further objects, so the list grows while it is walked.
    for (size_t i = 0; i < Doomed.size(); ++i)
        DestroyNow(Doomed[i]);
    Doomed.clear();
}

void Graveyard::FreeMemory() {
    while (!Buried.empty())
        std::exchange(Buried, {});
}

}
