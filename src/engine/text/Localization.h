#pragma once

#include "engine/core/Facility.h"
#include "engine/core/Signal.h"

#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct Language {
    /// "German", as its file in `content/terms` is named.
    std::string name;
    /// "de"
    std::string code;
    std::map<std::string, std::string, std::less<>> terms;

    /// Null when this language lacks the term.
    const std::string* Find(std::string_view term) const;
};

/// The game's texts in the player's language. Every text that it answers lasts as long as the `Runtime`.
class Localization : public Facility<Localization> {
public:
    /// An `Error` when the list of languages or a file of terms is missing or broken.
    Localization();

    /// In the order of `content/languages.json`.
    std::span<const Language> Languages() const { return m_Languages; }

    /// Null when there is none of that name.
    const Language* FindLanguage(std::string_view name) const;

    /// The first of the list, English: it has every term, and stands in where another language lacks one.
    const Language& SourceLanguage() const { return m_Languages.front(); }

    const Language& CurrentLanguage() const { return *m_Current; }

    /// Switches, remembers the choice for the next run, and notifies, also when it is the current language already.
    /// An unknown name is an `Error`.
    void SetLanguage(std::string_view name);

    Signal<>& OnLanguageChanged() { return m_OnLanguageChanged; }

    bool HasTerm(std::string_view term) const { return SourceLanguage().Find(term) != nullptr; }

    /// An unknown term reads as its own name, and is logged as an error the first time.
    const std::string& Translate(std::string_view term);

private:
    std::vector<Language> m_Languages;
    const Language* m_Current = nullptr;
    std::set<std::string, std::less<>> m_UnknownTerms;
    Signal<> m_OnLanguageChanged;
};

/// `Translate("General/Wave")`, or `Format(Translate("General/Buy limit"), taken, limit)`.
inline const std::string& Translate(std::string_view term) {
    return Localization::Get().Translate(term);
}

} // namespace Engine
