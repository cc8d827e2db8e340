#pragma once

#include "engine/render/Texture.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Json;

/// One picture of an atlas. A field of type `const Sprite*` names it as "Kit/button_green".
struct Sprite {
    struct Border {
        float left = 0.0f;
        float bottom = 0.0f;
        float right = 0.0f;
        float top = 0.0f;

        friend bool operator==(const Border&, const Border&) = default;
    };

    /// By the atlas's name and the sprite's; null when there is none.
    static const Sprite* Find(std::string_view path);

    /// The picture around its pivot, in reference pixels.
    Rect Bounds() const { return Rect::FromSize(-pivot * size, size); }

    bool HasBorder() const { return border != Border(); }

    /// The texture coordinates at these fractions of the picture, from its bottom left.
    Vec2 UvAt(Vec2 fraction) const { return uv.At({fraction.x, 1.0f - fraction.y}); }

    /// Within its atlas.
    std::string name;
    const Texture* texture = nullptr;
    /// `min` is the picture's top left.
    Rect uv;
    /// From `uv` to the white silhouette on the same page, where one was packed.
    std::optional<Vec2> flashOffset;
    /// In reference pixels.
    Vec2 size{0.0f};
    /// A fraction of the size, from the bottom left.
    Vec2 pivot{0.5f};
    /// The nine-slice margins, in reference pixels.
    Border border;
    /// Only for a layer of a picture: where its pivot lies, in reference pixels from the picture's own.
    std::optional<Vec2> joint;
};

/// The sprites packed from one top-level folder of the art. Its asset path is that folder's name. Atlases packed as a
/// set share their pages.
class SpriteAtlas {
public:
    static std::unique_ptr<SpriteAtlas> Load(const std::string& path);

    /// The sprite with a name such as "button_green" or "Card/Card_0"; null when there is none.
    const Sprite* Find(std::string_view name) const;

    const std::map<std::string, Sprite, std::less<>>& Sprites() const { return m_Sprites; }

private:
    void ReadPage(const Json& json);
    void ReadSprite(const std::string& name, const Json& json);

    std::vector<std::shared_ptr<const Texture>> m_Pages;
    std::map<std::string, Sprite, std::less<>> m_Sprites;
};

} // namespace Engine
