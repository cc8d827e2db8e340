/*
 * Hands out slots whose generation counters decide whether a lifetime still goes on. Opening takes
 * a free slot or appends one; cancelling raises its counter and frees it for reuse.
 */
#include "engine/core/Lifetime.h"

#include <vector>

namespace Engine {
namespace {

constinit std::uint32_t g_ProcessGeneration = 1;

struct Slots {
    std::vector<std::uint32_t> generations{g_ProcessGeneration};
    std::vector<std::uint32_t> free;
};

Slots& TheSlots() {
    // Never destroyed: static objects may still look at their lifetimes while the process exits.
    static Slots* const slots = new Slots;
    return *slots;
}

} // namespace

// Points at a lone 1 until the table exists, so `Lifetime::Process()` is alive even during static
// initialisation.
constinit std::uint32_t* Detail::g_Generations = &g_ProcessGeneration;

void Scope::Open() const {
    Slots& slots = TheSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        // The append may have moved the array that `IsAlive` reads through this pointer.
        Detail::g_Generations = slots.generations.data();
    }
    const std::uint32_t slot = slots.free.back();
    slots.free.pop_back();
    m_Current = Lifetime(slot, slots.generations[slot]);
}

void Scope::Cancel() {
    if (m_Current.m_Slot == 0) {
        return;
    }
    Slots& slots = TheSlots();
    // Tokens of generation 1 stay dead once this reads 2, even when the slot is reused.
    ++slots.generations[m_Current.m_Slot];
    slots.free.push_back(m_Current.m_Slot);
    m_Current = Lifetime();
}

} // namespace Engine
