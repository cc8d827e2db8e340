#pragma once

#include "engine/scene/Template.h"
#include "framework/pools/Pooling.h"
#include "framework/views/UIView.h"
#include "ui/menu/cards/CollectCard.h"

#include <map>
#include <optional>

class BattleCard;
class DetailCard;
class SelectCard;

/// The pages of the Manage tab, which a link hands to its view as the first parameter. The view has one page, and
/// shows it whatever it is given.
enum class ManageStatus { None = -1, Troop = 0, Hero = 1 };
BOOST_DESCRIBE_ENUM(ManageStatus, None, Troop, Hero)

using Pooling_CollectCard = Quorin::Pooling<CollectCard>;

/// The menu's tab of cards: the deck, and under it the rest of the collection. It changes the player's records in
/// place. An `id` is a card's unit id, and an unknown one is an `Error`.
class UIMain_Manage final : public Core::UIView {
public:
    static void Describe(Engine::Schema<UIMain_Manage>& schema);

    int SlotCount() const { return static_cast<int>(m_BattleCards.size()); }

    /// Opens the card's detail panel.
    void Detail(const std::string& id);

    /// Pays for the card's next level. The detail panel has checked that the player can.
    void Upgrade(const std::string& id);

    /// Puts the card into the first empty slot, or has the player select the slot to give up.
    void Use(const std::string& id);

    /// True while a card waits for its slot.
    bool IsSelecting() const { return m_WaitingId.has_value(); }

    /// Puts the waiting card, if there is one, into that empty slot.
    void Battle(int slot);

    /// Ends the selection.
    void UnSelect();

    /// Moves that card, or without an id every card, to its place in the grid.
    void Sorting(std::optional<std::string_view> id = {}) const;

    /// The troops are the only page, and always open.
    void OpenTroop() const {}
    void OpenHero() const;

private:
    void OnShow(Core::ViewCallback callBack, const Core::ViewParameters& parameters) override;
    void DealCards();
    void Seat(CollectCard& card) const;
    CollectCard& GridCard(const std::string& id) const;

    void Select(const std::string& id);
    void AnimSelect();

    Engine::Template<CollectCard> m_Prb;
    Engine::Ref<Engine::Object> m_Content;
    std::vector<Engine::Ref<BattleCard>> m_BattleCards;
    Engine::Ref<Engine::Object> m_CollectObj;
    Engine::Ref<Engine::Text> m_TxtCollectZise;
    Engine::Ref<DetailCard> m_Detail;
    Engine::Ref<SelectCard> m_Select;

    Pooling_CollectCard m_Pool;
    /// The grid's cards by id, the deck's hidden ones among them.
    std::map<std::string, Engine::Ref<CollectCard>> m_DicCollectCards;
    std::optional<std::string> m_WaitingId;
    std::vector<Engine::RoutineHandle> m_DelayedVibrations;
};
