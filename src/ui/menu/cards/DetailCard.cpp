/*
 * Fills a panel with one card's texts, price and attribute rows, and passes the player's choice to
 * UIMain_Manage. Set opens it, and LoadUI works out whether an upgrade can be paid for; the answer
 * stays in m_IsUpgrade until the next LoadUI. An upgrade goes out through UIMain_Manage, which
 * changes the record and calls back Celebrate. During the celebration the panel still holds the
 * old numbers and counts from them, and another LoadUI then brings in the new ones.
 */
#include "ui/menu/cards/DetailCard.h"

#include "data/Database.h"
#include "data/settings/ConfigKey.h"
#include "engine/animation/animator/Animator.h"
#include "engine/core/Quote.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/GameCore.h"
#include "framework/widgets/RichTextColorHelper.h"
#include "framework/widgets/UIToast_Message.h"
#include "player/save/GameData.h"
#include "ui/menu/cards/AttributeActor.h"
#include "ui/menu/cards/CollectCard.h"
#include "ui/menu/cards/UIMain_Manage.h"

#include <array>

namespace {

enum Row { Damage, Health, AttackRange, AttackSpeed, SpawnCooldown, RowCount };

/// By rarity.
constexpr std::array RarityTerms{"General/NORMAL", "General/RARE", "General/EPIC", "General/LEGENDARY"};

constexpr const char* UpgradeTrigger = "Upgrade";
constexpr float CountSeconds = 0.9f;
// Longer than the count, whose last value shows after nine waits of 0.09 s, at about 0.81 s, so
// the result rests on screen for a moment.
constexpr float CelebrationSeconds = 1.0f;

// Adds the same step for each level above the first, without compounding: base 100, ratio 0.1 and
// level 3 give 100 + 10 + 10 = 120. Level 1 gives the base itself.
float MathAttribute(float base, int level, float ratio) {
    float value = base;
    for (int reached = 1; reached < level; ++reached) {
        value += base * ratio;
    }
    return value;
}

void SetGrowing(AttributeActor& row, int baseValue, int level, std::string_view ratioKey) {
    const auto base = static_cast<float>(baseValue);
    const float ratio = Database::S()->General().Float(ratioKey);
    // The gain is one step of MathAttribute, so the row's count ends on the value that the next
    // level loads.
    row.Set(MathAttribute(base, level, ratio), ratio * base);
}

Engine::Routine Linger(float seconds) {
    co_await Engine::RealSeconds(seconds);
}

} // namespace

void DetailCard::Describe(Engine::Schema<DetailCard>& schema) {
    schema.Required("cardClone", &DetailCard::m_CardClone);
    schema.Required("txtGold", &DetailCard::m_TxtGold);
    schema.Required("btnMask", &DetailCard::m_BtnMask);
    schema.Required("btnClose", &DetailCard::m_BtnClose);
    schema.Required("btnUse", &DetailCard::m_BtnUse);
    schema.Required("btnUpgrade", &DetailCard::m_BtnUpgrade);
    schema.Required("btnUpNormal", &DetailCard::m_BtnUpNormal);
    schema.Required("btnUpLock", &DetailCard::m_BtnUpLock);
    schema.Required("txtName", &DetailCard::m_TxtName);
    schema.Required("txtRarity", &DetailCard::m_TxtRarity);
    schema.Required("txtDesc", &DetailCard::m_TxtDesc);
    schema.Required("attributes", &DetailCard::m_Attributes);
    schema.Required("vfxUpgrade", &DetailCard::m_VfxUpgrade);
    schema.Required("animator", &DetailCard::m_Animator);
    schema.Operation("Use", &DetailCard::Use);
    schema.Operation("Upgrade", &DetailCard::Upgrade);
    schema.Operation("Close", &DetailCard::Close);
}

void DetailCard::OnValidate() const {
    // LoadAttributes indexes the rows by Row, so a shorter list would be read past its end.
    if (m_Attributes.size() != RowCount) {
        Engine::Fail(R"("attributes" needs {} rows)", static_cast<int>(RowCount));
    }
}

void DetailCard::Set(Engine::Ref<UIMain_Manage> manage, CollectCard& card) {
    m_Manage = manage;
    m_Card = card;
    m_CardClone->CopyFrom(card);
    // Leaving the tab cuts a celebration short.
    m_VfxUpgrade->SetActive(false);
    m_Animator->ResetTrigger(UpgradeTrigger);
    // Must come before LoadUI, since it shows the Use button even for a card that is already in
    // the deck.
    SetControlsBlocked(false);
    LoadUI();
    GetObject().SetActive(true);
}

