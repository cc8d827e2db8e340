/*
 * Turns a broken table rule into a failure that names the cell at fault. A rule gets its rows
 * through CheckRows or CheckAcrossRows, which run it inside a check of the report, and then calls
 * the Expect functions on single cells. A Phrase carries its row and column along with the text,
 * so pieces split from a cell still fail under that cell's place. Code after an Expect counts on
 * it not returning when the condition is false.
 */
#include "check-content/rules/tables/Cells.h"

#include "engine/text/Format.h"
#include "engine/text/Localization.h"
#include "engine/text/Parse.h"
#include "framework/text/StringExtension.h"

namespace CheckContent {
namespace {

// Both ends belong to the range: 1 and 8 give "a whole number from 1 to 8", while 0 and Unbounded
// give "a whole number of at least 0" instead of printing the largest int.
std::string DescribeRange(int low, int high) {
    return high == Unbounded ? fmt::format("a whole number of at least {}", low)
                             : fmt::format("a whole number from {} to {}", low, high);
}

} // namespace

Table& TableNamed(std::string_view name) {
    return Engine::TableRepository::Get().Require(name);
}

std::vector<Row*> RowsOf(std::string_view table, const Table::Filter& filter) {
    std::vector<Row*> rows;
    TableNamed(table).FindAll(rows, filter);
    return rows;
}

void CheckRows(Report& report, std::string_view table, const std::function<void(const Row&)>& rule) {
    for (const Row* row : RowsOf(table)) {
        CheckAcrossRows(report, [&] { rule(*row); });
    }
}

void CheckAcrossRows(Report& report, const std::function<void()>& rule) {
    // Not the table's own file: a rule may stumble over a broken cell of another, which is then reported once.
    report.Check(Engine::TableRepository::Folder, rule);
}

void ExpectSomeRow(bool holds, std::string_view table, std::string_view column, std::string_view what) {
    if (!holds) {
        Engine::Fail("{}: rows/*/{}: {}", TableNamed(table).File(), column, what);
    }
}

int ExpectBetween(const Row& row, std::string_view column, int low, int high) {
    const int value = row.Get<int>(column);
    Expect(value >= low && value <= high, row, column, "expected {}, found {}", DescribeRange(low, high), value);
    return value;
}

int ExpectPosition(const Row& row, std::string_view column) {
    Expect(row.Get<int>(column) == row.Position(), row, column, "must equal the row's position");
    return row.Position();
}

void ExpectChance(const Row& row, std::string_view column, float chance) {
    // A NaN fails as well, since both comparisons with it are false.
    Expect(chance >= 0.0f && chance <= 1.0f, row, column, "expected a chance from 0 to 1, found {}", chance);
}

void ExpectTerm(const Row& row, std::string_view column, std::string_view term) {
    Expect(Engine::Localization::Get().HasTerm(term), row, column, R"(there is no term "{}")", term);
}

void ExpectFormat(const Row& row, std::string_view column, int valueCount) {
    const std::string& term = row.Get<std::string>(column);
    ExpectTerm(row, column, term);
    // With a valueCount of 2, {0} and {1} pass and {2} fails; with 0 no placeholder may appear.
    // The translated text is searched, not the term, so the term has to be known first.
    for (const int index : Engine::PlaceholdersOf(Engine::Translate(term)).value_or(std::vector<int>())) {
        Expect(index < valueCount, row, column, R"(nothing fills the placeholder {{{}}} of "{}")", index, term);
    }
}

std::vector<Phrase> Phrase::ListIn(const Row& row, std::string_view column) {
    std::vector<Phrase> phrases;
    for (const std::string& text : row.Get<Texts>(column)) {
        // The phrase copies the text but keeps a reference to the row, which must therefore
        // outlive the list.
        phrases.emplace_back(row, column, text);
    }
    return phrases;
}

void Phrase::Expect(bool holds, std::string_view expectation) const {
    // The qualified name is needed: inside the class, a plain Expect would find this member and
    // not the function that takes a row.
    CheckContent::Expect(holds, m_Row, m_Column, R"(expected {}, found "{}")", expectation, m_Text);
}

int Phrase::AsInt(int low, int high) const {
    const std::optional<int> value = Engine::ParseInt(m_Text);
    Expect(value && *value >= low && *value <= high, DescribeRange(low, high));
    return *value;
}

float Phrase::AsFloat() const {
    const std::optional<float> value = Engine::ParseFloat(m_Text);
    Expect(value.has_value(), "a number");
    return *value;
}

std::vector<Phrase> Phrase::Split(char separator) const {
    std::vector<Phrase> pieces;
    for (std::string& piece : StringExtension::Split(m_Text, separator)) {
        pieces.emplace_back(m_Row, m_Column, std::move(piece));
    }
    return pieces;
}

std::vector<Phrase> Phrase::SplitLike(std::string_view form, char separator) const {
    std::vector<Phrase> pieces = Split(separator);
    // The form is cut by the same separator, so "type,level" demands two pieces. Callers index the
    // result on the strength of this check.
    Expect(pieces.size() == StringExtension::Split(form, separator).size(), form);
    return pieces;
}

} // namespace CheckContent
