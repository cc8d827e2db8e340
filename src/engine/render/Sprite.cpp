#include "engine/render/Sprite.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Content.h"

#include <filesystem>

namespace Engine {
namespace {

Sprite::Border ReadBorder(const Json& json) {
    const std::vector<Json> sides = json.Items(4);
    return {sides[0].AsFloat(), sides[1].AsFloat(), sides[2].AsFloat(), sides[3].AsFloat()};
}

} // namespace

const Sprite* Sprite::Find(std::string_view path) {
    const std::string normal = Content::Normalize(path);
    const std::size_t slash = normal.find('/');
    if (slash == std::string::npos) {
        return nullptr;
    }
    const SpriteAtlas* atlas = Assets::Get().Find<SpriteAtlas>(normal.substr(0, slash));
    return atlas ? atlas->Find(normal.substr(slash + 1)) : nullptr;
}

std::unique_ptr<SpriteAtlas> SpriteAtlas::Load(const std::string& path) {
    const std::string file = fmt::format("{}/{}.json", Content::Get().AtlasFolder(), path);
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
    const std::string file = fmt::format("{}/{}", Content::Get().AtlasFolder(), json["file"].AsText());
    const std::vector<Json> size = json["size"].Items(2);
    m_Pages.push_back(Texture::FromFile(file, {size[0].AsInt(), size[1].AsInt()}));
    m_Pages.back().SetSolidTexel(json["solid"].AsVec2());
}

void SpriteAtlas::ReadSprite(const std::string& name, const Json& json) {
    const int pageIndex = json["page"].AsInt();
    if (pageIndex < 0 || pageIndex >= std::ssize(m_Pages)) {
        json["page"].Fail("there is no such page");
    }
    const Texture& page = m_Pages[pageIndex];
    const Vec2 pageSize(page.Size());
    const Rect texels = json["rect"].AsRect();

    Sprite sprite{.name = name, .texture = &page, .uv = {texels.min / pageSize, texels.max / pageSize}};
    sprite.size = json["size"].AsVec2();
    json.GetIfPresent("pivot", sprite.pivot);
    if (const std::optional<Json> border = json.Find("border")) {
        sprite.border = ReadBorder(*border);
    }
    if (const std::optional<Json> flash = json.Find("flash")) {
        sprite.flashOffset = (flash->AsVec2() - texels.min) / pageSize;
    }
    if (const std::optional<Json> joint = json.Find("joint")) {
        sprite.joint = joint->AsVec2();
    }
    m_Sprites.emplace(name, std::move(sprite));
}

} // namespace Engine
