/*
 * Fills the shop's cards and sends their taps to the section that made them. Set must come before
 * any tap, as it stores the section and a copy of the table row. It draws the shared parts through
 * ShowPack, but a gem card gets its quantity from FirstTime, because that text depends on the
 * bonus. A tap passes on just the id, and the section decides what the pack costs and gives.
 */
#include "ui/menu/shop/PackCard.h"

#include "engine/assets/Assets.h"
#include "engine/scene/schema/Schema.h"
#include "ui/menu/shop/PackSection.h"

void PackCard::Describe(Engine::Schema<PackCard>& schema) {
    schema.Required("imgPack", &PackCard::imgPack);
    schema.Required("txtQuantity", &PackCard::txtQuantity);
    schema.Required("objTag", &PackCard::objTag);
    schema.Required("txtTag", &PackCard::txtTag);
}

void PackCard::ShowPack(std::string_view picture, PackageTag tag) const {
    imgPack->SetSprite(Engine::Assets::Get().Find<const Engine::Sprite>(picture));
    // The size is taken from the picture, so the sprite has to be set first.
    imgPack->SetNativeSize();
    // A value that the enum has no name for gives an empty text.
    txtTag->SetText(Engine::EnumName(tag).value_or(""));
    objTag->SetActive(tag != PackageTag::None);
}

// Gems

void GemPack::Describe(Engine::Schema<GemPack>& schema) {
    schema.Extends<PackCard>();
    schema.Required("objFirstTime", &GemPack::objFirstTime);
    schema.Operation("OnClick", &GemPack::OnClick);
}

void GemPack::Set(UIMain_ShopGem& section, const GemData& row) {
    shop = section;
    data = row;
    // The row's id picks the picture: id 3 looks for "Textures/Gem/Gem_3".
    ShowPack(Engine::Format("Textures/Gem/Gem_{0}", data.Id), data.Tag);
}

void GemPack::FirstTime(bool isFirst) const {
    // A pack of 100 reads "100+100" with the second part in green while the bonus lasts, and "100"
    // afterwards.
    txtQuantity->SetFormat(isFirst ? "{0}<color=green>+{0}</color>" : "{0}", data.Quantity);
    objFirstTime->SetActive(isFirst);
}

void GemPack::OnClick() {
    shop->Buy(data.Id);
}

// Gold

void GoldPack::Describe(Engine::Schema<GoldPack>& schema) {
    schema.Extends<PackCard>();
    schema.Required("txtPrice", &GoldPack::txtPrice);
    schema.Operation("OnClick", &GoldPack::OnClick);
}

void GoldPack::Set(UIMain_ShopGold& section, const GoldData& row) {
    shop = section;
    data = row;
    ShowPack(Engine::Format("Textures/Gold/Gold_{0}", data.Id), data.Tag);
    txtQuantity->SetFormat("{0}", data.Quantity);
    txtPrice->SetFormat("{0}", data.Price);
}

void GoldPack::OnClick() {
    shop->Buy(data.Id);
}
