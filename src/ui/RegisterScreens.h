#pragma once

namespace Engine {
class ClassRegistry;
} // namespace Engine

/// Lets content name the components of the game's screens.
void RegisterScreensClasses(Engine::ClassRegistry& registry);
