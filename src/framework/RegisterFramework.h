#pragma once

namespace Engine {
class ClassRegistry;
} // namespace Engine

/// Lets content name the framework's components and data assets.
void RegisterFrameworkClasses(Engine::ClassRegistry& registry);
