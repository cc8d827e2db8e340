#pragma once

#include "engine/core/Error.h"
#include "engine/core/Quote.h"
#include "engine/tables/Row.h"
#include "engine/text/Format.h"

#include <deque>
#include <string>
#include <unordered_map>

/// Records by key, which iterate in table order. A record never moves, so a pointer to one lasts as long as the map.
template <class Key, class Record>
class RecordMap {
public:
    /// `what` names a record in errors: "ally" gives `the tables have no ally "99"`.
    explicit RecordMap(std::string what) : m_What(std::move(what)) {}

    RecordMap(RecordMap&&) = default;

    int Count() const { return static_cast<int>(m_Records.size()); }
    auto begin() const { return m_Records.begin(); }
    auto end() const { return m_Records.end(); }

    /// Null for a key without a record.
    const Record* Find(const Key& key) const {
        const auto found = m_ByKey.find(key);
        return found == m_ByKey.end() ? nullptr : found->second;
    }

    /// An `Error` for a key without a record.
    const Record& operator[](const Key& key) const {
        const Record* record = Find(key);
        if (!record) {
            Engine::Fail("the tables have no {}", Describe(key));
        }
        return *record;
    }

    /// A key that is taken is an `Error`, which names the cell that the key came from.
    void Add(const Key& key, Record record, const Engine::Row& row, std::string_view keyColumn) {
        if (Find(key)) {
            Engine::Fail("{}: an earlier row is already the {}", row.Place(keyColumn), Describe(key));
        }
        FindOrAdd(key, std::move(record));
    }

    /// `record` is dropped when the key is taken.
    Record& FindOrAdd(const Key& key, Record record) {
        Record*& entry = m_ByKey[key];
        if (!entry) {
            entry = &m_Records.emplace_back(std::move(record));
        }
        return *entry;
    }

private:
    std::string Describe(const Key& key) const {
        return fmt::format("{} {}", m_What, Engine::Quote(Engine::Format("{0}", key)));
    }

    std::string m_What;
    std::deque<Record> m_Records;
    std::unordered_map<Key, Record*> m_ByKey;
};
