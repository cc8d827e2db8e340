/*
 * Runs the card tab on the player's own records: it sorts them, deals them out as grid cards and
 * seats those with a slot number in the deck. Grid cards, deck slots, overlay and detail panel
 * call back here, mostly with a unit id that GridCard looks up. OnShow deals the cards, so it must
 * have run before a call with an id. m_WaitingId marks a selection in progress; Battle uses it,
 * and UnSelect drops it and resets the deck's look.
 */
#include "ui/menu/cards/UIMain_Manage.h"

#include "data/Database.h"
#include "engine/core/Quote.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "framework/collections/FormulaHelper.h"
#include "framework/core/GameCore.h"
#include "framework/events/EconomyEvents.h"
#include "framework/events/EventMgr.h"
#include "framework/widgets/UIToast_Message.h"
#include "player/save/GameData.h"
#include "ui/menu/cards/BattleCard.h"
#include "ui/menu/cards/DetailCard.h"
#include "ui/menu/cards/SelectCard.h"

#include <algorithm>

namespace {

/// The slots start to shake one after another, so that they are out of step.
constexpr float MinVibrationDelay = 0.05f;
constexpr float MaxVibrationDelay = 0.3f;

// Points into the player's troops, so a list must not outlive a change to the size of that vector.
struct ListedCard {
    CardSave* troop;
    const AllyData* data;
};

/// The deck by slot, then what is owned, new, high in level and rare, then by type.
auto SortKey(const ListedCard& card) {
    // False sorts before true, hence the negated isNew, and the minus signs put high numbers
    // first: of two cards alike so far, level 7 comes before level 5.
    const CardSave& troop = *card.troop;
    return std::tuple(troop.war == CardSave::NoSlot, troop.war, troop.isLock, !troop.isNew, -std::int64_t{troop.level},
                      -card.data->rarity, card.data->Type);
}

/// Without those that the ally table does not know.
std::vector<ListedCard> SortedCards() {
    std::vector<ListedCard> cards;
    for (CardSave& troop : GameData::S()->Asset.troops) {
        if (const AllyData* data = Database::S()->Ally().GetData(troop.id)) {
            cards.push_back({&troop, data});
        }
    }
    // Cards with equal keys keep the order of the records, so repeated sorts give the same places.
    std::ranges::stable_sort(cards, {}, SortKey);
    return cards;
}

Engine::Routine VibrateAfter(Engine::Ref<BattleCard> slot, float delay) {
    co_await Engine::RealSeconds(delay);
    slot->Vibrate(true);
}

} // namespace

void UIMain_Manage::Describe(Engine::Schema<UIMain_Manage>& schema) {
    schema.Extends<UIView>();
    schema.Required("prb", &UIMain_Manage::m_Prb);
    schema.Required("content", &UIMain_Manage::m_Content);
    schema.Required("battleCards", &UIMain_Manage::m_BattleCards);
    schema.Required("collectObj", &UIMain_Manage::m_CollectObj);
    schema.Required("txtCollectZise", &UIMain_Manage::m_TxtCollectZise);
    schema.Required("detail", &UIMain_Manage::m_Detail);
    schema.Required("select", &UIMain_Manage::m_Select);
    schema.Operation("OpenTroop", &UIMain_Manage::OpenTroop);
    schema.Operation("OpenHero", &UIMain_Manage::OpenHero);
}

void UIMain_Manage::OpenHero() const {
    Core::UIToast_Message::ShowTerm("General/Coming soon");
}

// The collection

void UIMain_Manage::OnShow(Core::ViewCallback callBack, const Core::ViewParameters& parameters) {
    UIView::OnShow(std::move(callBack), parameters);
    // The panel holds on to a card of the grid, which may be dealt another unit.
    m_Detail->Close();
    UnSelect();

    // Emptied before the deal, because Seat passes over a slot that already has a card.
    for (int slot = 0; slot < SlotCount(); ++slot) {
        m_BattleCards[slot]->Set(*this, slot);
    }
    DealCards();
    Sorting();

    const std::vector<CardSave>& troops = GameData::S()->Asset.troops;
    // Counts the records that are not locked, those unknown to the ally table included: 12 of 30
    // reads 12/30.
    m_TxtCollectZise->SetFormat("{0}/{1}", std::ranges::count(troops, false, &CardSave::isLock), std::ssize(troops));
}

