#pragma once

#include "engine/assets/Json.h"

#include <algorithm>
#include <vector>

/// Searches in lists of records that have a `name`.
namespace Engine::Names {

template <class Record>
std::optional<int> IndexOf(const std::vector<Record>& records, std::string_view name) {
    const auto found = std::ranges::find(records, name, &Record::name);
    return found == records.end() ? std::nullopt : std::optional(static_cast<int>(found - records.begin()));
}

/// Fails at `place`, with the choices, when there is none.
template <class Record>
int Require(const std::vector<Record>& records, std::string_view name, std::string_view kind, const Json& place) {
    if (const std::optional<int> index = IndexOf(records, name)) {
        return *index;
    }
    std::vector<std::string_view> known;
    known.reserve(std::size(records));
    for (const Record& record : records) {
        known.push_back(record.name);
    }
    place.FailUnknown(kind, name, known);
}

/// The record of that name, appended if it is new.
template <class Record>
Record& Obtain(std::vector<Record>& records, std::string_view name) {
    const std::optional<int> index = IndexOf(records, name);
    return index ? records[*index] : records.emplace_back(Record{std::string(name)});
}

} // namespace Engine::Names
