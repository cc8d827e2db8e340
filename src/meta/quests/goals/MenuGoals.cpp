/*
 * Goals fed by events from the menus, in two styles. Some add to the tracker per event, by one or
 * by the amount spent; the card goals ignore what the event carries and pass Recount a total taken
 * afresh from the saved troops.
 */
#include "meta/quests/goals/MenuGoals.h"

#include "data/Database.h"
#include "player/save/GameData.h"
#include "services/advertising/AdPlacement.h"

#include <algorithm>

namespace {

template <class Predicate>
int CardsWhere(Predicate predicate) {
    return static_cast<int>(std::ranges::count_if(GameData::S()->Asset.troops, predicate));
}

std::optional<Rarity> RarityOf(const CardSave& card) {
    const AllyData* unit = Database::S()->Ally().GetData(card.id);
    // Empty when the database has no row for the card's id.
    return unit ? std::optional(static_cast<Rarity>(unit->rarity)) : std::nullopt;
}

} // namespace

bool WatchStaminaAdsGoal::Counts(const WatchAdSuccessEventArgs& args) const {
    return args.AdType == AdType::Rewarded && args.AdPlacement == AdPlacement::StaminaRecharge;
}

void ConsumeCurrencyGoal::OnEvent(const ConsumeCurrencyEventArgs& args) {
    if (!Params().empty() && args.Type == EnumParam<CurrencyType>()) {
        AddValueToTracker(args.Amount);
    }
}

void OpenChestGoal::OnActivate() {
    // Parsed before the base class subscribes, so the first event already meets the right filter.
    m_RequireChestType = Params().empty() ? std::nullopt : EnumParam<ChestType>(true);
    EventGoal::OnActivate();
}

bool OpenChestGoal::Counts(const OpenChestSuccessEventArgs& args) const {
    // A parameter that names no chest type leaves the optional empty, which equals no type, so
    // nothing counts.
    return Params().empty() || args.type == m_RequireChestType;
}

void CollectUnitGoal::OnActivate() {
    m_RequireRarity = Params().empty() ? std::nullopt : EnumParam<Rarity>();
    EventGoal::OnActivate();
    GameCore::Event().Subscribe(this, &CollectUnitGoal::OnBuyOffer);
}

void CollectUnitGoal::OnDeactivate() {
    EventGoal::OnDeactivate();
    GameCore::Event().Unsubscribe(this, &CollectUnitGoal::OnBuyOffer);
}

void CollectUnitGoal::CountCards() {
    Recount(CardsWhere([this](const CardSave& card) {
        // Two empty optionals compare equal. Without the test of m_RequireRarity, a card missing
        // from the database would match a parameter that names no rarity.
        return !card.isLock && (Params().empty() || (m_RequireRarity && RarityOf(card) == m_RequireRarity));
    }));
}

void UpgradeUnitToLevelGoal::OnEvent(const UpgradeUnitSuccessEventArgs&) {
    if (const std::optional<int> level = IntParam(0)) {
        Recount(CardsWhere([&](const CardSave& card) { return card.level >= *level; }));
    }
}
