#pragma once

#include "engine/text/DrawText.h"
#include "engine/text/Font.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// A label: a text of its own, or a term in the player's language. It wraps and shrinks to fit its widget, and comes
/// outlined and shadowed unless told otherwise. Its colour is that of the letters outside colour tags; its alpha fades
/// all of it.
class Text final : public Graphic {
public:
    static void Describe(Schema<Text>& schema);

    /// What it shows, tags included.
    const std::string& GetText() const;

    /// Takes the place of a term. Setting the same text again costs no new layout.
    void SetText(std::string_view text);

    /// `SetFormat("{0}/{1}", health, maxHealth)`. It allocates nothing once the text has been as long.
    template <class... Args>
    void SetFormat(std::string_view format, const Args&... arguments) {
        m_Draft.clear();
        AppendFormat(m_Draft, format, arguments...);
        SetText(m_Draft);
    }

    /// Empty while it shows a text of its own.
    const std::string& Term() const { return m_Term; }

    /// Shows the term's translation from now on, through every change of language.
    void SetTerm(std::string_view term) { m_Term = term; }

    /// The em, in canvas pixels. Anything but a positive number is an `Error`.
    float FontSize() const { return m_FontSize; }

    /// The size that it is drawn at, after shrinking.
    float FittedSize() const { return Fitted().FittedSize(); }

    /// True when even at its smallest it stands out of its widget or has to split a word.
    bool Overflows() const { return Fitted().Overflows(); }

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    Paint PaintWith(const Look& look) const override;
    void Draw(DrawList& list, const Rect& rect, const Paint& paint) override;

private:
    static constexpr Engine::Color Ink{0x33 / 255.0f, 0x20 / 255.0f, 0x1a / 255.0f};

    void OnValidate() const override;

    TextLayout& Shaped() const;
    const TextLayout& Fitted() const;

    std::string m_Text;
    std::string m_Term;
    Font* m_Font = nullptr;
    float m_FontSize = 40.0f;
    float m_MinScale = 0.5f;
    bool m_Wraps = true;
    Alignment m_Alignment;
    float m_LineSpacing = 1.0f;
    float m_LetterSpacing = 0.02f;
    std::optional<Engine::Color> m_BottomColor;
    float m_Outline = 0.1f;
    Engine::Color m_OutlineColor = Ink;
    std::optional<Vec2> m_Shadow;
    std::optional<Engine::Color> m_ShadowColor;

    /// A format's argument may be the present text, so the next one is put together elsewhere.
    std::string m_Draft;
    mutable TextLayout m_Layout;
};

} // namespace Engine
