/*
 * Loads atlases from JSON and finds sprites by name. Pages must be read before sprites, since a
 * sprite refers to its page by index and divides its texel positions by the page's size. Atlases
 * own their pages together, while the table of known pages holds only weak references. A sprite's
 * plain texture pointer therefore holds only while some atlas keeps the page.
 */
#include "engine/render/Sprite.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Content.h"

#include <filesystem>

namespace Engine {
namespace {

Sprite::Border ReadBorder(const Json& json) {
    // The order is left, bottom, right, top.
    const std::vector<Json> sides = json.Items(4);
    return {sides[0].AsFloat(), sides[1].AsFloat(), sides[2].AsFloat(), sides[3].AsFloat()};
}

/// Atlases packed together share their pages, so that their pictures can join one draw call: each page is one texture,
/// whichever atlas names it first, and lives while an atlas that names it does. Atlases load on the main thread.
std::shared_ptr<const Texture> SharedPage(const Json& json) {
    static std::map<std::string, std::weak_ptr<const Texture>, std::less<>> pages;

    const std::string file = fmt::format("{}/{}", Content::Get().AtlasFolder(), json["file"].AsText());
    const std::vector<Json> sides = json["size"].Items(2);
    const Int2 size{sides[0].AsInt(), sides[1].AsInt()};
    const Vec2 solid = json["solid"].AsVec2();

    // This has to come before `known` is taken: a new entry is still empty and counts as expired,
    // so erasing afterwards would leave the reference dangling.
    std::erase_if(pages, [](const auto& entry) { return entry.second.expired(); });
    std::weak_ptr<const Texture>& known = pages[file];
    if (std::shared_ptr<const Texture> page = known.lock()) {
        // Sprites of both atlases divide by the size of this one texture, so the two files must
        // agree on it.
        if (page->Size() != size) {
            json["size"].Fail("differs from the size that another atlas gives this page");
        }
        return page;
    }
    auto page = std::make_shared<Texture>(Texture::FromFile(file, size));
    page->SetSolidTexel(solid);
    known = page;
    return page;
}

} // namespace

const Sprite* Sprite::Find(std::string_view path) {
    const std::string normal = Content::Normalize(path);
    // Only the first slash divides: "Kit/Card/Card_0" is the sprite "Card/Card_0" of the atlas
    // "Kit".
    const std::size_t slash = normal.find('/');
    if (slash == std::string::npos) {
        return nullptr;
    }
    const SpriteAtlas* atlas = Assets::Get().Find<SpriteAtlas>(normal.substr(0, slash));
    return atlas ? atlas->Find(normal.substr(slash + 1)) : nullptr;
}

std::unique_ptr<SpriteAtlas> SpriteAtlas::Load(const std::string& path) {
    const std::string file = fmt::format("{}/{}.json", Content::Get().AtlasFolder(), path);
    // A missing file gives null instead of an error.
    if (!std::filesystem::is_regular_file(file)) {
        return nullptr;
    }
    const Json json = Json::Parse(ReadFile(file), file);
    auto atlas = std::make_unique<SpriteAtlas>();
    for (const Json& page : json["pages"].Items()) {
        atlas->ReadPage(page);
    }
    for (const auto& [name, sprite] : json["sprites"].Members()) {
        atlas->ReadSprite(name, sprite);
    }
    return atlas;
}

const Sprite* SpriteAtlas::Find(std::string_view name) const {
    const auto found = m_Sprites.find(name);
    return found != m_Sprites.end() ? &found->second : nullptr;
}

void SpriteAtlas::ReadPage(const Json& json) {
    m_Pages.push_back(SharedPage(json));
}

void SpriteAtlas::ReadSprite(const std::string& name, const Json& json) {
    const int pageIndex = json["page"].AsInt();
    if (pageIndex < 0 || pageIndex >= std::ssize(m_Pages)) {
        json["page"].Fail("there is no such page");
    }
    const Texture& page = *m_Pages[pageIndex];
    const Vec2 pageSize(page.Size());
    const Rect texels = json["rect"].AsRect();

    // On a page of 1024 x 512, texels from (256, 128) to (512, 256) become coordinates from (0.25,
    // 0.25) to (0.5, 0.5).
    Sprite sprite{.name = name, .texture = &page, .uv = {texels.min / pageSize, texels.max / pageSize}};
    sprite.size = json["size"].AsVec2();
    json.GetIfPresent("pivot", sprite.pivot);
    if (const std::optional<Json> border = json.Find("border")) {
        sprite.border = ReadBorder(*border);
    }
    if (const std::optional<Json> flash = json.Find("flash")) {
        // Kept as an offset, so that adding it to any coordinate of the picture gives the same
        // spot on the silhouette.
        sprite.flashOffset = (flash->AsVec2() - texels.min) / pageSize;
    }
    if (const std::optional<Json> joint = json.Find("joint")) {
        sprite.joint = joint->AsVec2();
    }
    // Should a name come twice, `emplace` keeps the first.
    m_Sprites.emplace(name, std::move(sprite));
}

} // namespace Engine
