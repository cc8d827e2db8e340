#pragma once

namespace Engine {
class ClassRegistry;
} // namespace Engine

/// Lets content name the components and shared assets of the battle.
void RegisterBattleClasses(Engine::ClassRegistry& registry);
