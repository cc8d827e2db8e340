#pragma once

#include "engine/scene/DataAsset.h"
#include "player/save/RecordJson.h"

template <RecordJson::Record T>
struct Engine::FieldCodec<T> {
    static void Read(const Json& json, T& record, const FieldContext&) {
        RecordJson::Read(json, record, RecordJson::Source::Content);
    }

    static void Relink(T&, const CloneMap&) {}
};

/// The asset that holds one record of a new player. Its lists also say which entries an older save gains and loses.
template <class Record>
class ISaveDefault : public Engine::DataAsset {
public:
    static void Describe(Engine::Schema<ISaveDefault>& schema) { schema.Field("value", &ISaveDefault::Value); }

    /// For tools: takes all progress out of `Value`.
    virtual void Clear() = 0;

    Record Value;
};

/// A default asset is named after its class: "Default/StaminaSaveDefault".
template <class DefaultAsset>
std::string SaveDefaultPath() {
    return fmt::format("Default/{}", Engine::TypeName<DefaultAsset>());
}

template <class DefaultAsset>
DefaultAsset& LoadSaveDefault() {
    return Engine::Assets::Get().Load<DefaultAsset>(SaveDefaultPath<DefaultAsset>());
}
