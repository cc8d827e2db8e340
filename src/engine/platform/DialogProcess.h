#pragma once

#include <functional>

namespace Engine {

/// Runs `dialog` in a process of its own and waits until it ends: true when `dialog` returned true. The process holds
/// none of the game's open files, its standard streams among them, and nothing that it starts outlives the game,
/// however the game ends. SIGINT, SIGTERM and SIGHUP while it runs end it at once, and then the game of that same
/// signal; a signal that the game was started to ignore stays ignored. Call it from the main thread, as the dialog dies
/// with the thread that started it.
bool RunDialogProcess(const std::function<bool()>& dialog);

} // namespace Engine
