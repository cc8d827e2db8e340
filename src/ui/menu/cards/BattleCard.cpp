/*
 * Keeps a reference to the grid's own card and shows it through a copy that works on the same
 * record. A slot goes through Set with a manager first, which empties it, and then through Set
 * with a card. On a click it calls back into UIMain_Manage, which may seat another card here.
 */
#include "ui/menu/cards/BattleCard.h"

#include "engine/animation/animator/Animator.h"
#include "engine/ui/Canvas.h"
#include "player/records/wallet/AssetSave.h"
#include "ui/menu/cards/CollectCard.h"
#include "ui/menu/cards/UIMain_Manage.h"

namespace {

constexpr const char* VibrateFlag = "Vibrate";

} // namespace

void BattleCard::Describe(Engine::Schema<BattleCard>& schema) {
    schema.Required("cardClone", &BattleCard::m_CardClone);
    schema.Operation("OnCLick", &BattleCard::OnCLick);
}

void BattleCard::OnValidate() const {
    RequireComponent<Engine::Canvas>();
    RequireComponent<Engine::Animator>().GetBool(VibrateFlag);
}

void BattleCard::Set(Engine::Ref<UIMain_Manage> manage, int index) {
    m_Manage = manage;
    m_Index = index;
    Clear();
}

void BattleCard::Set(CollectCard& card) {
    m_Card = card;
    m_CardClone->CopyFrom(card);
    m_CardClone->GetObject().SetActive(true);
}

void BattleCard::Clear() {
    m_Card = nullptr;
    m_CardClone->GetObject().SetActive(false);
}

void BattleCard::OnCLick() {
    if (m_Manage->IsSelecting()) {
        if (m_Card) {
            // The old card must go first, since Battle fills the slot through Seat, which passes
            // over one that is taken.
            m_Card->CollectSuccess();
            Clear();
        }
        m_Manage->Battle(m_Index);
    } else if (m_Card) {
        m_Manage->Detail(m_Card->Troop().id);
        // Clears the mark on this copy; the panel clears the grid card's own.
        m_CardClone->UnNew();
    }
}

void BattleCard::Reload() const {
    m_CardClone->Reload();
}

void BattleCard::Vibrate(bool isOn) const {
    RequireComponent<Engine::Animator>().SetBool(VibrateFlag, isOn);
}

void BattleCard::SetRaised(bool isRaised) const {
    RequireComponent<Engine::Canvas>().SetOverridesSorting(isRaised);
}
