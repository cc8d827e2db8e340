/*
 * Draws the player's current picture over the widget's rectangle, cutting off what doesn't fit its
 * shape.
 */
#include "engine/video/VideoImage.h"

namespace Engine {

void VideoImage::Describe(Schema<VideoImage>& schema) {
    schema.Extends<Graphic>();
    schema.Required("player", &VideoImage::m_Player);
}

void VideoImage::Draw(DrawList& list, const Rect& rect, const Paint& paint) {
    // An empty rectangle would lead to a division of zero by zero below. The player isn't asked
    // for a picture that nobody sees.
    const bool isSeen = rect.Size().x > 0.0f && rect.Size().y > 0.0f && list.IsVisible(rect);
    if (const Texture* picture = m_Player && isSeen ? m_Player->Picture() : nullptr) {
        const Vec2 stretch = rect.Size() / Vec2(picture->Size());
        // A square picture of 100 in a rectangle of 200 by 100 stretches by (2, 1), so (1, 0.5) of
        // it is shown, starting at (0, 0.25).
        const Vec2 shown = stretch / std::max(stretch.x, stretch.y);
        list.AddQuad(*picture, rect, Rect::FromSize((1.0f - shown) / 2.0f, shown), paint);
    }
}

} // namespace Engine
