/*
 * Looks up an offer's table row and save record by one id, and builds the texts, reward slots and
 * countdown from them. Nothing from either is cached, so a purchase or a new id shows in the next
 * call. The timer is separate: it only calls back, and its owner must ask for the time that is
 * left.
 */
#include "ui/menu/offers/ShownOffer.h"

#include "data/Database.h"
#include "engine/text/Localization.h"
#include "engine/time/TrustedClock.h"
#include "framework/hosts/BaseScene.h"
#include "framework/text/DateTimeExtension.h"
#include "player/loot/LootMgr.h"
#include "player/rewards/RewardItemSlotHandler.h"
#include "player/save/GameData.h"

const OfferData& ShownOffer::Data() const {
    return Database::S()->Offer().dic[m_Id];
}

// The reference leads into the player's save, so a caller that writes to it, as a purchase does,
// changes the record itself.
OfferSave& ShownOffer::Save() const {
    OfferSave* save = GameData::S()->Offers.GetOffer(m_Id);
    if (!save) {
        Engine::Fail("the save has no offer {}", m_Id);
    }
    return *save;
}

// Falls below zero after the end. IsRunning needs more than zero, so an offer with exactly nothing
// left has already ended.
Engine::TimeSpan ShownOffer::DiffTime() const {
    const Engine::DateTime end = Save().GetLastFreeOpenTime();
    return end - Engine::TrustedClock::UtcNow();
}

std::string ShownOffer::NameText() const {
    return std::string(Engine::Translate(Engine::Format("OfferName/{0}", m_Id)));
}

std::string ShownOffer::SaleText() const {
    return Engine::Format("-{0}%", Data().Sale);
}

std::string ShownOffer::ValueText() const {
    return Engine::Format("X{0}", Data().XValue);
}

std::string ShownOffer::LimitText() const {
    // The translated term is itself the format: the count bought is its argument 0 and the limit
    // its argument 1.
    return Engine::Format(Engine::Translate("General/Buy limit"), Save().Buy, Data().Limit);
}

std::string ShownOffer::EndsInText() const {
    return Engine::Format("{0} {1}", Engine::Translate("General/Ends in"), DateTimeExtension::ToTimeFormat(DiffTime()));
}

std::vector<Engine::Ref<UIItemSlot>> ShownOffer::CreateSlots(const ItemSlotSet& templates,
                                                             Engine::Object& parent) const {
    LootList loots;
    for (const LootParams& description : Data().LootParams) {
        loots.push_back(GameCore::Loot().Factory().CreateLoot(description));
    }
    return BaseScene::S()->ItemSlotHandler().CreateSlots(templates, loots, parent);
}

void ShownOffer::StartTimer(Engine::Delegate<void(int)> onTimeReach) {
    // Without this the old timer's id would be overwritten and that timer could no longer be
    // cancelled.
    CancelTimer();
    m_Timer = GameCore::Timer();
    m_TimerID = m_Timer->RunOnScale(std::move(onTimeReach), 1.0f, -1);
}

void ShownOffer::CancelTimer() {
    if (m_Timer) {
        m_Timer->Cancel(m_TimerID);
        // Dropping the manager marks the timer as gone, so a second call does nothing.
        m_Timer = nullptr;
    }
}
