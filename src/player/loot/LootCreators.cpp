/*
 * Turns the text parameters of a description into loot objects. The two helpers do the checking
 * for the creators: a missing parameter or an unreadable amount raises an `Error`, which
 * `LootFactory::CreateLoot` catches and logs, so nothing here needs to return null.
 */
#include "player/loot/LootCreators.h"

#include "engine/core/Quote.h"
#include "framework/text/EnumExtensions.h"

using EnumExtensions::ToEnum;

namespace {

const std::string& TextAt(const LootParams& description, std::size_t index) {
    if (index >= description.Params().size()) {
        Engine::Fail("it has too few parameters");
    }
    return description.Params()[index];
}

int AmountAt(const LootParams& description, std::size_t index) {
    const std::string& text = TextAt(description, index);
    const std::optional<int> amount = Engine::ParseInt(text);
    if (!amount) {
        Engine::Fail("{} is no amount", Engine::Quote(text));
    }
    return *amount;
}

} // namespace

LootPtr CurrencyLootCreator::ParseLootData(const LootParams& description) const {
    const auto type = ToEnum<CurrencyType>(TextAt(description, 0));
    return MakeLoot<CurrencyLoot>(type, AmountAt(description, 1));
}

LootPtr UnitCardLootCreator::ParseLootData(const LootParams& description) const {
    // The rarity may be left out: two parameters give Normal, while a third one is converted by
    // its name.
    const Rarity rarity = description.Params().size() > 2 ? ToEnum<Rarity>(TextAt(description, 2)) : Rarity::Normal;
    return MakeLoot<UnitCardLoot>(TextAt(description, 0), AmountAt(description, 1), rarity);
}

LootPtr StaminaLootCreator::ParseLootData(const LootParams& description) const {
    return MakeLoot<StaminaLoot>(AmountAt(description, 0));
}
