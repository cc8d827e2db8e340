#pragma once

#include "data/tables/ShopTables.h"
#include "framework/timers/TimeMgr.h"
#include "player/records/shop/OffersSave.h"
#include "player/rewards/ItemSlotSet.h"

/// The offer that a card, the pop-up or the icon shows: its row, its record, its texts and the timer of its countdown.
class ShownOffer {
public:
    /// -1 until one is set. All else but the timer needs an offer with a row and a record, or raises an `Error`.
    int Id() const { return m_Id; }
    void SetId(int id) { m_Id = id; }

    const OfferData& Data() const;
    OfferSave& Save() const;

    /// The time that is left.
    Engine::TimeSpan DiffTime() const;
    bool IsRunning() const { return DiffTime() > Engine::TimeSpan(); }
    bool IsSoldOut() const { return Save().Buy >= Data().Limit; }

    std::string NameText() const;
    std::string SaleText() const;
    std::string ValueText() const;
    std::string LimitText() const;
    std::string EndsInText() const;

    /// One for each reward that the set has a template for.
    std::vector<Engine::Ref<UIItemSlot>> CreateSlots(const ItemSlotSet& templates, Engine::Object& parent) const;

    /// Calls every second of game time, in place of the timer before.
    void StartTimer(Engine::Delegate<void(int)> onTimeReach);
    void CancelTimer();

private:
    int m_Id = -1;
    /// Empty while no timer runs.
    Engine::Ref<Core::TimeMgr> m_Timer;
    int m_TimerID = 0;
};
