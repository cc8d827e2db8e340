/*
 * Builds the gem and gold sections of the shop and carries out their purchases. OnStart makes the
 * cards, stores them by id and fits the height; a card's tap comes back as Buy, which finds the
 * card again and lets the loot fly to its counter. Gold has to pass TryPayGems first. The gem
 * bonus lives in a member that steers cards and purchases, and in a preference that carries it to
 * later runs.
 */
#include "ui/menu/shop/PackSection.h"

#include "data/Database.h"
#include "engine/scene/schema/Schema.h"
#include "engine/storage/Preferences.h"
#include "framework/core/GameCore.h"
#include "player/loot/LootMgr.h"
#include "ui/menu/shop/GemPayment.h"

namespace {

constexpr std::string_view FirstPackKey = "FirstGemShop";

} // namespace

void PackSection::Describe(Engine::Schema<PackSection>& schema) {
    schema.Required("content", &PackSection::content);
    schema.Required("rect", &PackSection::rect);
    schema.Required("piece", &PackSection::m_Piece);
}

// Measures the grid at the section's present width. It needs the cards to be there already, so
// both OnStart methods call it last.
void PackSection::FitToCards() const {
    rect->SetHeight(content->PreferredHeight(rect->Size().x));
}

// Gems

void UIMain_ShopGem::Describe(Engine::Schema<UIMain_ShopGem>& schema) {
    schema.Extends<PackSection>();
    schema.Required("prb", &UIMain_ShopGem::prb);
}

void UIMain_ShopGem::OnStart() {
    // A missing key reads as 1, so a new player starts with the bonus. SpendBonus stores 0 to end
    // it.
    isFirstGemShop = Engine::Preferences::GetInt(FirstPackKey, 1) == 1;
    for (const GemData& row : Database::S()->Gem().lst) {
        GemPack& card = Engine::Instantiate(prb, {.parent = &content->GetObject()});
        card.Set(*this, row);
        card.FirstTime(isFirstGemShop);
        dicGem[row.Id] = card;
    }
    FitToCards();
}

void UIMain_ShopGem::Buy(int id) {
    // `at` throws for an id without a card, but the cards pass the ids under which they were
    // stored.
    int amount = dicGem.at(id)->Data().Quantity;
    if (isFirstGemShop) {
        SpendBonus();
        // A pack of 80 gives 160, in line with the "80+80" that its card showed.
        amount = Engine::Truncate(2.0 * amount);
    }
    if (amount > 0) {
        GameCore::Loot().FlyTo<GemLootCollector>(CurrencyLoot(CurrencyType::Gem, amount), m_Piece);
    }
}

void UIMain_ShopGem::SpendBonus() {
    isFirstGemShop = false;
    Engine::Preferences::SetInt(FirstPackKey, 0);
    // The bonus counts once for the whole section, so every card drops it, not just the one
    // bought.
    for (const auto& [id, card] : dicGem) {
        card->FirstTime(false);
    }
}

// Gold

void UIMain_ShopGold::Describe(Engine::Schema<UIMain_ShopGold>& schema) {
    schema.Extends<PackSection>();
    schema.Required("prb", &UIMain_ShopGold::prb);
}

void UIMain_ShopGold::OnStart() {
    for (const GoldData& row : Database::S()->Gold().lst) {
        GoldPack& card = Engine::Instantiate(prb, {.parent = &content->GetObject()});
        card.Set(*this, row);
        dicGold[row.Id] = card;
    }
    FitToCards();
}

void UIMain_ShopGold::Buy(int id) {
    // Price and quantity come from the card's own copy of the row, so the sale uses the figures on
    // the card.
    const GoldData& pack = dicGold.at(id)->Data();
    if (TryPayGems(pack.Price) && pack.Quantity > 0) {
        GameCore::Loot().FlyTo<GoldLootCollector>(CurrencyLoot(CurrencyType::Gold, pack.Quantity), m_Piece);
    }
}
