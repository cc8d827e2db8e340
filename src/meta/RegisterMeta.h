#pragma once

namespace Engine {
class ClassRegistry;
} // namespace Engine

/// Lets content name the components of the quests, rewards and badges.
void RegisterMetaClasses(Engine::ClassRegistry& registry);
