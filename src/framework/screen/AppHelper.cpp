/*
 * Forwards questions and commands about the app to the phone bridge.
 */
#include "framework/screen/AppHelper.h"

#include "engine/core/Log.h"
#include "engine/services/PhoneBridge.h"

using Engine::PhoneBridge;

namespace Core::AppHelper {

bool CheckAppInstalled(std::string_view bundleId) {
    try {
        return PhoneBridge::Get().CanLaunch(bundleId);
    } catch (const std::exception& exception) {
        // The caller gets the same false for a failed query as for an app that is not installed;
        // only the log tells them apart.
        Engine::Log::Error("Exception{}    at CheckAppInstalled({})", exception.what(), bundleId);
        return false;
    }
}

void MoveToBackground() {
    PhoneBridge::Get().MoveTaskToBack();
}

void Quit() {
    MoveToBackground();
    PhoneBridge::Get().FinishActivity();
}

void ForceKillProcess() {
    PhoneBridge::Get().KillProcess();
}

} // namespace Core::AppHelper
