#pragma once

#include "check-content/Report.h"
#include "engine/core/Enum.h"
#include "engine/core/Error.h"
#include "engine/tables/TableRepository.h"

#include <limits>

/// The words in which table rules are written. A broken rule is an `Error` that begins with the place of its cell.
namespace CheckContent {

using Engine::Row;
using Engine::Table;
using Texts = std::vector<std::string>;
using Floats = std::vector<float>;

constexpr int Unbounded = std::numeric_limits<int>::max();

Table& TableNamed(std::string_view name);
std::vector<Row*> RowsOf(std::string_view table, const Table::Filter& filter = {});

/// One check for each row, so that a broken row does not hide the next.
void CheckRows(Report& report, std::string_view table, const std::function<void(const Row&)>& rule);

/// One check of what only several rows can show.
void CheckAcrossRows(Report& report, const std::function<void()>& rule);

template <class... Args>
void Expect(bool holds, const Row& row, std::string_view column, fmt::format_string<Args...> what, Args&&... args) {
    if (!holds) {
        Engine::Fail("{}: {}", row.Place(column), fmt::format(what, std::forward<Args>(args)...));
    }
}

/// For what a table lacks, where there is no row to blame.
void ExpectSomeRow(bool holds, std::string_view table, std::string_view column, std::string_view what);

/// These answer the cell's value.
int ExpectBetween(const Row& row, std::string_view column, int low, int high = Unbounded);
int ExpectPosition(const Row& row, std::string_view column);

template <class Number>
void ExpectPositive(const Row& row, std::string_view column) {
    Expect(row.Get<Number>(column) > 0, row, column, "must be above 0");
}

void ExpectChance(const Row& row, std::string_view column, float chance);

/// `column` is the cell from which the game takes the term, or builds it.
void ExpectTerm(const Row& row, std::string_view column, std::string_view term);

/// The term in that cell exists, and asks for no more values than the game gives it.
void ExpectFormat(const Row& row, std::string_view column, int valueCount);

/// A text in a cell, or a piece of one, that the game reads as something else.
class Phrase {
public:
    Phrase(const Row& row, std::string_view column, std::string text)
        : m_Row(row), m_Column(column), m_Text(std::move(text)) {}

    Phrase(const Row& row, std::string_view column) : Phrase(row, column, row.Get<std::string>(column)) {}

    /// One for each entry of a list of texts.
    static std::vector<Phrase> ListIn(const Row& row, std::string_view column);

    const std::string& Text() const { return m_Text; }

    /// Fails with `expected <expectation>, found "<text>"`.
    void Expect(bool holds, std::string_view expectation) const;

    int AsInt(int low, int high = Unbounded) const;
    float AsFloat() const;

    /// A member's name, but never "None".
    template <Engine::DescribedEnum E>
    E As() const {
        const std::optional<E> member = Engine::EnumFromName<E>(m_Text);
        Expect(member && m_Text != "None", fmt::format("a {}", Engine::TypeName<E>()));
        return *member;
    }

    std::vector<Phrase> Split(char separator) const;

    /// Exactly as many pieces as `form` has, which shows them by name: "type,level".
    std::vector<Phrase> SplitLike(std::string_view form, char separator) const;

private:
    const Row& m_Row;
    std::string m_Column;
    std::string m_Text;
};

} // namespace CheckContent
