/*
 * Declares the call that adds the quest panels' classes to a registry.
 */
#pragma once

namespace Engine {
class ClassRegistry;
} // namespace Engine

void RegisterQuestPanelsClasses(Engine::ClassRegistry& registry);
