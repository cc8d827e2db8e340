#pragma once

#include "engine/render/DrawList.h"
#include "engine/ui/Look.h"
#include "engine/ui/Widget.h"

namespace Engine {

/// Something that a canvas draws: parents before their children, components in template order.
class Graphic : public WidgetPart, public IPreferredSize {
public:
    static void Describe(Schema<Graphic>& schema);

    Engine::Color Color() const { return m_Color; }
    void SetColor(Engine::Color color) { m_Color = color; }
    void SetAlpha(float alpha) { m_Color.a = alpha; }

    bool IsGrey() const { return m_IsGrey; }
    void SetGrey(bool grey) { m_IsGrey = grey; }

    /// Its own colour, greyness and blend under an inherited look.
    virtual Paint PaintWith(const Look& look) const {
        return {.tint = m_Color * look.tint, .grey = m_IsGrey || look.isGrey, .blend = m_Blend};
    }

    /// Off at first, except for images. Transparency makes no difference.
    bool TakesTouches() const final { return m_TakesTouches; }
    void SetTakesTouches(bool takes) { m_TakesTouches = takes; }

    float PreferredWidth() const override { return 0.0f; }
    float PreferredHeight(float /*width*/) const override { return 0.0f; }

    /// The list's current space is the widget's, in canvas pixels, and `rect` is the widget's rectangle there. `paint`
    /// holds the graphic's colour and greyness with all that it inherits. Pushes left open are undone. It is not called
    /// while the graphic is transparent, and must not change the scene.
    virtual void Draw(DrawList& list, const Rect& rect, const Paint& paint) = 0;

private:
    Engine::Color m_Color;
    bool m_IsGrey = false;
    Blend m_Blend = Blend::Normal;
    bool m_TakesTouches = false;
};

} // namespace Engine
