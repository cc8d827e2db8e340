#pragma once

#include "engine/assets/Json.h"
#include "engine/assets/JsonWriter.h"
#include "player/records/TimeStamp.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <algorithm>

/// Reads and writes any record by the field list of its `BOOST_DESCRIBE_STRUCT`.
namespace RecordJson {

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

/// The stored document may come from another version of the game, so its nulls and unknown keys are passed over, its
/// enumerations are numbers, and its time stamps are judged as `TimeStamp::FromSave` says. A document on its way into
/// the store is read alike, but keeps its stamps as they stand, for the load to judge. In content a misspelt key is an
/// `Error`, and enumerations go by name.
enum class Source { Document, DocumentToStore, Content };

/// `visit` receives a descriptor with the field's `name` and its member `pointer`.
template <Record T, class Visit>
void ForEachField(Visit visit) {
    boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>(visit);
}

template <Record T>
void RefuseUnknownKeys(const Engine::Json& json) {
    std::vector<std::string_view> known;
    ForEachField<T>([&](auto field) { known.push_back(field.name); });
    for (const auto& [key, value] : json.Members()) {
        if (std::ranges::count(known, key) == 0) {
            value.FailUnknown("field", key, known);
        }
    }
}

/// A field that `json` lacks keeps its value.
template <class T>
void Read(const Engine::Json& json, T& value, Source source) {
    if constexpr (Record<T>) {
        if (source == Source::Content) {
            RefuseUnknownKeys<T>(json);
        }
        ForEachField<T>([&](auto field) {
            if (const std::optional<Engine::Json> member = json.Find(field.name); member && !member->IsNull()) {
                Read(*member, value.*field.pointer, source);
            }
        });
    } else if constexpr (requires { value.emplace_back(); }) {
        value.clear();
        for (const Engine::Json& item : json.Items()) {
            Read(item, value.emplace_back(), source);
        }
    } else if constexpr (std::is_enum_v<T>) {
        value = source == Source::Content ? json.AsEnum<T>() : static_cast<T>(json.AsInt());
    } else if constexpr (std::is_same_v<T, TimeStamp>) {
        value = source == Source::Document ? TimeStamp::FromSave(json) : TimeStamp(json.AsText());
    } else {
        json.Get(value);
    }
}

template <class T>
void Write(Engine::JsonWriter& writer, const T& value) {
    if constexpr (Record<T>) {
        writer.BeginObject();
        ForEachField<T>([&](auto field) {
            writer.Key(field.name);
            Write(writer, value.*field.pointer);
        });
        writer.EndObject();
    } else if constexpr (std::is_same_v<T, std::string>) {
        writer.Text(value);
    } else if constexpr (std::is_same_v<T, TimeStamp>) {
        writer.Text(value.Text());
    } else if constexpr (std::ranges::range<T>) {
        writer.BeginList();
        for (const auto& item : value) {
            Write(writer, item);
        }
        writer.EndList();
    } else if constexpr (std::is_same_v<T, bool>) {
        writer.Bool(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        writer.Float(value);
    } else {
        writer.Int(static_cast<std::int64_t>(value));
    }
}

/// As the record stands in the document.
template <Record T>
std::string ToText(const T& record) {
    Engine::JsonWriter writer;
    Write(writer, record);
    return writer.Result();
}

} // namespace RecordJson
