#pragma once

#include <string>

namespace Engine {

/// An `Error` that names what is missing, unless `Content` has all of its folders and the packed art.
void RequireContent();

/// Where the system keeps this program's data for the player.
std::string DefaultDataFolder(const std::string& program);

/// Makes the running engine's data folder if need be, and opens the store in it. An `Error` when nothing can be
/// written there or another game is using it.
void OpenDataFolder();

} // namespace Engine
