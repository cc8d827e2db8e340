/*
 * Carries out upgrades and deck changes one press a turn. As each takes several presses,
 * `m_Upgrading` and `m_Change` hold the intention from the turn that opens a card's panel to the
 * one that completes it. An open panel is always dealt with first, and a false from `Act` means
 * that nothing is left to do.
 */
#include "playtest/bot/Cards.h"

#include "engine/scene/World.h"
#include "framework/core/GameCore.h"
#include "player/save/GameData.h"
#include "ui/menu/cards/BattleCard.h"
#include "ui/menu/cards/DetailCard.h"
#include "ui/menu/cards/UIMain_Manage.h"

#include <algorithm>

namespace Playtest {
namespace {

constexpr std::string_view Upgrade = "DetailCard.Upgrade";
constexpr std::string_view Use = "DetailCard.Use";
constexpr std::string_view Close = "DetailCard.Close";
constexpr std::string_view Slot = "BattleCard.OnCLick";
constexpr std::string_view Card = "CollectCard.OnClick";

bool IsDetailOpen() {
    return std::ranges::any_of(Engine::World::Get().FindAll<DetailCard>(),
                               [](const DetailCard* panel) { return panel->IsActiveAndEnabled(); });
}

std::span<const CardSave> Collection() {
    return GameData::S()->Asset.troops;
}

} // namespace

bool CardChores::Act(const Sight& sight) {
    if (IsDetailOpen()) {
        return AnswerDetail(sight);
    }
    const UIMain_Manage* manage = GameCore::UI().GetActiveView<UIMain_Manage>();
    // The change was already confirmed in the panel, and the view now waits for a slot. The
    // exchange clears it in the same step, so it cannot be carried out twice.
    if (manage && manage->IsSelecting() && m_Change) {
        return PressSlot(sight, std::exchange(m_Change, std::nullopt)->slot);
    }
    m_Upgrading = Deck::NextUpgrade(Collection());
    if (m_Upgrading) {
        // The card is reached through the deck, where its `war` is the slot's index from the left.
        return PressSlot(sight, GameData::S()->Asset.GetTroop(*m_Upgrading)->war);
    }
    // Asked only when no upgrade is left, so upgrades come before changes to the deck.
    m_Change = Deck::NextChange(Collection());
    return m_Change && PressCard(sight, m_Change->id);
}

/// The panel's close and upgrade are away while it celebrates an upgrade, and then the bot waits.
bool CardChores::AnswerDetail(const Sight& sight) {
    if (!sight.Has(Close)) {
        return true;
    }
    // Asks again from the current save: once the upgrade has made another card the next, or none,
    // the panel is closed rather than pressed further.
    if (m_Upgrading && Deck::NextUpgrade(Collection()) == m_Upgrading && sight.Press(Upgrade)) {
        return true;
    }
    if (m_Change && sight.Press(Use)) {
        // Into an empty slot the card goes at once, and otherwise the slots wait for a choice.
        if (m_Change->slot == CardSave::NoSlot) {
            m_Change.reset();
        }
        return true;
    }
    // Both are dropped, so the next turn chooses afresh from the save and does not resume a step
    // that could not be pressed.
    m_Upgrading.reset();
    m_Change.reset();
    // The rightmost is the panel's own button; the other is the shade around it.
    sight.Press(sight.FromLeft(Close).back());
    return true;
}

// Every card in the collection shares one call, so the control is told apart by the card it
// targets.
bool CardChores::PressCard(const Sight& sight, std::string_view id) const {
    for (const Control& control : sight.Controls()) {
        const auto* card = dynamic_cast<const CollectCard*>(control.target.Get());
        if (control.call == Card && card && card->Troop().id == id) {
            sight.Press(control);
            return true;
        }
    }
    Engine::Fail(R"(the card "{}" is not within reach in the collection)", id);
}

// Takes the slot's index as its place among the controls from left to right: with 5 in sight, 0 to
// 4 are accepted and the rest are an error.
bool CardChores::PressSlot(const Sight& sight, int slot) const {
    const std::vector<Control> slots = sight.FromLeft(Slot);
    if (slot < 0 || slot >= std::ssize(slots)) {
        Engine::Fail("the deck's slot {} is not within reach", slot);
    }
    sight.Press(slots[slot]);
    return true;
}

} // namespace Playtest
