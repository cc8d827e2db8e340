#include "engine/platform/QuitSignals.h"

#include <atomic>
#include <csignal>

namespace Engine {
namespace {

// A signal handler can reach nothing but a global.
constinit std::atomic<bool> g_HasArrived = false;

void HandleWith(void (*handler)(int)) {
    std::signal(SIGINT, handler);
    std::signal(SIGTERM, handler);
}

} // namespace

QuitSignals::QuitSignals() {
    g_HasArrived = false;
    HandleWith([](int) { g_HasArrived = true; });
}

QuitSignals::~QuitSignals() {
    HandleWith(SIG_DFL);
}

bool QuitSignals::HasArrived() {
    return g_HasArrived;
}

} // namespace Engine
