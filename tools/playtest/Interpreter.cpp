/*
 * Reads a script line by line, finds the command whose usage text matches the words, runs it and
 * writes its answer. The usage text is both the help and the pattern: its leading lowercase words
 * name the command, and the rest stand for arguments. An exception from the search or the command
 * becomes a failed answer, so the loop goes on with the next line.
 */
#include "playtest/Interpreter.h"

#include "engine/core/Error.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <istream>
#include <ostream>

namespace Playtest {
namespace {

// The name is the run of words that begin with a lowercase letter, so the usage `a b <c> [d]` has
// a name of 2 words.
std::size_t NameLength(const Words& usage) {
    std::size_t length = 0;
    while (usage.Has(length) && std::islower(usage[length].front())) {
        ++length;
    }
    return length;
}

bool IsNamedBy(const Words& usage, const Words& line) {
    for (std::size_t index = 0; index < NameLength(usage); ++index) {
        if (!line.Has(index) || line[index] != usage[index]) {
            return false;
        }
    }
    return true;
}

// Only the first missing word is looked at, so optional words have to come last. With the usage `a
// <b> [c]`, a line of 2 or 3 words fits; 1 word lacks `<b>`, and 4 would need a last word that
// ends in `...`.
bool Fits(const Words& usage, const Words& line) {
    const bool lacksNone = !usage.Has(line.Size()) || usage[line.Size()].starts_with('[');
    return lacksNone && (line.Size() <= usage.Size() || usage[usage.Size() - 1].ends_with("..."));
}

/// On one line, but with the spaces that a reader expects: `{"ok": true, "texts": ["Buy", "20"]}`.
std::string ToLine(const Json& json) {
    // Invalid UTF-8 is replaced because the library's default is to throw, and `Run` calls this
    // outside the `try` of `Answer`.
    if (!json.is_structured()) {
        return json.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
    std::vector<std::string> entries;
    for (const auto& entry : json.items()) {
        entries.push_back((json.is_object() ? ToLine(entry.key()) + ": " : "") + ToLine(entry.value()));
    }
    const std::string_view brackets = json.is_object() ? "{}" : "[]";
    return fmt::format("{}{}{}", brackets.front(), fmt::join(entries, ", "), brackets.back());
}

} // namespace

bool Interpreter::Run(std::istream& script, std::string_view scriptName, std::ostream& answers) {
    bool allSucceeded = true;
    std::string text;
    for (int number = 1; std::getline(script, text); ++number) {
        const Words line(text);
        if (line.Size() == 0) {
            continue;
        }
        const Json answer = Answer(line);
        answers << ToLine(answer) << '\n' << std::flush;
        if (answer["ok"] == false) {
            allSucceeded = false;
            fmt::print(stderr, "{}:{}: {}\n", scriptName, number, answer["error"].get<std::string>());
        }
    }
    return allSucceeded;
}

Json Interpreter::Answer(const Words& line) {
    try {
        const Command& command = Find(line);
        Json answer{{"ok", true}};
        // With the name cut off, the command finds its first argument at index 0. If it throws,
        // whatever it had added to the answer is dropped.
        command.run({m_Game, line.WithoutFirst(NameLength(Words(command.usage))), answer});
        return answer;
    } catch (const std::exception& exception) {
        return {{"ok", false}, {"error", exception.what()}};
    }
}

// The first command that fits wins, so the table's order matters where two usages accept one line.
// Needs at least one word in the line, which `Run` sees to by skipping empty ones.
const Command& Interpreter::Find(const Words& line) const {
    std::vector<std::string_view> related;
    for (const Command& command : m_Commands) {
        const Words usage(command.usage);
        if (IsNamedBy(usage, line) && Fits(usage, line)) {
            return command;
        }
        if (usage[0] == line[0]) {
            related.push_back(command.usage);
        }
    }
    if (related.empty()) {
        Engine::Fail(R"(unknown command "{}")", line[0]);
    }
    Engine::Fail("usage: {}", fmt::join(related, ", or "));
}

} // namespace Playtest
