#pragma once

#include "framework/types/CurrencyType.h"
#include "framework/types/LootType.h"
#include "framework/types/Rarity.h"

#include <memory>
#include <string>
#include <vector>

/// A reward that can be granted, any number of times. It never changes, and knows nothing of the player's records.
class ILoot {
public:
    virtual ~ILoot() = default;

    virtual ::LootType LootType() const = 0;
    virtual int Amount() const = 0;
};

using LootPtr = std::shared_ptr<const ILoot>;
using LootList = std::vector<LootPtr>;

/// `MakeLoot<CurrencyLoot>(CurrencyType::Gold, 250)`, in the very type that lists and views hold.
template <class Loot, class... Args>
LootPtr MakeLoot(Args&&... arguments) {
    return std::make_shared<const Loot>(std::forward<Args>(arguments)...);
}

class CurrencyLoot final : public ILoot {
public:
    CurrencyLoot(::CurrencyType type, int amount) : m_CurrencyType(type), m_Amount(amount) {}

    ::LootType LootType() const override { return LootType::Currency; }
    int Amount() const override { return m_Amount; }
    ::CurrencyType CurrencyType() const { return m_CurrencyType; }

private:
    ::CurrencyType m_CurrencyType;
    int m_Amount;
};

/// Copies of one unit's card. The rarity only chooses the frame that it is shown in.
class UnitCardLoot final : public ILoot {
public:
    UnitCardLoot(std::string unitId, int amount, ::Rarity rarity)
        : m_UnitId(std::move(unitId)), m_Amount(amount), m_Rarity(rarity) {}

    ::LootType LootType() const override { return LootType::UnitCard; }
    int Amount() const override { return m_Amount; }
    const std::string& UnitId() const { return m_UnitId; }
    ::Rarity Rarity() const { return m_Rarity; }

private:
    std::string m_UnitId;
    int m_Amount;
    ::Rarity m_Rarity;
};

class StaminaLoot final : public ILoot {
public:
    explicit StaminaLoot(int amount) : m_Amount(amount) {}

    ::LootType LootType() const override { return LootType::Stamina; }
    int Amount() const override { return m_Amount; }

private:
    int m_Amount;
};

/// Stands in for a reward that could not be made. It grants nothing and is never shown.
class NullLoot final : public ILoot {
public:
    static const LootPtr& Instance() {
        static const LootPtr instance = MakeLoot<NullLoot>();
        return instance;
    }

    ::LootType LootType() const override { return LootType::None; }
    int Amount() const override { return 0; }
};
