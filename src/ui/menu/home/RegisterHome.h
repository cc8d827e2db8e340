#pragma once

namespace Engine {
class ClassRegistry;
} // namespace Engine

/// The home screen, the chapter's announcement and the menu's two bars.
void RegisterHomeClasses(Engine::ClassRegistry& registry);
