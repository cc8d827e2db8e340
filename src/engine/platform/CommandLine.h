#pragma once

#include "engine/render/Bitmap.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A program's options, its `--help` and its one way of failing.
class CommandLine {
public:
    using Reader = std::function<void(std::string_view value)>;

    /// The exit status after a bad argument.
    static constexpr int UsageStatus = 2;

    CommandLine(std::string program, std::string summary);

    /// `usage` is as in "--size WxH", or a lone "SCRIPT" for the one argument that needs no option before it. The
    /// reader refuses a value by throwing an `Error`.
    void Add(std::string usage, std::string help, Reader reader);

    /// An option, such as "--version", that prints this line in place of running the program.
    void AddAnswer(std::string option, std::string help, std::string line);

    /// Reads the arguments, runs `work` and answers its exit status. A bad argument, or an exception that leaves
    /// `work`, becomes one line on standard error, its control characters escaped, and a status that is not 0.
    int Run(int argc, const char* const* argv, const std::function<int()>& work) const;

    /// Also shows the line of an exception that leaves `work` in this way, once it is on standard error.
    void TellFailuresTo(std::function<void(const std::string& line)> tell) { m_TellFailure = std::move(tell); }

private:
    struct Option {
        std::string_view Name() const { return std::string_view(usage).substr(0, usage.find(' ')); }
        bool IsNamed() const { return usage.starts_with('-'); }

        std::string usage;
        std::string help;
        Reader reader;
        std::string answer;
    };

    /// False when an option has answered and nothing is left to do.
    bool Read(const std::vector<std::string_view>& arguments) const;
    const Option& OptionFor(std::string_view argument) const;
    std::string Help() const;

    std::string m_Program;
    std::string m_Summary;
    std::vector<Option> m_Options;
    std::function<void(const std::string& line)> m_TellFailure;
};

// These read the whole of a typed word, or throw an `Error` that quotes it as `Quote` does.

/// 0 or more.
std::int64_t ParseCount(std::string_view word);

/// Any finite number.
double ParseNumber(std::string_view word);

/// "540x960".
Int2 ParseWindowSize(std::string_view word);

} // namespace Engine
