#pragma once

class GeneralTable;

/// The price of raising a card by one level.
struct UpgradeCost {
    /// A level that the settings do not cover gets the nearest price, to show. An `Error` when the rarity has none.
    static UpgradeCost Of(const GeneralTable& general, int rarity, int level);

    int fragments = 0;
    int gold = 0;
    /// False at the highest level, whose price is only shown, and at every level that the settings do not cover.
    bool isOffered = false;
};