void DetailCard::LoadUI() {
    const CardSave& troop = m_Card->Troop();
    const UpgradeCost cost = m_Card->NextCost();
    const CurrencySave* gold = GameData::S()->CurrencyBag.GetCurrency(CurrencyType::Gold);
    // A player without a gold record counts as having 0.
    m_IsUpgrade = troop.value >= cost.fragments && (gold ? gold->AmountInt() : 0) >= cost.gold;
    m_BtnUse->SetActive(troop.war == CardSave::NoSlot);
    m_BtnUpgrade->SetSprite(m_IsUpgrade ? m_BtnUpNormal : m_BtnUpLock);
    m_TxtGold->SetText(std::to_string(cost.gold));

    const int rarity = m_Card->Data().rarity;
    m_TxtName->SetTerm("ActorName/Ally" + troop.id);
    m_TxtDesc->SetTerm("ActorDesc/Ally" + troop.id);
    m_TxtRarity->SetText(
        RichTextColorHelper::ToRichTextRarity(Engine::Translate(RarityTerms.at(rarity)), static_cast<Rarity>(rarity)));
    LoadAttributes();
}

void DetailCard::LoadAttributes() const {
    const CardSave& troop = m_Card->Troop();
    const AllyData& ally = m_Card->Data();
    const TowerData* tower = Database::S()->Tower().GetData(troop.id);
    if (!tower) {
        Engine::Fail("the card {} has no tower", Engine::Quote(troop.id));
    }
    SetGrowing(*m_Attributes[Damage], ally.Dmg, troop.level, ConfigKey::AllyDmgMulPerLevel);
    SetGrowing(*m_Attributes[Health], ally.Hp, troop.level, ConfigKey::AllyHpMulPerLevel);
    m_Attributes[AttackRange]->Set(ally.AtkRange, 0.0f);
    m_Attributes[AttackSpeed]->Set(ally.AtkSpeed, 0.0f);
    m_Attributes[SpawnCooldown]->Set(tower->SpawnCooldown, 0.0f);
}

void DetailCard::Use() {
    // Clears the record first, because a deck slot filled by Use copies the new mark from it.
    m_Card->UnNew();
    m_Manage->Use(m_Card->Troop().id);
    Close();
}

void DetailCard::Close() {
    if (m_Card) {
        m_Card->UnNew();
    }
    m_Card = nullptr;
    GetObject().SetActive(false);
}

// The upgrade

void DetailCard::Upgrade() const {
    // Asked before m_IsUpgrade, so that the last level gets its own message whatever the player
    // owns.
    if (!m_Card->NextCost().isOffered) {
        Core::UIToast_Message::ShowTerm("General/Coming soon");
    } else if (m_IsUpgrade) {
        m_Manage->Upgrade(m_Card->Troop().id);
    } else {
        GameCore::UI().ForceShow<Core::UIToast_Message>(nullptr, {std::string("Not enough resources")});
    }
}

void DetailCard::Celebrate() {
    StartRoutine(UpgradeSusses());
}

Engine::Routine DetailCard::UpgradeSusses() {
    // The last upgrade's sparks may still be flying.
    m_VfxUpgrade->SetActive(false);
    m_VfxUpgrade->SetActive(true);
    m_Animator->SetTrigger(UpgradeTrigger);
    SetControlsBlocked(true);

    std::vector<Engine::Routine> parts;
    // The two extra places are for the card's fragment bar and the minimum wait.
    parts.reserve(m_Attributes.size() + 2);
    for (const Engine::Ref<AttributeActor>& row : m_Attributes) {
        // The rows still hold the old level's value and gain here, as LoadAttributes has not run
        // since the payment.
        parts.push_back(row->Animate(CountSeconds));
    }
    parts.push_back(m_CardClone->Animate(CountSeconds));
    parts.push_back(Linger(CelebrationSeconds));
    co_await Engine::WhenAll(std::move(parts));

    // The controls come back before LoadUI, which then hides Use again for a card in the deck. The
    // copy is reloaded only now because its count needed the old fragments.
    SetControlsBlocked(false);
    LoadUI();
    m_CardClone->Reload();
}

void DetailCard::SetControlsBlocked(bool areBlocked) const {
    m_BtnMask->SetInteractable(!areBlocked);
    m_BtnClose->SetActive(!areBlocked);
    m_BtnUse->SetActive(!areBlocked);
    m_BtnUpgrade->GetObject().SetActive(!areBlocked);
}
