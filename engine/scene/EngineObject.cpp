/*
 * Gives each engine object a slot and a generation number, and tells whether such a pair still
 * names a live object. Construction takes a slot, and Kill returns it with a raised generation.
 */
#include "engine/scene/EngineObject.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    EngineObject* object = nullptr;
    std::uint32_t generation = 1;
};

struct SlotTable {
    std::vector<Slot> slots{Slot{}}; // slot 0 is never used, so a zero Ref is empty
    std::vector<std::uint32_t> free;
};

SlotTable& Table() {
    static SlotTable table;
    return table;
}

} // namespace

EngineObject::EngineObject() {
    SlotTable& t = Table();
    if (t.free.empty()) {
        _slot = static_cast<std::uint32_t>(t.slots.size());
        t.slots.push_back({});
    } else {
        // If slot 5 dies at generation 1, its next owner gets (5, 2), and a Ref holding (5, 1)
        // stays dead.
        _slot = t.free.back();
        t.free.pop_back();
    }
    t.slots[_slot].object = this;
    _generation = t.slots[_slot].generation;
}

EngineObject::~EngineObject() {
    Kill();
}

void EngineObject::Kill() {
    SlotTable& t = Table();
    Slot& s = t.slots[_slot];
    // The destructor calls Kill again after an earlier one; returning here keeps the slot from
    // entering the free list twice.
    if (s.object != this || s.generation != _generation)
        return;
    s.object = nullptr;
    ++s.generation;
    t.free.push_back(_slot);
}

bool EngineObject::IsAlive(std::uint32_t slot, std::uint32_t generation) {
    const SlotTable& t = Table();
    return slot != 0 && slot < t.slots.size() && t.slots[slot].generation == generation &&
           t.slots[slot].object != nullptr;
}

EngineObject* EngineObject::Resolve(std::uint32_t slot, std::uint32_t generation) {
    return IsAlive(slot, generation) ? Table().slots[slot].object : nullptr;
}

} // namespace engine
