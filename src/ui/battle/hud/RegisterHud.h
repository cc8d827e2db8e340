#pragma once

namespace Engine {
class ClassRegistry;
} // namespace Engine

/// Lets content name the battle's screen and its parts.
void RegisterHudClasses(Engine::ClassRegistry& registry);
