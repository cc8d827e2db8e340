#pragma once

namespace Engine {
class ClassRegistry;
} // namespace Engine

/// Lets content name the components of the outside services.
void RegisterServicesClasses(Engine::ClassRegistry& registry);
