#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

/// The way in which an image grows with its fill amount. The round ones start at the top.
enum class FillDirection { Right, Left, Up, Down, Clockwise, Anticlockwise };
BOOST_DESCRIBE_ENUM(FillDirection, Right, Left, Up, Down, Clockwise, Anticlockwise)

/// A sprite stretched over its rectangle, or without one a solid colour. A sprite with a border is nine-sliced, and
/// keeps both its ends when it is partly filled, as a bar should.
class Image : public Graphic {
public:
    static void Describe(Schema<Image>& schema);

    Image() { SetTakesTouches(true); }

    const Engine::Sprite* Sprite() const { return m_Sprite; }
    void SetSprite(const Engine::Sprite* sprite) { m_Sprite = sprite; }

    /// Gives the widget the sprite's own size. Without a sprite nothing changes.
    void SetNativeSize();

    /// Draws the sprite unsliced, as large as fits into the rectangle without distortion.
    void SetKeepsAspect(bool keeps) { m_KeepsAspect = keeps; }

    /// From 0 to 1; anything else is clamped, and NaN is 0.
    float FillAmount() const { return Clamp01(m_FillAmount); }
    void SetFillAmount(float amount) { m_FillAmount = amount; }
    void SetFillDirection(FillDirection direction) { m_FillDirection = direction; }

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Draw(DrawList& list, const Rect& rect, const Paint& paint) override;

private:
    Rect PictureRect(const Rect& rect) const;
    Rect FilledPart() const;

    /// A bar too short for both its ends gets thinner too, so that it stays inside a round track.
    Rect RoundedOff(const Rect& filled) const;
    void DrawSector(DrawList& list, const Rect& rect, const Paint& paint) const;

    const Engine::Sprite* m_Sprite = nullptr;
    bool m_KeepsAspect = false;
    bool m_IsSliced = true;
    float m_BorderScale = 1.0f;
    FillDirection m_FillDirection = FillDirection::Right;
    float m_FillAmount = 1.0f;
};

} // namespace Engine
