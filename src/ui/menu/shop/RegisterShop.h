#pragma once

namespace Engine {
class ClassRegistry;
} // namespace Engine

/// The shop with its packs and offers, and the stamina shop.
void RegisterShopClasses(Engine::ClassRegistry& registry);
