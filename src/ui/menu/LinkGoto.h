#pragma once

#include "engine/core/Enum.h"

#include <cstdint>

/// Places in the menu that a button can take the player to: a daily quest's "Go", whose quest id is its link, and the
/// top bar's shortcuts. Links act on the views of the scene that is current when they are followed.
class LinkGoto {
public:
    enum class Link : int32_t {
        OpenShopChest = 0,
        OpenBattle = 1,
        OpenStaminaShop = 2,
        OpenDailyReward = 3,
        OpenOfflineReward = 4,
        OpenManageTroop = 5,
        OpenManageHero = 6,
        OpenShopGem = 7,
        OpenShopGold = 8,
    };
    BOOST_DESCRIBE_NESTED_ENUM(Link, OpenShopChest, OpenBattle, OpenStaminaShop, OpenDailyReward, OpenOfflineReward,
                               OpenManageTroop, OpenManageHero, OpenShopGem, OpenShopGold)

    /// Logs the link's name and takes the player there. False, with nothing shown or logged, for a value that names
    /// no link.
    static bool Goto(Link link);

    /// The "coming soon" toast.
    static void ComingSon();
};
