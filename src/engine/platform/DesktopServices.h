#pragma once

namespace Engine {

/// Puts the machine's own clipboard, browser and sound device in the place of a `Runtime`'s quiet ones. It needs an
/// open `Window`.
void InstallDesktopServices();

} // namespace Engine
