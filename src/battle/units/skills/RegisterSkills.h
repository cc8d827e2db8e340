#pragma once

namespace Engine {
class ClassRegistry;
}

/// Skills, their triggers and steps, and bullets.
void RegisterSkillClasses(Engine::ClassRegistry& registry);
