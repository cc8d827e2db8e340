#pragma once

#include <string_view>

/// The game as one app among the others of a phone.
namespace Core::AppHelper {

/// False, with an error logged, when the phone refuses to tell.
bool CheckAppInstalled(std::string_view bundleId);

void MoveToBackground();
void Quit();

/// At once, and without saving.
void ForceKillProcess();

} // namespace Core::AppHelper
