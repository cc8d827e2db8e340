/*
 * Takes the player from a link to its place in the menu. `Goto` looks the link up in a table of
 * actions, logs its name and runs what it finds. Some actions choose a tab and pass on which
 * section of its page is meant, while others show a view directly.
 */
#include "ui/menu/LinkGoto.h"

#include "engine/core/Log.h"
#include "framework/core/GameCore.h"
#include "framework/views/UIMgr.h"
#include "framework/widgets/UIToast_Message.h"
#include "player/save/GameData.h"
#include "ui/menu/UIMain_TabView.h"
#include "ui/menu/cards/UIMain_Manage.h"
#include "ui/menu/rewards/UIMain_DailyReward.h"
#include "ui/menu/rewards/UIMain_OfflineReward.h"
#include "ui/menu/shop/UIMain_Shop.h"
#include "ui/menu/shop/UIMain_StaminaShop.h"

#include <functional>
#include <map>

namespace {

using Link = LinkGoto::Link;

void SelectTab(TabViewStatus tab, Core::ViewParameters parameters = {}) {
    // The page is chosen through the tab view, so that is shown first; if none comes back, the
    // link has no further effect.
    if (auto* tabs = GameCore::UI().Show<UIMain_TabView>()) {
        tabs->ChangeStatus(tab, nullptr, std::move(parameters));
    }
}

template <class View>
void Show() {
    GameCore::UI().Show<View>();
}

void OpenOfflineReward() {
    // The save decides whether this is open yet; until then the player gets the toast.
    if (GameData::S()->OfflineRewardOpened) {
        Show<UIMain_OfflineReward>();
    } else {
        LinkGoto::ComingSon();
    }
}

/// Built at the first link that is followed, and never changed.
const std::map<Link, std::function<void()>>& link2Action() {
    // `std::function` lets lambdas and plain functions such as `Show<UIMain_DailyReward>` stand in
    // one table.
    static const std::map<Link, std::function<void()>> links{
        {Link::OpenShopChest, [] { SelectTab(TabViewStatus::Shop, {ShopStatus::Chest}); }},
        {Link::OpenShopGem, [] { SelectTab(TabViewStatus::Shop, {ShopStatus::Gem}); }},
        {Link::OpenShopGold, [] { SelectTab(TabViewStatus::Shop, {ShopStatus::Gold}); }},
        {Link::OpenManageTroop, [] { SelectTab(TabViewStatus::Manage, {ManageStatus::Troop}); }},
        {Link::OpenManageHero, [] { SelectTab(TabViewStatus::Manage, {ManageStatus::Hero}); }},
        {Link::OpenDailyReward, Show<UIMain_DailyReward>},
        {Link::OpenStaminaShop, Show<UIMain_StaminaShop>},
        {Link::OpenOfflineReward, OpenOfflineReward},
        {Link::OpenBattle, [] { SelectTab(TabViewStatus::Battle); }},
    };
    return links;
}

} // namespace

bool LinkGoto::Goto(Link link) {
    // A number such as 9 can be cast to `Link` without naming one, so the lookup may find nothing.
    const auto found = link2Action().find(link);
    if (found == link2Action().end()) {
        return false;
    }
    Engine::Log::Info("{}", Engine::EnumName(link).value_or(""));
    // True means that the action ran, not that a view opened: the offline reward may only have
    // shown the toast.
    found->second();
    return true;
}

void LinkGoto::ComingSon() {
    Core::UIToast_Message::ShowTerm("General/Coming soon");
}
