/*
 * Draws a label from either a text or a term, and the term wins while it is not empty. Measuring
 * and drawing both go through Shaped(), which hands the present text and settings to the one
 * cached layout; Fitted() then fits that layout to the widget. A new text or language therefore
 * needs no notice and takes effect at the next measuring or drawing.
 */
#include "engine/ui/Text.h"

#include "engine/core/Quote.h"
#include "engine/text/Localization.h"

namespace Engine {
namespace {

/// Where the shadow falls unless it is set, for each em of outline.
constexpr Vec2 ShadowPerOutline{0.0f, -0.7f};

constexpr float MaxOutline = 0.5f;

void CheckFontSize(float size) {
    // Written as a negation so that NaN, which fails the comparison, is refused too.
    if (!(size > 0.0f && std::isfinite(size))) {
        Fail(R"("size" must be above 0, and is {})", size);
    }
}

/// A widget that was given no width or no height is a point to align the text on.
float RoomIn(float length) {
    return length > 0.0f ? length : TextLayout::Unbounded;
}

} // namespace

void Text::Describe(Schema<Text>& schema) {
    schema.Extends<Graphic>();
    schema.Field("text", &Text::m_Text);
    schema.Field("term", &Text::m_Term);
    schema.Field("font", &Text::m_Font);
    schema.Field("size", &Text::m_FontSize);
    schema.Field("minScale", &Text::m_MinScale);
    schema.Field("wrap", &Text::m_Wraps);
    schema.Field("align", &Text::m_Alignment);
    schema.Field("lineSpacing", &Text::m_LineSpacing);
    schema.Field("letterSpacing", &Text::m_LetterSpacing);
    schema.Field("bottomColor", &Text::m_BottomColor);
    schema.Field("outline", &Text::m_Outline);
    schema.Field("outlineColor", &Text::m_OutlineColor);
    schema.Field("shadow", &Text::m_Shadow);
    schema.Field("shadowColor", &Text::m_ShadowColor);
    schema.Operation("SetText", &Text::SetText);
}

const std::string& Text::GetText() const {
    return m_Term.empty() ? m_Text : Translate(m_Term);
}

void Text::SetText(std::string_view text) {
    // Copied before the term is cleared, so the argument may be a view of the term itself.
    m_Text = text;
    m_Term.clear();
}

float Text::PreferredWidth() const {
    return Shaped().Measure().x;
}

float Text::PreferredHeight(float width) const {
    return Shaped().Measure(RoomIn(width)).y;
}

Paint Text::PaintWith(const Look& look) const {
    // Its own colour must tint neither the outline nor the letters in colour tags.
    Paint paint = Graphic::PaintWith(look);
    paint.tint = look.tint.WithAlpha(paint.tint.a);
    return paint;
}

void Text::Draw(DrawList& list, const Rect& rect, const Paint& paint) {
    // The letters' colour is made opaque here, because the label's own alpha comes with the paint
    // and fades outline and shadow as well. With the default outline of 0.1 and no shadow set, the
    // shadow falls 0.7 * 0.1 = 0.07 em below the letters.
    const TextLook look{.color = Color().WithAlpha(1.0f),
                        .bottomColor = m_BottomColor,
                        .outline = m_Outline,
                        .outlineColor = m_OutlineColor,
                        .shadow = m_Shadow.value_or(ShadowPerOutline * m_Outline),
                        .shadowColor = m_ShadowColor.value_or(m_OutlineColor),
                        .alignment = m_Alignment.fraction};
    DrawText(list, Fitted(), rect, look, paint);
}

void Text::OnValidate() const {
    if (!m_Term.empty() && !Localization::Get().HasTerm(m_Term)) {
        Fail("terms/{}.json has no term {}", Localization::Get().SourceLanguage().name, Quote(m_Term));
    }
    CheckFontSize(m_FontSize);
    if (m_MinScale <= 0.0f || m_MinScale > 1.0f) {
        Fail(R"("minScale" must be above 0 and at most 1)");
    }
    if (m_Outline < 0.0f || m_Outline > MaxOutline) {
        Fail(R"("outline" is a share of the size, from 0 to {})", MaxOutline);
    }
}

TextLayout& Text::Shaped() const {
    m_Layout.Set(GetText(), {m_Font, m_FontSize, m_MinScale, m_Wraps, m_LineSpacing, m_LetterSpacing});
    return m_Layout;
}

const TextLayout& Text::Fitted() const {
    const Vec2 size = GetWidget().Size();
    // Shaped() has to come before Fit, since it may change the text that is fitted. A side of 0
    // sets no bound.
    Shaped().Fit({RoomIn(size.x), RoomIn(size.y)});
    return m_Layout;
}

} // namespace Engine
