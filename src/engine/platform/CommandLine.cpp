/*
 * Matches a program's arguments to its options, runs its work and turns failures into one line and
 * an exit status. Run calls Read, which looks up an option for each argument and hands the value
 * to its reader at once, in the order typed. An option with a fixed answer, like --help, prints
 * and ends the run before the work starts. The parsing functions at the end suit such readers:
 * they throw an Error, to which Read adds the option's name.
 */
#include "engine/platform/CommandLine.h"

#include "engine/core/Error.h"
#include "engine/core/Quote.h"
#include "engine/text/Parse.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace Engine {

CommandLine::CommandLine(std::string program, std::string summary)
    : m_Program(std::move(program)), m_Summary(std::move(summary)) {}

void CommandLine::Add(std::string usage, std::string help, Reader reader) {
    m_Options.push_back({.usage = std::move(usage), .help = std::move(help), .reader = std::move(reader)});
}

void CommandLine::AddAnswer(std::string option, std::string help, std::string line) {
    m_Options.push_back({.usage = std::move(option), .help = std::move(help), .answer = std::move(line)});
}

int CommandLine::Run(int argc, const char* const* argv, const std::function<int()>& work) const {
    try {
        // Skips the program's name. With an argc of 0 the minimum leaves an empty range instead of
        // one that starts past its end.
        if (!Read({argv + std::min(argc, 1), argv + argc})) {
            return EXIT_SUCCESS;
        }
    } catch (const Error& error) {
        fmt::print(stderr, "{}: {} (try --help)\n", m_Program, Escape(error.what()));
        return UsageStatus;
    }
    // A second try block keeps failures of the work apart from bad arguments: they end in
    // EXIT_FAILURE, without the hint at --help.
    try {
        return work();
    } catch (const std::exception& exception) {
        const std::string line = fmt::format("{}: {}", m_Program, Escape(exception.what()));
        fmt::print(stderr, "{}\n", line);
        if (m_TellFailure) {
            // Flushed first, so that the line is out even if the callback blocks.
            std::fflush(stderr);
            m_TellFailure(line);
        }
        return EXIT_FAILURE;
    }
}

bool CommandLine::Read(const std::vector<std::string_view>& arguments) const {
    bool hasLoneArgument = false;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        if (*argument == "--help") {
            fmt::print("{}", Help());
            return false;
        }
        const Option& option = OptionFor(*argument);
        if (!option.reader) {
            fmt::print("{}\n", option.answer);
            return false;
        }
        // A lone argument is its own value, while a named option steps on to the next word: after
        // "--size" the iterator moves to "540x960". The test for the end comes first, as nothing
        // may be read there. A value such as "-5" passes, since only two dashes mark a missing
        // one.
        if (!option.IsNamed()) {
            if (std::exchange(hasLoneArgument, true)) {
                Fail("only one {} can be given, so {} is one too many", option.usage, Quote(*argument));
            }
        } else if (++argument; argument == arguments.end() || argument->empty() || argument->starts_with("--")) {
            Fail("{} lacks its value, as in {}", option.Name(), option.usage);
        }
        try {
            option.reader(*argument);
        } catch (const Error& error) {
            Fail("{}: {}", option.Name(), error.what());
        }
    }
    return true;
}

const CommandLine::Option& CommandLine::OptionFor(std::string_view argument) const {
    // A word with a leading dash must equal an option's name, which is its usage up to the first
    // space: "--size WxH" answers to "--size". Other words go to the first option whose usage has
    // no dash.
    const auto found = std::ranges::find_if(m_Options, [argument](const Option& option) {
        return argument.starts_with('-') ? option.Name() == argument : !option.IsNamed();
    });
    if (found == m_Options.end()) {
        Fail("unknown argument {}", Quote(argument));
    }
    return *found;
}

std::string CommandLine::Help() const {
    const auto row = [](std::string_view usage, std::string_view help) {
        return fmt::format("  {:<16}{}\n", usage, help);
    };
    std::string synopsis = m_Program + " [OPTION]...";
    std::string rows;
    for (const Option& option : m_Options) {
        synopsis += option.IsNamed() ? "" : " [" + option.usage + "]";
        rows += row(option.usage, option.help);
    }
    return fmt::format("usage: {}\n{}\n\n{}{}", synopsis, m_Summary, rows, row("--help", "print this page"));
}

std::int64_t ParseCount(std::string_view word) {
    const std::optional<std::int64_t> count = ParseInt64(word);
    if (!count || *count < 0) {
        Fail("expected a whole number from 0 up, not {}", Quote(word));
    }
    return *count;
}

double ParseNumber(std::string_view word) {
    const std::optional<double> number = ParseDouble(word);
    if (!number) {
        Fail("expected a number, not {}", Quote(word));
    }
    return *number;
}

Int2 ParseWindowSize(std::string_view word) {
    constexpr int shortest = 90;
    constexpr int longest = 8192;
    const std::size_t mark = word.find('x');
    // A missing "x" or an unreadable side becomes 0, which is below the shortest side, so the one
    // range check refuses these too: "540" gives 0 by 0, and "540xwide" gives 540 by 0.
    const Int2 size = mark == std::string_view::npos ? Int2(0)
                                                     : Int2(ParseInt(word.substr(0, mark)).value_or(0),
                                                            ParseInt(word.substr(mark + 1)).value_or(0));
    if (std::min(size.x, size.y) < shortest || std::max(size.x, size.y) > longest) {
        Fail("expected a size such as 540x960, each side from {} to {}, not {}", shortest, longest, Quote(word));
    }
    return size;
}

} // namespace Engine
