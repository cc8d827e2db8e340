#pragma once

#include "engine/scene/Scenes.h"
#include "framework/hosts/BaseScene.h"
#include "meta/badges/NotifiableMono.h"
#include "meta/badges/NotifyMgr.h"
#include "ui/ScreenTest.h"
#include "ui/menu/UIMain_TabView.h"
#include "ui/menu/shop/UIMain_Shop.h"

/// A new player past the tutorials, with nothing to be announced, who has yet to enter the menu.
class ShopTest : public ScreenTest {
protected:
    static constexpr int WelcomeGift = 1;

    ShopTest() {
        Player().Tutorial.lstComplete = {1, 2};
        Player().DailyReward.GetDay(0)->SetTaken(true);
        Offer(WelcomeGift).FirstShow = true;
    }

    void EnterMenu() {
        Engine::Scenes::Get().Load("Main");
        Wait(0.5f);
    }

    void OpenTab(TabViewStatus tab, Core::ViewParameters parameters = {}) {
        GameCore::UI().GetView<UIMain_TabView>()->ChangeStatus(tab, nullptr, std::move(parameters));
        Wait(0.4f);
    }

    /// A part of the shop's list.
    template <class Part>
    static Part& InShop() {
        return *GameCore::UI().GetView<UIMain_Shop>()->GetObject().GetComponentsInChildren<Part>(
            Engine::Search::All)[0];
    }

    static OfferSave& Offer(int id) { return *Player().Offers.GetOffer(id); }
    static int Balance(CurrencyType type) { return Player().CurrencyBag.GetCurrency(type)->AmountInt(); }
    static void SetGems(int amount) { Player().CurrencyBag.SetAmount(CurrencyType::Gem, static_cast<float>(amount)); }

    void AwaitPieces() { Wait(3.0f); }

    /// Of the first badge in or below the view's object of that path, with every badge checked afresh.
    static bool IsLit(std::string_view view, std::string_view path) {
        GameCore::Notify().ValidateAllNotifies(*BaseScene::S());
        return GameCore::UI()
            .GetView(view)
            ->GetObject()
            .Find(path)
            ->GetComponentInChildren<NotifiableMono>()
            ->IsNotify();
    }
};
