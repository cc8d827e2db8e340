/*
 * Draws one unit's card from its saved record and its ally data. Set stores pointers to both and
 * picks the pictures, and Reload fills in what an upgrade changes. A copy made from another card
 * shares the same record, yet caches its own fragment count and price, so it has to be reloaded
 * for itself. Moves between grid and deck are written to the record here, and UIMain_Manage is
 * asked for the new place.
 */
#include "ui/menu/cards/CollectCard.h"

#include "data/Database.h"
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/hosts/BaseScene.h"
#include "framework/icons/IconDatabase.h"
#include "framework/widgets/UIToast_Message.h"
#include "meta/badges/UpgradeConditions.h"
#include "player/records/wallet/AssetSave.h"
#include "ui/menu/cards/CardPictures.h"
#include "ui/menu/cards/CountInSteps.h"
#include "ui/menu/cards/UIMain_Manage.h"

namespace {

const Engine::Sprite* LoadSprite(const std::string& path) {
    return &Engine::Assets::Get().Load<const Engine::Sprite>(path);
}

} // namespace

void CollectCard::Describe(Engine::Schema<CollectCard>& schema) {
    schema.Required("imgFrame", &CollectCard::m_ImgFrame);
    schema.Required("imgActor", &CollectCard::m_ImgActor);
    schema.Required("newObj", &CollectCard::m_NewObj);
    schema.Required("txtName", &CollectCard::m_TxtName);
    schema.Required("txtLevel", &CollectCard::m_TxtLevel);
    schema.Required("fragObj", &CollectCard::m_FragObj);
    schema.Required("imgFragment", &CollectCard::m_ImgFragment);
    schema.Required("txtFragment", &CollectCard::m_TxtFragment);
    schema.Required("upgradeObj", &CollectCard::m_UpgradeObj);
    schema.Required("noti", &CollectCard::m_Noti);
    schema.Required("spriteFrameLock", &CollectCard::m_SpriteFrameLock);
    schema.Required("spriteFragmentNormal", &CollectCard::m_SpriteFragmentNormal);
    schema.Required("spriteFragmentFull", &CollectCard::m_SpriteFragmentFull);
    schema.Operation("OnClick", &CollectCard::OnClick);
}

void CollectCard::Set(Engine::Ref<UIMain_Manage> manage, CardSave& troop, const AllyData& data) {
    m_Manage = manage;
    m_Troop = &troop;
    m_Data = &data;
    if (troop.isLock) {
        m_ImgFrame->SetSprite(m_SpriteFrameLock);
        m_ImgActor->SetSprite(LoadSprite(CardPictures::Shadow(troop.id)));
    } else {
        m_ImgFrame->SetSprite(LoadSprite(CardPictures::Frame(data.rarity)));
        m_ImgActor->SetSprite(GameCore::UI().SceneController()->IconDatabase().GetUnitIcon(troop.id));
    }
    // A locked card gets no mark, even if its record says that it is new.
    m_NewObj->SetActive(troop.isNew && !troop.isLock);
    m_TxtName->SetTerm("ActorName/Ally" + troop.id);
    Reload();
    m_Noti->Set(troop.id);
}

UpgradeCost CollectCard::NextCost() const {
    return UpgradeCost::Of(Database::S()->General(), m_Data->rarity, m_Troop->level);
}

void CollectCard::Reload() {
    m_TxtLevel->SetFormat("Lv.{0}", m_Troop->level);
    if (!m_Troop->isLock) {
        // Animate later starts from these two cached numbers, so after an upgrade they must keep
        // the old state until the count is over.
        m_MaxFrag = NextCost().fragments;
        m_CurFrag = m_Troop->value;
        ShowFragments(m_CurFrag, static_cast<float>(m_CurFrag));
        m_UpgradeObj->SetActive(m_CurFrag >= m_MaxFrag);
    }
    m_FragObj->SetActive(!m_Troop->isLock);
}

void CollectCard::ShowFragments(std::int64_t count, float exactCount) const {
    m_TxtFragment->SetFormat("{0} / {1}", count, m_MaxFrag);
    // The bar takes the fractional count, so it also moves between whole fragments: 7.5 of 10
    // fills 0.75, while the text reads 7 / 10.
    m_ImgFragment->SetFillAmount(exactCount / static_cast<float>(m_MaxFrag));
    m_ImgFragment->SetSprite(count >= m_MaxFrag ? m_SpriteFragmentFull : m_SpriteFragmentNormal);
}

Engine::Routine CollectCard::Animate(float duration) const {
    // Starts from the cached count, not from the record, which has already been charged. With 25
    // fragments and a price of 10 the steps show 24, 23 and so on down to 15.
    const auto before = static_cast<double>(m_CurFrag);
    return CountInSteps(before, before - m_MaxFrag, duration, [this](double count) {
        ShowFragments(Engine::Truncate<std::int64_t>(count), static_cast<float>(count));
    });
}

void CollectCard::OnClick() const {
    if (m_Troop->isLock) {
        Core::UIToast_Message::ShowTerm("General/Cards have not been collected");
    } else {
        m_Manage->Detail(m_Troop->id);
    }
}

void CollectCard::UnNew() const {
    // A copy may have cleared the record already, and this card's mark must still go.
    m_Troop->isNew = false;
    m_NewObj->SetActive(false);
}

void CollectCard::BattleSuccess(int slot) const {
    MoveTo(slot);
}

void CollectCard::CollectSuccess() const {
    MoveTo(CardSave::NoSlot);
}

void CollectCard::MoveTo(int slot) const {
    // Sorting reads the slot number from the record, so it has to be written first. The grid's
    // card is hidden while it sits in the deck, but keeps a place among its siblings.
    m_Troop->war = slot;
    m_Manage->Sorting(m_Troop->id);
    GetObject().SetActive(slot == CardSave::NoSlot);
}
