#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

/// A sprite in the world, placed by its pivot.
class SpriteRenderer final : public Renderer {
public:
    /// How the sprite fills a size other than its own.
    enum class Mode { Plain, NineSlice, Tiled };
    BOOST_DESCRIBE_NESTED_ENUM(Mode, Plain, NineSlice, Tiled)

    static void Describe(Schema<SpriteRenderer>& schema);

    /// Without one nothing is drawn.
    const Sprite* GetSprite() const { return m_Sprite; }
    void SetSprite(const Sprite* sprite) { m_Sprite = sprite; }

    /// In world units, before the object's scale. Setting none goes back to the sprite's own size.
    Vec2 Size() const;
    void SetSize(std::optional<Vec2> size) { m_Size = size; }

    /// Both mirror about the pivot, and leave the object's children alone.
    bool FlipX() const { return m_FlipX; }
    void SetFlipX(bool flip) { m_FlipX = flip; }
    bool FlipY() const { return m_FlipY; }
    void SetFlipY(bool flip) { m_FlipY = flip; }

    void Draw(DrawList& list) override;
    Rect WorldBounds() const override;

private:
    Rect LocalRect() const;
    Affine FlippedTransform() const;

    const Sprite* m_Sprite = nullptr;
    Mode m_Mode = Mode::Plain;
    std::optional<Vec2> m_Size;
    bool m_FlipX = false;
    bool m_FlipY = false;
};

} // namespace Engine
