#pragma once

#include "player/save/ISaveDefault.h"
#include "player/save/SaveRoot.h"

/// Makes one record of the root, as it was read, ready for play.
class ILoadStrategy {
public:
    virtual ~ILoadStrategy() = default;

    /// On a first load the root is empty. The records of the strategies before this one are ready already.
    virtual void Load(SaveRoot& root, bool isFirstLoad) const = 0;

    std::string_view Name() const { return Engine::TypeName(typeid(*this)); }
};

/// The strategy of a record that has a default asset. The hooks work on a copy, so when one fails the record stays as
/// it was read, or on a first load as the asset has it.
template <auto Field, class DefaultAsset>
class BaseLoadStrategy : public ILoadStrategy {
public:
    void Load(SaveRoot& root, bool isFirstLoad) const final {
        if (isFirstLoad) {
            root.*Field = Default();
        }
        Record record = root.*Field;
        if (isFirstLoad) {
            HandleFirstLoad(record);
        } else {
            CompareAndFixByDefault(record, root);
        }
        root.*Field = std::move(record);
    }

protected:
    using Record = decltype(DefaultAsset::Value);

    static const Record& Default() { return LoadSaveDefault<DefaultAsset>().Value; }

private:
    /// Completes a new player's record.
    virtual void HandleFirstLoad(Record&) const {}

    /// Brings a stored record up to date with the content and the clock.
    virtual void CompareAndFixByDefault(Record&, const SaveRoot&) const {}
};
