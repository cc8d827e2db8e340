/*
 * Wraps a parsed JSON document in small handles, each of which shares ownership of the document
 * and points at one value in its tree. `Parse` makes the handle of the root, and `Find`, `Items`
 * and `Members` make those of the values below it. The typed readers check through `Expect`, which
 * ends in `Fail`, and that puts the file and the value's path before the message. The path is
 * found by the value's address, so the tree must not change once handles exist.
 */
#include "engine/assets/Json.h"

#include "engine/core/Error.h"
#include "engine/core/Quote.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <numeric>
#include <set>

namespace Engine {

using Value = nlohmann::ordered_json;

// Handles point straight into `root`, so it has to stay unmoved and unmodified after `Parse`.
struct Json::Document {
    std::string file;
    Value root;
};

namespace {

// Also bounds the recursion of `FindPath`, which goes one call deeper per level.
constexpr int DeepestNesting = 100;
constexpr std::size_t MostChoicesListed = 12;

/// The parser's message without its number. It quotes the text that it read last, which may run to the end of the file,
/// and that text is quoted here as any outside text is.
std::string ParserFault(std::string_view what) {
    what.remove_prefix(what.find("] ") + 2);
    constexpr std::string_view lastRead = "; last read: '";
    const std::size_t begin = what.find(lastRead);
    if (begin == std::string_view::npos) {
        return std::string(what);
    }
    // Searches for the closing quote from the back, since the text read last may hold single
    // quotes itself.
    const std::string_view rest = what.substr(begin + lastRead.size());
    // The token that the parser expected may follow, itself in single quotes.
    std::size_t end = rest.rfind("'; expected ");
    if (end == std::string_view::npos) {
        end = rest.rfind('\'');
    }
    // With no closing quote at all, `npos` is clipped here, and the rest is taken whole.
    end = std::min(end, rest.size());
    return fmt::format("{}; last read: {}{}", what.substr(0, begin), Quote(rest.substr(0, end)),
                       rest.substr(std::min(end + 1, rest.size())));
}

Value ParseStrictly(std::string_view text, const std::string& file) {
    // One set of keys for each object that is open at the moment, the innermost last. So {"a":
    // {"a": 1}} passes, while {"a": 1, "a": 2} fails. The parser alone would accept the second.
    std::vector<std::set<std::string>> openObjects;
    const auto check = [&](int depth, Value::parse_event_t event, const Value& parsed) {
        if (depth > DeepestNesting) {
            Fail("{}: nested deeper than {} levels", file, DeepestNesting);
        }
        if (event == Value::parse_event_t::object_start) {
            openObjects.emplace_back();
        } else if (event == Value::parse_event_t::object_end) {
            openObjects.pop_back();
        } else if (event == Value::parse_event_t::key && !openObjects.back().insert(parsed.get<std::string>()).second) {
            Fail("{}: the key {} stands twice in one object", file, Quote(parsed.get<std::string>()));
        }
        // False would make the parser drop the value.
        return true;
    };
    try {
        return Value::parse(text, check);
    } catch (const Value::exception& exception) {
        Fail("{}: {}", file, ParserFault(exception.what()));
    }
}

/// Only a failure needs a path, so it is searched for then and not carried along with every value.
bool FindPath(const Value& from, const Value* wanted, std::vector<std::string>& path) {
    // Compares addresses, as equal values may stand in many places.
    if (&from == wanted) {
        return true;
    }
    if (from.is_structured()) {
        for (const auto& item : from.items()) {
            // For a list the key is the index as text, so a path may read "bones/2/name". The
            // entry stays on success and is taken back when the search below it fails.
            path.push_back(item.key());
            if (FindPath(item.value(), wanted, path)) {
                return true;
            }
            path.pop_back();
        }
    }
    return false;
}

// Counts the single-byte insertions, removals and replacements between two texts, keeping one row
// of the usual table. After some letters of `from`, `row[n]` is their distance to the first n
// letters of `to`. From "ab" to "b" the row goes from 0 1 to 1 1 to 2 1, so the answer is 1.
std::size_t EditDistance(std::string_view from, std::string_view to) {
    std::vector<std::size_t> row(to.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : from) {
        std::size_t diagonal = row[0]++;
        for (std::size_t column = 1; column < row.size(); ++column) {
            const std::size_t replaced = diagonal + (letter == to[column - 1] ? 0 : 1);
            // The exchange hands back the old value of this column, which is the diagonal of the
            // next one.
            diagonal = std::exchange(row[column], std::min({replaced, row[column] + 1, row[column - 1] + 1}));
        }
    }
    return row.back();
}

} // namespace

// The value must lie in the tree of this document. Sharing the document lets a handle outlive the
// one that it came from.
Json::Json(std::shared_ptr<const Document> document, const Value& value)
    : m_Document(std::move(document)), m_Value(&value) {}

Json Json::Parse(std::string_view text, std::string file) {
    auto document = std::make_shared<Document>();
    document->root = ParseStrictly(text, file);
    // Moved only now, because the parse above needs the name for its errors.
    document->file = std::move(file);
    return {document, document->root};
}

bool Json::IsNull() const {
    return m_Value->is_null();
}

bool Json::IsBool() const {
    return m_Value->is_boolean();
}

bool Json::IsNumber() const {
    return m_Value->is_number();
}

bool Json::IsText() const {
    return m_Value->is_string();
}

bool Json::IsList() const {
    return m_Value->is_array();
}

bool Json::IsObject() const {
    return m_Value->is_object();
}

bool Json::AsBool() const {
    Expect(IsBool(), "true or false");
    return m_Value->get<bool>();
}

int Json::AsInt() const {
    const std::int64_t value = AsInt64();
    // Going through 64 bits makes 4294967297 an error, where a direct cast could turn it into 1.
    Expect(std::in_range<int>(value), "a whole number that fits 32 bits");
    return static_cast<int>(value);
}

std::int64_t Json::AsInt64() const {
    // Refuses 2.0 as well, since the parser stores a number written with a fraction as floating
    // point.
    Expect(m_Value->is_number_integer(), "a whole number");
    // The parser keeps numbers without a sign as unsigned, so one above 9223372036854775807 would
    // come out negative without this check.
    Expect(!m_Value->is_number_unsigned() || std::in_range<std::int64_t>(m_Value->get<std::uint64_t>()),
           "a whole number that fits 64 bits");
    return m_Value->get<std::int64_t>();
}

float Json::AsFloat() const {
    // The shortest text of the largest float lies a little above it.
    constexpr double largest = std::numeric_limits<float>::max();
    const double value = AsDouble();
    // Lets 3.4028235e38 through, which lies just above the largest float. The clamp then brings it
    // back into range before the cast.
    Expect(std::abs(value) <= largest * (1.0 + 1e-8), "a number that fits a 32-bit float");
    return static_cast<float>(std::clamp(value, -largest, largest));
}

double Json::AsDouble() const {
    Expect(IsNumber(), "a number");
    return m_Value->get<double>();
}

const std::string& Json::AsText() const {
    Expect(IsText(), "a text");
    return m_Value->get_ref<const std::string&>();
}

Vec2 Json::AsVec2() const {
    // One number fills both parts: 2 gives (2, 2).
    if (IsNumber()) {
        return Vec2(AsFloat());
    }
    const std::vector<Json> items = Items(2);
    return {items[0].AsFloat(), items[1].AsFloat()};
}

Vec3 Json::AsVec3() const {
    if (IsNumber()) {
        return Vec3(AsFloat());
    }
    const std::vector<Json> items = Items(3);
    return {items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat()};
}

Color Json::AsColor() const {
    // A value that is not a text ends in the same message as a text that is no colour.
    const std::optional<Color> color = IsText() ? Color::Parse(AsText()) : std::nullopt;
    Expect(color.has_value(), R"(a colour such as "#33201a" or "#33201a80")");
    return *color;
}

Rect Json::AsRect() const {
    const std::vector<Json> items = Items(4);
    return Rect::FromSize({items[0].AsFloat(), items[1].AsFloat()}, {items[2].AsFloat(), items[3].AsFloat()});
}

std::vector<Json> Json::Items() const {
    Expect(IsList(), "a list");
    std::vector<Json> items;
    items.reserve(m_Value->size());
    for (const Value& item : *m_Value) {
        items.push_back({m_Document, item});
    }
    return items;
}

std::vector<Json> Json::Items(std::size_t count) const {
    // Asks for the type first, because an object with two members also has the size 2. The message
    // is put together only on failure.
    if (!IsList() || m_Value->size() != count) {
        Expect(false, fmt::format("a list of {}", count));
    }
    return Items();
}

std::vector<Json::Member> Json::Members() const {
    Expect(IsObject(), "an object");
    std::vector<Member> members;
    members.reserve(m_Value->size());
    // The ordered object type keeps members as the file has them, which the order of bones, slots
    // and skins rests on.
    for (const auto& [key, value] : m_Value->get_ref<const Value::object_t&>()) {
        members.push_back({key, {m_Document, value}});
    }
    return members;
}

Json Json::operator[](std::string_view key) const {
    std::optional<Json> member = Find(key);
    if (!member) {
        Fail(fmt::format(R"("{}" is missing)", key));
    }
    return std::move(*member);
}

// None means that the key is absent. A member that is null is found, and a value that is not an
// object is an error.
std::optional<Json> Json::Find(std::string_view key) const {
    Expect(IsObject(), "an object");
    for (const auto& [candidate, value] : m_Value->get_ref<const Value::object_t&>()) {
        if (candidate == key) {
            return Json(m_Document, value);
        }
    }
    return std::nullopt;
}

void Json::AllowKeys(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : Members()) {
        if (std::ranges::find(keys, key) == keys.end()) {
            // Fails on the member and not on the object, so the path in the message ends with the
            // unknown key.
            value.FailUnknown("key", key, keys);
        }
    }
}

std::string Json::Place() const {
    std::vector<std::string> path;
    // Leaves the path empty for the root, which is then named by its file alone. Any other value
    // reads like "rigs/hero.json: bones/arm".
    FindPath(m_Document->root, m_Value, path);
    for (std::string& key : path) {
        key = Escape(key, LongestQuote);
    }
    return path.empty() ? m_Document->file : fmt::format("{}: {}", m_Document->file, fmt::join(path, "/"));
}

std::string Json::Dump() const {
    return m_Value->dump();
}

void Json::Fail(std::string_view what) const {
    Engine::Fail("{}: {}", Place(), what);
}

void Json::FailUnknown(std::string_view kind, std::string_view name, const std::vector<std::string_view>& known) const {
    std::string hint;
    // Up to 12 choices are listed in full. With more, only the one with the smallest edit distance
    // is named, and the first of several equals wins.
    if (known.size() > MostChoicesListed) {
        const auto distance = [name](std::string_view choice) { return EditDistance(name, choice); };
        hint = fmt::format(" (the nearest is {})", Quote(std::ranges::min(known, {}, distance)));
    } else if (!known.empty()) {
        hint = fmt::format(" (known: {})", fmt::join(known, ", "));
    }
    Fail(fmt::format("unknown {} {}{}", kind, Quote(name), hint));
}

void Json::Expect(bool holds, std::string_view expectation) const {
    if (!holds) {
        // A list is described by its length and an object by its kind, so a large value does not
        // flood the message. What is left for `Dump` is null, a truth value or a number.
        Fail(fmt::format("expected {}, found {}", expectation,
                         IsList()     ? "a list of " + std::to_string(m_Value->size())
                         : IsObject() ? "an object"
                         : IsText()   ? Quote(m_Value->get_ref<const std::string&>())
                                      : Dump()));
    }
}

} // namespace Engine
