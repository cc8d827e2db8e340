/*
 * Decides where each kind of piece pays its share: currency and stamina go through the loot
 * handler, wood into a shared variable. Landings are queued as events, apart from the payment.
 */
#include "player/collect/CollectObjects.h"

#include "engine/scene/World.h"
#include "engine/scene/schema/Schema.h"
#include "framework/core/GameCore.h"
#include "framework/events/EconomyEvents.h"
#include "player/loot/LootMgr.h"

void CurrencyCollectObject::Grant() {
    GameCore::Loot().Handler().HandleLoot(CurrencyLoot(CurrencyType, Amount));
}

void CurrencyCollectObject::AnnounceLanding() {
    // Wood inherits this, so its landing is announced as currency too.
    GameCore::Event().Fire(this, CollectCurrencyEventArgs::Create(CurrencyType, static_cast<float>(Amount)));
}

void WoodCollectObject::Describe(Engine::Schema<WoodCollectObject>& schema) {
    schema.Extends<CurrencyCollectObject>();
    // Required, as Grant uses the pointer without a null check.
    schema.Required("chapterWood", &WoodCollectObject::m_ChapterWood);
}

void WoodCollectObject::Grant() {
    m_ChapterWood->SetValue(m_ChapterWood->Value() + static_cast<float>(Amount));
}

std::int64_t StaminaCollectObject::OnItsWay() {
    std::int64_t amount = 0;
    for (const StaminaCollectObject* piece : Engine::World::Get().FindAll<StaminaCollectObject>()) {
        // Owed is 0 once a piece has landed or a save has paid it, so stamina already granted is
        // not counted twice.
        amount += piece->Owed();
    }
    return amount;
}

void StaminaCollectObject::Grant() {
    GameCore::Loot().Handler().HandleLoot(StaminaLoot(Amount));
}

void StaminaCollectObject::AnnounceLanding() {
    GameCore::Event().Fire(this, CollectStaminaEventArgs::Create(Amount));
}
