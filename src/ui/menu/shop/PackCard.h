#pragma once

#include "data/tables/ShopTables.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UIMain_ShopGem;
class UIMain_ShopGold;

/// What the cards of gem packs and gold packs have in common: a picture, a quantity and perhaps a tag.
class PackCard : public Engine::Component {
public:
    static void Describe(Engine::Schema<PackCard>& schema);

protected:
    void ShowPack(std::string_view picture, PackageTag tag) const;

    Engine::Ref<Engine::Text> txtQuantity;

private:
    Engine::Ref<Engine::Image> imgPack;
    Engine::Ref<Engine::Object> objTag;
    Engine::Ref<Engine::Text> txtTag;
};

class GemPack final : public PackCard {
public:
    static void Describe(Engine::Schema<GemPack>& schema);

    void Set(UIMain_ShopGem& section, const GemData& row);
    const GemData& Data() const { return data; }

    /// Shows the quantity with or without the bonus of the first pack.
    void FirstTime(bool isFirst) const;

    void OnClick();

private:
    Engine::Ref<Engine::Object> objFirstTime;
    Engine::Ref<UIMain_ShopGem> shop;
    GemData data;
};

class GoldPack final : public PackCard {
public:
    static void Describe(Engine::Schema<GoldPack>& schema);

    void Set(UIMain_ShopGold& section, const GoldData& row);
    const GoldData& Data() const { return data; }

    void OnClick();

private:
    Engine::Ref<Engine::Text> txtPrice;
    Engine::Ref<UIMain_ShopGold> shop;
    GoldData data;
};
