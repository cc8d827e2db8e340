#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The tags of a text: `<b>`, and `<color=#rrggbb>` with `#rrggbbaa` or a colour's name as alternatives. They nest, and
/// one that is never closed lasts to the end. Whatever else stands in angle brackets is shown as written.
namespace Engine {

/// A stretch of a text between tags.
struct TextRun {
    std::string_view text;
    /// None outside every colour tag.
    std::optional<Color> color;
    bool isBold = false;
};

/// Walks the runs of a text, which must outlive the reader and the runs.
class MarkupReader {
public:
    explicit MarkupReader(std::string_view text) : m_Rest(text) {}

    /// None at the end. A run is never empty.
    std::optional<TextRun> Next();

private:
    bool TakeTag();
    bool ApplyTag(std::string_view tag);

    std::string_view m_Rest;
    std::vector<Color> m_Colors;
    int m_BoldDepth = 0;
};

/// The text as the player reads it.
std::string StripMarkup(std::string_view text);

} // namespace Engine
