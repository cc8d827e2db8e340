/*
 * Checks the translated texts in stages: each terms file must hold only texts, the language list
 * must load, each file must belong to a listed language, and last come the problems found in the
 * terms as a whole.
 */
#include "check-content/Rules.h"
#include "engine/assets/Content.h"
#include "engine/text/Localization.h"
#include "engine/text/TermCheck.h"

namespace CheckContent {

void CheckTerms(Report& report) {
    // Each file by itself first, since loading them together stops at the first that is broken.
    const bool areReadable = report.CheckAll("terms", ".json", [](const std::string& name) {
        const Engine::Json terms = Engine::Content::Get().ReadJson("terms/" + name + ".json").value();
        for (const Engine::Json::Member& term : terms.Members()) {
            term.value.AsText();
        }
    });
    // The `||` keeps Localization from being loaded at all while a file is unreadable.
    if (!areReadable || !report.Check("languages.json", [] { Engine::Localization::Get(); })) {
        return;
    }
    report.CheckAll("terms", ".json", [](const std::string& name) {
        if (!Engine::Localization::Get().FindLanguage(name)) {
            Engine::Fail("languages.json does not list this language");
        }
    });
    // Reported directly instead of thrown inside a check, which would stop at the first problem.
    for (const std::string& problem : Engine::FindTermProblems()) {
        report.Fault("terms", problem);
    }
}

} // namespace CheckContent
