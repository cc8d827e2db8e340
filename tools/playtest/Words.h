#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Playtest {

/// The words of a line, which must outlive this. A text in double quotes is never split, and a `#` at the start of a
/// word begins a comment. The number readers throw an `Error` that quotes the word.
class Words {
public:
    explicit Words(std::string_view line);

    std::size_t Size() const { return m_Words.size(); }
    bool Has(std::size_t index) const { return index < Size(); }

    std::string_view operator[](std::size_t index) const { return m_Words.at(index); }

    /// The line from that word to the last, as written.
    std::string_view From(std::size_t index) const { return {(*this)[index].begin(), m_Words.back().end()}; }

    std::int64_t Count(std::size_t index) const;
    float Number(std::size_t index) const;

    /// Not negative.
    double Seconds(std::size_t index) const;

    Words WithoutFirst(std::size_t count) const { return Words(Has(count) ? From(count) : std::string_view()); }

private:
    std::vector<std::string_view> m_Words;
};

} // namespace Playtest
