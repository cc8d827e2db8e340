#pragma once

#include <algorithm>
#include <functional>

/// Lists whose entries are told apart by one field, such as `&ChapterSave::Id`.
namespace KeyedList {

/// The first entry with that value, or null.
template <class List, class Field, class Value>
auto* Find(List& list, Field field, const Value& value) {
    const auto found = std::ranges::find(list, value, field);
    return found == list.end() ? nullptr : &*found;
}

template <class List, class Field>
void AddIfMissing(List& list, Field key, const typename List::value_type& entry) {
    if (!Find(list, key, entry.*key)) {
        list.push_back(entry);
    }
}

/// Drops the saved entries that `defaults` lacks, then appends those that the save lacks. The rest keep their values.
template <class List, class Field>
void Reconcile(List& saved, const List& defaults, Field key) {
    erase_if(saved, [&](const auto& entry) { return !Find(defaults, key, entry.*key); });
    for (const auto& entry : defaults) {
        AddIfMissing(saved, key, entry);
    }
}

} // namespace KeyedList
