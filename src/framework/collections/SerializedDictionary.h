#pragma once

#include "engine/scene/schema/Schema.h"

#include <algorithm>
#include <map>
#include <vector>

namespace Core {

/// A map with any kind of key that a template can fill: `{"keyData": [1, 2], "valueData": ["one", "two"]}`.
template <class Key, class Value>
class SerializedDictionary : public std::map<Key, Value> {
public:
    /// The entries as two lists that correspond by position.
    struct Stored {
        static void Describe(Engine::Schema<Stored>& schema) {
            schema.Field("keyData", &Stored::keyData);
            schema.Field("valueData", &Stored::valueData);
        }

        std::vector<Key> keyData;
        std::vector<Value> valueData;
    };

    Stored Store() const {
        Stored stored;
        for (const auto& [key, value] : *this) {
            stored.keyData.push_back(key);
            stored.valueData.push_back(value);
        }
        return stored;
    }

    /// Replaces the entries. The surplus of the longer list is ignored, and a repeated key keeps its later value.
    void Load(const Stored& stored) {
        this->clear();
        for (std::size_t index = 0; index < std::min(stored.keyData.size(), stored.valueData.size()); ++index) {
            this->insert_or_assign(stored.keyData[index], stored.valueData[index]);
        }
    }

    void Read(const Engine::Json& json, const Engine::FieldContext& context) {
        Stored stored;
        Engine::FieldCodec<Stored>::Read(json, stored, context);
        Load(stored);
    }

    void Relink(const Engine::CloneMap& copies) {
        for (auto& [key, value] : *this) {
            Engine::FieldCodec<Value>::Relink(value, copies);
        }
    }
};

} // namespace Core
