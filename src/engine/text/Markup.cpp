/*
 * Cuts a text with tags into runs of one colour and weight. `Next` applies the tags at the front
 * of the rest, then takes the text up to the next `<`, while the open colours and the bold depth
 * carry over between calls. A tag that cannot be applied stays in the text.
 */
#include "engine/text/Markup.h"

#include <array>
#include <utility>

namespace Engine {
namespace {

constexpr auto NamedColors = std::to_array<std::pair<std::string_view, std::string_view>>({
    {"black", "#000000"},
    {"blue", "#3d9bf5"},
    {"green", "#1ceb3a"},
    {"grey", "#b9b4ae"},
    {"orange", "#ff9436"},
    {"purple", "#a868f0"},
    {"red", "#f0533f"},
    {"white", "#ffffff"},
    {"yellow", "#ffd23e"},
});

std::optional<Color> ReadColor(std::string_view value) {
    for (const auto& [name, code] : NamedColors) {
        if (value == name) {
            return Color::Parse(code);
        }
    }
    // An unreadable colour gives null, and `ApplyTag` then refuses the tag.
    return Color::Parse(value);
}

} // namespace

std::optional<TextRun> MarkupReader::Next() {
    while (TakeTag()) {
    }
    if (m_Rest.empty()) {
        return std::nullopt;
    }
    // A `<` still in front here is plain text. Searching from 0 would find it again and yield
    // empty runs for ever.
    const std::string_view text = m_Rest.substr(0, m_Rest.find('<', 1));
    m_Rest.remove_prefix(text.size());
    return TextRun{text, m_Colors.empty() ? std::nullopt : std::optional(m_Colors.back()), m_BoldDepth > 0};
}

bool MarkupReader::TakeTag() {
    const std::size_t close = m_Rest.starts_with('<') ? m_Rest.find('>') : m_Rest.npos;
    if (close == m_Rest.npos || !ApplyTag(m_Rest.substr(1, close - 1))) {
        return false;
    }
    m_Rest.remove_prefix(close + 1);
    return true;
}

bool MarkupReader::ApplyTag(std::string_view tag) {
    constexpr std::string_view ColorTag = "color=";
    if (tag == "b") {
        ++m_BoldDepth;
    } else if (tag == "/b" && m_BoldDepth > 0) {
        --m_BoldDepth;
    } else if (tag == "/color" && !m_Colors.empty()) {
        // Brings back the enclosing colour: in `<color=red>a<color=blue>b</color>c` the c is red
        // again.
        m_Colors.pop_back();
    } else if (const auto color = tag.starts_with(ColorTag) ? ReadColor(tag.substr(ColorTag.size())) : std::nullopt) {
        m_Colors.push_back(*color);
    } else {
        return false;
    }
    return true;
}

std::string StripMarkup(std::string_view text) {
    std::string plain;
    MarkupReader reader(text);
    // `<b>Hi</b> <x>` becomes `Hi <x>`.
    while (const std::optional<TextRun> run = reader.Next()) {
        plain += run->text;
    }
    return plain;
}

} // namespace Engine
