/*
 * Fills the two displays for a chest's drops, one for cards and one for currencies. `Set` reads
 * the drop's parameters by position, the id or currency name first and the amount second, and
 * writes icons, texts and colours. It only displays: the drop has been granted by then, which is
 * why a card also needs its earlier record. The base class tints the backdrop and switches between
 * riding on the rig and standing still.
 */
#include "ui/menu/chests/ChestReward.h"

#include "data/Database.h"
#include "data/settings/UpgradeCost.h"
#include "engine/effects/Particles.h"
#include "engine/text/Format.h"
#include "engine/text/Localization.h"
#include "engine/text/Parse.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/animation/components/FollowerSpineBoneGraphic.h"
#include "framework/core/Constant.h"
#include "framework/hosts/BaseScene.h"
#include "framework/icons/IconDatabase.h"
#include "framework/text/EnumExtensions.h"
#include "framework/widgets/RichTextColorHelper.h"
#include "player/records/wallet/AssetSave.h"

#include <algorithm>
#include <cctype>

using Engine::Format;
using Engine::Translate;
using RichTextColorHelper::ToRichTextColor;

namespace {

// The position matches what `ChestDrops` writes for both kinds of drop. A missing or non-numeric
// amount throws.
int AmountOf(const LootParams& drop) {
    return Engine::ParseInt(drop.Params().at(1)).value();
}

std::string TermOf(Rarity rarity) {
    std::string name = Engine::ToText(rarity);
    // Taken as unsigned, since `toupper` is undefined for a negative `char`. A text of "Epic"
    // leads to the term "General/EPIC".
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return "General/" + name;
}

} // namespace

Rarity CardRarityOf(const std::string& unitId) {
    return static_cast<Rarity>(Database::S()->Ally().allyTable[unitId].rarity);
}

void ChestReward::Describe(Engine::Schema<ChestReward>& schema) {
    schema.Required("bgObj", &ChestReward::m_BgObj);
    schema.Field("follows", &ChestReward::m_Follows);
}

void ChestReward::FollowSpine(bool follow) {
    for (const auto& follower : m_Follows) {
        follower->SetFollow(follow);
    }
    // Backdrop and following exclude each other, so the backdrop is dark for as long as the parts
    // ride on the bones.
    m_BgObj->SetActive(!follow);
}

void ChestReward::TintBackdrop(std::string_view hexColor) {
    const Engine::Color color = Engine::Color::Parse(hexColor).value();
    for (Engine::Image* light : m_BgObj->GetComponentsInChildren<Engine::Image>(Engine::Search::All)) {
        // Only the hue changes. Each image keeps its own alpha, so the soft layers of the backdrop
        // stay soft.
        light->SetColor(color.WithAlpha(light->Color().a));
    }
}

void CardReward::Describe(Engine::Schema<CardReward>& schema) {
    schema.Extends<ChestReward>();
    schema.Required("imgFrame", &CardReward::m_ImgFrame);
    schema.Required("imgActor", &CardReward::m_ImgActor);
    schema.Required("newObj", &CardReward::m_NewObj);
    schema.Required("txtLevel", &CardReward::m_TxtLevel);
    schema.Required("imgFragment", &CardReward::m_ImgFragment);
    schema.Required("txtFragment", &CardReward::m_TxtFragment);
    schema.Required("upgradeObj", &CardReward::m_UpgradeObj);
    schema.Required("txtName", &CardReward::m_TxtName);
    schema.Required("txtRarity", &CardReward::m_TxtRarity);
    schema.Required("txtNumber", &CardReward::m_TxtNumber);
    schema.Required("spriteFragmentNormal", &CardReward::m_SpriteFragmentNormal);
    schema.Required("spriteFragmentFull", &CardReward::m_SpriteFragmentFull);
}

void CardReward::Set(const LootParams& drop, const Core::ViewParameters& parameters) {
    const std::string& id = drop.Params().at(0);
    const int amount = AmountOf(drop);
    // The amount is added to this earlier state further down. With the record as it is after the
    // grant, the drop would be counted twice.
    const auto& before = parameters.Get<CardSave>(0);
    const Rarity rarity = CardRarityOf(id);
    const std::string_view color = Constant::RarityToHexColor.at(rarity);

    IconDatabase& icons = BaseScene::S()->IconDatabase();
    m_ImgFrame->SetSprite(icons.GetItemSlotFrame(rarity));
    m_ImgActor->SetSprite(icons.GetUnitIcon(id));
    m_TxtLevel->SetText(Format("Lv.{0}", before.level));
    m_TxtName->SetText(Translate("ActorName/Ally" + id));
    m_TxtRarity->SetText(ToRichTextColor(Translate(TermOf(rarity)), color));
    m_TxtNumber->SetText(Format("x{0}", amount));
    // The price of the next upgrade depends on the level from before the drop, the same one that
    // the level text shows.
    const UpgradeCost cost = UpgradeCost::Of(Database::S()->General(), static_cast<int>(rarity), before.level);
    ShowFragments(before.value + amount, cost.fragments);
    // Locked before the grant means that this drop is the card's first.
    m_NewObj->SetActive(before.isLock);
    TintBackdrop(color);
}

void CardReward::ShowFragments(std::int64_t total, int need) {
    // With 2 fragments before, a drop of 5 and a need of 10, this shows "7/10" and a bar at 0.7.
    // With 8 before it shows "13/10", a full bar and the upgrade mark. A need of zero counts as
    // enough for a total of zero or more, so the division is not reached.
    const bool isEnough = total >= need;
    m_TxtFragment->SetText(Format("{0}/{1}", total, need));
    m_ImgFragment->SetFillAmount(isEnough ? 1.0f : static_cast<float>(total) / static_cast<float>(need));
    m_ImgFragment->SetSprite(isEnough ? m_SpriteFragmentFull : m_SpriteFragmentNormal);
    m_UpgradeObj->SetActive(isEnough);
}

void CurrencyReward::Describe(Engine::Schema<CurrencyReward>& schema) {
    schema.Extends<ChestReward>();
    schema.Required("imgFrame", &CurrencyReward::m_ImgFrame);
    schema.Required("imgIcon", &CurrencyReward::m_ImgIcon);
    schema.Required("txtName", &CurrencyReward::m_TxtName);
    schema.Required("txtNumber", &CurrencyReward::m_TxtNumber);
    schema.Required("spill", &CurrencyReward::m_Spill);
}

void CurrencyReward::Set(const LootParams& drop, const Core::ViewParameters&) {
    const std::string& name = drop.Params().at(0);
    const auto currency = EnumExtensions::ToEnum<CurrencyType>(name);
    // The name serves as enum text, colour key and translation key alike, so a currency must be
    // known to all three. One without a colour fails here, before a widget has changed.
    const std::string_view color = Constant::MoneyToHexColor.at(name);

    IconDatabase& icons = BaseScene::S()->IconDatabase();
    m_TxtName->SetText(ToRichTextColor(Translate("General/" + name), color));
    m_ImgFrame->SetSprite(icons.GetCurrencyFrame(currency));
    m_ImgIcon->SetSprite(icons.GetCurrencyIcon(currency));
    // Must follow the icon's own change, or the particles would carry the sprite of the previous
    // drop.
    m_Spill->SetSprite(m_ImgIcon->Sprite());
    m_TxtNumber->SetText(Engine::ToText(AmountOf(drop)));
    TintBackdrop(color);
}
