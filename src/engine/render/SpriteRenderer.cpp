/*
 * Draws one sprite plain, nine-sliced or tiled. Drawing and bounds use the same rectangle and the
 * same flipped transform, so a change to either reaches both. Without a sprite nothing is drawn,
 * and the bounds are the object's position.
 */
#include "engine/render/SpriteRenderer.h"

namespace Engine {

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
    schema.Extends<Renderer>();
    schema.Field("sprite", &SpriteRenderer::m_Sprite);
    schema.Field("mode", &SpriteRenderer::m_Mode);
    schema.Field("size", &SpriteRenderer::m_Size);
    schema.Field("flipX", &SpriteRenderer::m_FlipX);
    schema.Field("flipY", &SpriteRenderer::m_FlipY);
}

Vec2 SpriteRenderer::Size() const {
    // A size set here wins over the sprite's own, which is turned from reference pixels into
    // units.
    return m_Size.value_or(m_Sprite ? m_Sprite->size / PixelsPerUnit : Vec2(0.0f));
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!m_Sprite) {
        return;
    }
    list.PushTransform(FlippedTransform());
    switch (m_Mode) {
    case Mode::Plain: list.AddSprite(*m_Sprite, LocalRect(), CurrentPaint()); break;
    case Mode::NineSlice: list.AddNineSlice(*m_Sprite, LocalRect(), CurrentPaint(), 1.0f / PixelsPerUnit); break;
    case Mode::Tiled: list.AddTiled(*m_Sprite, LocalRect(), CurrentPaint(), 1.0f / PixelsPerUnit); break;
    }
    list.Pop();
}

Rect SpriteRenderer::WorldBounds() const {
    return m_Sprite ? FlippedTransform().Bounds(LocalRect()) : Renderer::WorldBounds();
}

Rect SpriteRenderer::LocalRect() const {
    // Needs a sprite: both callers check for one first.
    const Vec2 size = Size();
    return Rect::FromSize(-m_Sprite->pivot * size, size);
}

Affine SpriteRenderer::FlippedTransform() const {
    const Affine& world = GetObject().WorldTransform();
    // Negating an axis mirrors around the pivot, so a sprite with its pivot at the left edge
    // swings over to the other side.
    return {m_FlipX ? -world.x : world.x, m_FlipY ? -world.y : world.y, world.origin};
}

} // namespace Engine
