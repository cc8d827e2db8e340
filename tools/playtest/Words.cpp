/*
 * Cuts a line into words that are views of it, without copying or unquoting, and converts single
 * words to numbers on request.
 */
#include "playtest/Words.h"

#include "engine/core/Error.h"
#include "engine/platform/CommandLine.h"

#include <algorithm>

namespace Playtest {
namespace {

constexpr std::string_view Blanks = " \t\r";

// Quotes may open in the middle of a word, so `a="b c"` is one word. A backslash hides the next
// character only inside quotes, and an unclosed quote runs to the line's end.
std::size_t EndOfWord(std::string_view line, std::size_t position) {
    for (bool isQuoted = false; position < line.size(); ++position) {
        if (line[position] == '"') {
            isQuoted = !isQuoted;
        } else if (isQuoted && line[position] == '\\') {
            ++position;
        } else if (!isQuoted && Blanks.find(line[position]) != std::string_view::npos) {
            break;
        }
    }
    // A backslash that ends the line inside quotes carries the position one past the size.
    return std::min(position, line.size());
}

} // namespace

Words::Words(std::string_view line) {
    // `npos` is greater than any size, so a line with no further word ends the loop too.
    for (std::size_t begin = line.find_first_not_of(Blanks); begin < line.size() && line[begin] != '#';) {
        const std::size_t end = EndOfWord(line, begin);
        m_Words.push_back(line.substr(begin, end - begin));
        begin = line.find_first_not_of(Blanks, end);
    }
}

std::int64_t Words::Count(std::size_t index) const {
    return Engine::ParseCount((*this)[index]);
}

float Words::Number(std::size_t index) const {
    // Clamped while still a double, as a value beyond a float's range must not reach the cast.
    constexpr double largest = 1e9;
    return static_cast<float>(std::clamp(Engine::ParseNumber((*this)[index]), -largest, largest));
}

double Words::Seconds(std::size_t index) const {
    constexpr double century = 100 * 365.25 * 24 * 3600;
    const double seconds = Engine::ParseNumber((*this)[index]);
    if (seconds < 0.0 || seconds > century) {
        Engine::Fail(R"(expected seconds from 0 up to a century, not "{}")", (*this)[index]);
    }
    return seconds;
}

} // namespace Playtest
