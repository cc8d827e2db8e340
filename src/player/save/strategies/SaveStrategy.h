#pragma once

#include "engine/core/TypeName.h"
#include "player/save/SaveRoot.h"

/// Puts one live record into the root that is about to be written.
class ISaveStrategy {
public:
    virtual ~ISaveStrategy() = default;

    virtual void Save(SaveRoot& root, const SaveRoot& live) const = 0;
    virtual std::string Name() const = 0;
};

/// Every record is saved as it is. Its strategy goes by the record's name: "StaminaSaveSaver".
template <class Record>
class BaseSaveStrategy final : public ISaveStrategy {
public:
    explicit BaseSaveStrategy(Record SaveRoot::* field) : m_Field(field) {}

    void Save(SaveRoot& root, const SaveRoot& live) const override { root.*m_Field = live.*m_Field; }
    std::string Name() const override { return std::string(Engine::TypeName<Record>()) + "Saver"; }

private:
    Record SaveRoot::* m_Field;
};
