#pragma once

namespace Engine {
class ClassRegistry;
} // namespace Engine

/// Lets content name the components and data assets of the player's data.
void RegisterPlayerClasses(Engine::ClassRegistry& registry);
