#pragma once

#include "engine/ui/layout/GridLayout.h"
#include "player/collect/BaseCollectObject.h"
#include "ui/menu/shop/PackCard.h"

#include <map>

/// A section of the shop with one card for each row of a table, made when the shop first opens. What a pack grants
/// flies to its counter.
class PackSection : public Engine::Component {
public:
    static void Describe(Engine::Schema<PackSection>& schema);

protected:
    /// Makes the section as high as its grid of cards.
    void FitToCards() const;

    Engine::Ref<Engine::GridLayout> content;
    PieceTemplate m_Piece;

private:
    Engine::Ref<Engine::Widget> rect;
};

/// The gem packs, which cost nothing. The first that the player ever takes counts double.
class UIMain_ShopGem final : public PackSection {
public:
    static void Describe(Engine::Schema<UIMain_ShopGem>& schema);

    void Buy(int id);

private:
    void OnStart() override;

    void SpendBonus();

    Engine::Template<GemPack> prb;
    std::map<int, Engine::Ref<GemPack>> dicGem;
    bool isFirstGemShop = false;
};

/// The gold packs, which cost gems.
class UIMain_ShopGold final : public PackSection {
public:
    static void Describe(Engine::Schema<UIMain_ShopGold>& schema);

    /// Refuses with a toast when gems are short.
    void Buy(int id);

private:
    void OnStart() override;

    Engine::Template<GoldPack> prb;
    std::map<int, Engine::Ref<GoldPack>> dicGold;
};
