/*
 * Loads all listed languages with their terms when it is constructed, and answers terms from the
 * current language, then from the first of the list. The choice of language is kept in the
 * preferences and read back at the next start. The current language is a pointer into the vector
 * of languages, so that vector must not change after construction.
 */
#include "engine/text/Localization.h"

#include "engine/assets/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Quote.h"
#include "engine/storage/Preferences.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr std::string_view PreferenceKey = "Language";

Language ReadLanguage(const Json& entry) {
    entry.AllowKeys({"name", "code"});
    Language language{entry["name"].AsText(), entry["code"].AsText()};
    const std::string file = fmt::format("terms/{}.json", language.name);
    const std::optional<Json> terms = Content::Get().ReadJson(file);
    if (!terms) {
        entry.Fail(fmt::format("{} is missing", file));
    }
    for (const auto& [term, text] : terms->Members()) {
        language.terms.emplace(term, text.AsText());
    }
    return language;
}

} // namespace

const std::string* Language::Find(std::string_view term) const {
    const auto found = terms.find(term);
    return found != terms.end() ? &found->second : nullptr;
}

Localization::Localization() {
    const std::optional<Json> list = Content::Get().ReadJson("languages.json");
    if (!list) {
        Fail("languages.json is missing from the content");
    }
    for (const Json& entry : list->Items()) {
        // Searches the languages read so far, before this entry's terms are loaded.
        if (FindLanguage(entry["name"].AsText())) {
            entry.Fail("this language is listed twice");
        }
        m_Languages.push_back(ReadLanguage(entry));
    }
    if (m_Languages.empty()) {
        list->Fail("expected at least one language");
    }
    // Looked up only once the list is complete, since growing the vector could move the languages.
    // A remembered name that is no longer listed gives way to the first language.
    const Language* remembered = FindLanguage(Preferences::GetString(PreferenceKey));
    m_Current = remembered ? remembered : &SourceLanguage();
}

const Language* Localization::FindLanguage(std::string_view name) const {
    const auto found = std::ranges::find(m_Languages, name, &Language::name);
    return found != m_Languages.end() ? &*found : nullptr;
}

void Localization::SetLanguage(std::string_view name) {
    const Language* language = FindLanguage(name);
    if (!language) {
        Fail("there is no language {}", Quote(name));
    }
    // Set before the signal, so that a listener that translates already gets the new language.
    m_Current = language;
    Preferences::SetString(PreferenceKey, language->name);
    m_OnLanguageChanged();
}

const std::string& Localization::Translate(std::string_view term) {
    for (const Language* language : {m_Current, &SourceLanguage()}) {
        if (const std::string* text = language->Find(term)) {
            return *text;
        }
    }
    // The set keeps its own copy of the term and never moves it, so the returned reference stays
    // valid as others are added. `isNew` limits the log to one error for each term.
    const auto [name, isNew] = m_UnknownTerms.emplace(term);
    if (isNew) {
        Log::Error("terms/{}.json has no term {}", SourceLanguage().name, Quote(term));
    }
    return *name;
}

} // namespace Engine
