#pragma once

namespace Engine {
class ClassRegistry;
} // namespace Engine

/// The calendar and the offline reward.
void RegisterRewardsClasses(Engine::ClassRegistry& registry);
