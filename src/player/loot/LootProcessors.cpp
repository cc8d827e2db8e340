/*
 * Writes loot into the current `GameData`. `LootHandler` chooses the processor by type, and the
 * casts to a reference throw std::bad_cast if the loot is of another class.
 */
#include "player/loot/LootProcessors.h"

#include "data/Database.h"
#include "data/settings/ConfigKey.h"
#include "player/save/GameData.h"

void CurrencyLootProcessor::ProcessingLoot(const ILoot& loot) const {
    const auto& currency = dynamic_cast<const CurrencyLoot&>(loot);
    GameData::S()->CurrencyBag.AddAmount(currency.CurrencyType(), static_cast<float>(currency.Amount()), true);
}

void UnitCardLootProcessor::ProcessingLoot(const ILoot& loot) const {
    const auto& cards = dynamic_cast<const UnitCardLoot&>(loot);
    AssetSave& collection = GameData::S()->Asset;
    int fragments = cards.Amount();
    // Unlocking uses up one copy: 5 copies of a locked card unlock it and leave 4 fragments, while
    // an unlocked card gets all 5.
    if (CardSave* card = collection.GetTroop(cards.UnitId()); card && card->isLock && fragments > 0) {
        card->NewUnlock(collection.GetPosition());
        --fragments;
    }
    collection.AddAmount(cards.UnitId(), fragments);
}

void StaminaLootProcessor::ProcessingLoot(const ILoot& loot) const {
    StaminaSave& stamina = GameData::S()->Stamina;
    // Checked before the cast, so at full capacity the loot is not looked at.
    if (stamina.Amount < Database::S()->General().Int(ConfigKey::StaminaCapacity)) {
        stamina.Add(dynamic_cast<const StaminaLoot&>(loot).Amount(), true);
    }
}
