#pragma once

namespace Engine {
class ClassRegistry;
} // namespace Engine

/// The three families of quests, their managers and their parts.
void RegisterQuestsClasses(Engine::ClassRegistry& registry);
