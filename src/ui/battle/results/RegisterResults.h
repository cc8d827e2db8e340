#pragma once

namespace Engine {
class ClassRegistry;
} // namespace Engine

/// Lets content name the pop-ups that interrupt or end a battle.
void RegisterResultsClasses(Engine::ClassRegistry& registry);
