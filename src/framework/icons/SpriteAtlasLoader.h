#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/schema/Schema.h"

/// An atlas under its tag, with a count of the sprites that were taken from it.
class SpriteAtlasLoader {
public:
    static void Describe(Engine::Schema<SpriteAtlasLoader>& schema) {
        schema.Required("tag", &SpriteAtlasLoader::m_Tag);
        schema.Required("atlas", &SpriteAtlasLoader::m_Atlas);
    }

    SpriteAtlasLoader() = default;
    SpriteAtlasLoader(std::string tag, const Engine::SpriteAtlas* atlas) : m_Tag(std::move(tag)), m_Atlas(atlas) {}

    const std::string& AtlasTag() const { return m_Tag; }

    /// Null once it is unloaded.
    const Engine::SpriteAtlas* Atlas() const { return m_Atlas; }
    bool IsLoaded() const { return m_Atlas != nullptr; }

    std::int64_t RefCount() const { return m_RefCount; }
    bool Releasable() const { return m_RefCount == 0; }
    void IncreaseRefCount() { ++m_RefCount; }
    void ResetRefCount() { m_RefCount = 0; }

    /// Lets go of the atlas for good. Sprites that were handed out stay valid, since the engine owns them.
    void UnloadAtlas() {
        m_Atlas = nullptr;
        ResetRefCount();
    }

private:
    std::string m_Tag;
    const Engine::SpriteAtlas* m_Atlas = nullptr;
    std::int64_t m_RefCount = 0;
};
