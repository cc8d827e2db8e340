/*
 * Checks the terms of each language against those of the source language and collects one line per
 * problem. For each language the missing terms come first, then its own terms, each with the first
 * problem that `FindProblem` meets.
 */
#include "engine/text/TermCheck.h"

#include "engine/core/Quote.h"
#include "engine/text/Font.h"
#include "engine/text/Format.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "engine/text/Utf8.h"

namespace Engine {
namespace {

/// Where the game fills in a tag's value, only the finished text can be judged.
bool HasBrokenTag(std::string_view text) {
    // Stripping removes the tags that are understood, so a tag's beginning that is still there
    // belongs to one that was not.
    const std::string plain = StripMarkup(text);
    const auto shows = [&plain](std::string_view part) { return plain.find(part) != std::string::npos; };
    return !shows("<color={") && (shows("<color") || shows("</"));
}

std::optional<std::string> FindProblem(const std::string& text, const std::string* source) {
    // Null means that the source language lacks the term, and there is nothing to compare with.
    if (!source) {
        return fmt::format("{} has no such term", Localization::Get().SourceLanguage().name);
    }
    const std::optional<std::vector<int>> placeholders = PlaceholdersOf(text);
    if (!placeholders) {
        return "a placeholder is broken";
    }
    // When the source's own placeholders cannot be read, the comparison is left out and the later
    // checks still run.
    if (const auto expected = PlaceholdersOf(*source); expected && expected != placeholders) {
        return fmt::format("its placeholders differ from those of {}", Quote(*source));
    }
    if (HasBrokenTag(text)) {
        return "a tag is broken";
    }
    const Font& font = Font::Default();
    for (const char32_t character : DecodeUtf8(text)) {
        // A line break is not drawn, so it needs no glyph. The text is decoded with its tags,
        // whose characters are checked as well.
        if (character != U'\n' && !font.CanDraw(character)) {
            return fmt::format("no font has the character U+{:04X}", static_cast<std::uint32_t>(character));
        }
    }
    return std::nullopt;
}

} // namespace

std::vector<std::string> FindTermProblems() {
    std::vector<std::string> problems;
    const Language& source = Localization::Get().SourceLanguage();
    for (const Language& language : Localization::Get().Languages()) {
        const auto report = [&](std::string_view term, std::string_view problem) {
            problems.push_back(fmt::format("terms/{}.json: {}: {}", language.name, Quote(term), problem));
        };
        // This pass finds what the language lacks; the next one goes through what it has,
        // including terms that the source does not know.
        for (const auto& [term, text] : source.terms) {
            if (!language.Find(term)) {
                report(term, "the term is missing");
            }
        }
        for (const auto& [term, text] : language.terms) {
            if (const std::optional<std::string> problem = FindProblem(text, source.Find(term))) {
                report(term, *problem);
            }
        }
    }
    return problems;
}

} // namespace Engine