void UIMain_Manage::DealCards() {
    m_Pool.Set(m_Prb, m_Content);
    m_DicCollectCards.clear();
    const std::vector<ListedCard> cards = SortedCards();
    const int count = static_cast<int>(cards.size());
    for (int position = 0; const auto& [troop, data] : cards) {
        CollectCard& card = *m_Pool.Get(position++, count);
        card.Set(*this, *troop, *data);
        card.GetObject().SetActive(troop->war == CardSave::NoSlot);
        Seat(card);
        m_DicCollectCards[troop->id] = card;
    }
    m_Pool.Release(count);
}

void UIMain_Manage::Seat(CollectCard& card) const {
    const int slot = card.Troop().war;
    // Leaves the card unseated if its slot number is outside the deck or another card came first.
    if (slot >= 0 && slot < SlotCount() && m_BattleCards[slot]->IsEmpty()) {
        m_BattleCards[slot]->Set(card);
    }
}

CollectCard& UIMain_Manage::GridCard(const std::string& id) const {
    const auto found = m_DicCollectCards.find(id);
    if (found == m_DicCollectCards.end()) {
        Engine::Fail("the collection shows no card {}", Engine::Quote(id));
    }
    return *found->second;
}

void UIMain_Manage::Sorting(std::optional<std::string_view> id) const {
    for (int position = 0; const ListedCard& card : SortedCards()) {
        if (!id || card.troop->id == *id) {
            // The place is counted over the whole sorted list, hidden deck cards included: with
            // three cards in the deck, the first one after them gets index 3.
            GridCard(card.troop->id).GetObject().SetSiblingIndex(position);
        }
        ++position;
    }
}

void UIMain_Manage::Detail(const std::string& id) {
    m_Detail->Set(*this, GridCard(id));
}

void UIMain_Manage::Upgrade(const std::string& id) {
    CollectCard& card = GridCard(id);
    // The price depends on the level, so it is read before the level goes up.
    const UpgradeCost cost = card.NextCost();
    GameData::S()->CurrencyBag.SubtractAmount(CurrencyType::Gold, static_cast<float>(cost.gold));
    ++card.Troop().level;
    GameData::S()->Asset.SubtractAmount(id, cost.fragments);

    // The grid card and its copy in the deck are refreshed at once, but the panel's copy is not:
    // Celebrate drains its bar from the old count.
    card.Reload();
    for (const Engine::Ref<BattleCard>& slot : m_BattleCards) {
        if (slot->Holds(card)) {
            slot->Reload();
        }
    }
    m_Detail->Celebrate();
    GameCore::Event().Fire(this, UpgradeUnitSuccessEventArgs::Create(id, card.Troop().level));
    // The level is part of the sort key, so this card may have to move.
    Sorting(id);
}

// The deck

void UIMain_Manage::Use(const std::string& id) {
    for (int slot = 0; slot < SlotCount(); ++slot) {
        if (m_BattleCards[slot]->IsEmpty()) {
            // Battle takes the card from m_WaitingId, so this is a selection that ends at once.
            m_WaitingId = id;
            Battle(slot);
            return;
        }
    }
    Select(id);
}

void UIMain_Manage::Select(const std::string& id) {
    m_Select->Set(*this, GridCard(id));
    m_WaitingId = id;
    m_CollectObj->SetActive(false);
    for (const Engine::Ref<BattleCard>& slot : m_BattleCards) {
        slot->SetRaised(true);
    }
    AnimSelect();
}

void UIMain_Manage::AnimSelect() {
    // A copy is shuffled, since the order of m_BattleCards gives the slot numbers.
    std::vector<Engine::Ref<BattleCard>> slots = m_BattleCards;
    FormulaHelper::Shuffle(slots);
    slots.front()->Vibrate(true);
    for (const Engine::Ref<BattleCard>& slot : std::span(slots).subspan(1)) {
        const float delay = Engine::Random::Get().Range(MinVibrationDelay, MaxVibrationDelay);
        m_DelayedVibrations.push_back(slot->StartRoutine(VibrateAfter(slot, delay)));
    }
}

void UIMain_Manage::Battle(int slot) {
    if (!m_WaitingId) {
        return;
    }
    CollectCard& card = GridCard(*m_WaitingId);
    // Writes the slot number that Seat reads on the next line.
    card.BattleSuccess(slot);
    Seat(card);
    UnSelect();
}

void UIMain_Manage::UnSelect() {
    m_WaitingId.reset();
    m_Select->GetObject().SetActive(false);
    m_CollectObj->SetActive(true);
    // The delayed starts are stopped before the flags are cleared, or one could set a slot shaking
    // again after the selection.
    for (const Engine::RoutineHandle& vibration : std::exchange(m_DelayedVibrations, {})) {
        vibration.Stop();
    }
    for (const Engine::Ref<BattleCard>& slot : m_BattleCards) {
        slot->SetRaised(false);
        slot->Vibrate(false);
    }
}
