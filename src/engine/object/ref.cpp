/*
 * Gives each tracked thing a slot in one fixed table. Its destructor frees the slot for reuse.
 * Freeing raises the generation, so an id kept from before finds nothing even after a new tenant
 * moves in.
 */
#include "engine/object/ref.h"

#include "engine/object/census.h"
#include "engine/object/type.h"

namespace Engine {
namespace {

/// The table never moves, so a look-up is one load. Pages that are not used cost no memory.
constexpr uint32_t SlotCapacity = 1 << 21;

uint32_t SlotsUsed = 1;
uint32_t FirstFreeSlot = 0;

}

Detail::Slot Detail::Slots[SlotCapacity];

uint32_t Detail::SlotsHandedOut() {
    return SlotsUsed;
}

void Detail::ThrowGone(const std::type_info& type, bool wasSet) {
    throw std::logic_error(fmt::format("A reference to a {} was used, but {}.", NameOfType(type),
                                       wasSet ? "the object has been destroyed" : "it is not set"));
}

Tracked::Tracked() {
    uint32_t slot = FirstFreeSlot;
    if (slot != 0)
        FirstFreeSlot = Detail::Slots[slot].nextFree;
    else if (SlotsUsed < SlotCapacity)
        slot = SlotsUsed++;
    else
        throw std::length_error("There are too many objects.");
    Detail::Slots[slot].tenant = this;
    m_ObjectId = {slot, Detail::Slots[slot].generation};
}

Tracked::~Tracked() {
    Untrack();
}

void Tracked::Untrack() {
    // Finds nothing once the slot is freed, so the destructor after an early call does not put it
    // on the free list twice.
    if (!m_ObjectId.Find())
        return;
    Detail::Slots[m_ObjectId.slot] = {nullptr, m_ObjectId.generation + 1, FirstFreeSlot};
    FirstFreeSlot = m_ObjectId.slot;
}

}
