#pragma once

namespace Engine {
class ClassRegistry;
} // namespace Engine

/// The badge and its conditions.
void RegisterBadgesClasses(Engine::ClassRegistry& registry);
