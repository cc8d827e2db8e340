/*
 * Keeps a stack of destroy functions and runs it from the top down.
 */
#include "engine/core/Facility.h"

#include <vector>

namespace Engine {
namespace {

constinit std::vector<void (*)()> g_Destructors;

} // namespace

void Detail::AtFacilitiesEnd(void (*destroy)()) {
    g_Destructors.push_back(destroy);
}

void EndFacilities() {
    while (!g_Destructors.empty()) {
        const auto destroy = g_Destructors.back();
        // Popped before the call, so that `destroy` may itself register another.
        g_Destructors.pop_back();
        destroy();
    }
}

} // namespace Engine
