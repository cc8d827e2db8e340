/*
 * Shows a copy of the waiting card and passes a cancel on to UIMain_Manage, whose UnSelect hides
 * this object again and drops the waiting id.
 */
#include "ui/menu/cards/SelectCard.h"

#include "ui/menu/cards/CollectCard.h"
#include "ui/menu/cards/UIMain_Manage.h"

void SelectCard::Describe(Engine::Schema<SelectCard>& schema) {
    schema.Required("cardClone", &SelectCard::m_CardClone);
    schema.Operation("UnSelect", &SelectCard::UnSelect);
}

void SelectCard::Set(Engine::Ref<UIMain_Manage> manage, const CollectCard& card) {
    m_Manage = manage;
    m_CardClone->CopyFrom(card);
    GetObject().SetActive(true);
}

void SelectCard::UnSelect() const {
    m_Manage->UnSelect();
}
