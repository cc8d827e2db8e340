#pragma once

namespace Engine {
class ClassRegistry;
} // namespace Engine

/// Lets content name the menu's tab of cards and its parts.
void RegisterCardsClasses(Engine::ClassRegistry& registry);
