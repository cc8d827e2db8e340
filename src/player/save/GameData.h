#pragma once

#include "framework/core/MonoSingleton.h"
#include "player/save/SaveRoot.h"

/// The player's live records, which the whole game changes in place: `GameData::S()->CurrencyBag.AddAmount(...)`.
///
/// Once `Init` has run, a plain pointer to a record or to an entry of its list stays good for the whole process. Only a
/// chapter's towers and affixes come and go.
class GameData final : public Core::MonoSingleton<GameData>, public SaveRoot {
public:
    GameData();
    ~GameData() override;

    /// Loads the save, the first time only. The modules must be running, the tables built and the encrypted store
    /// open. A fault in the save is logged, and leaves records that can be played with. A failure of the store itself
    /// is an `Error`: the game must not go on, for it could keep nothing.
    void Init();

    bool IsInitialized() const { return m_Initialized; }

    /// For the rule of the interstitials. Not saved.
    int CountNoClaimAbilityAndBonus = 0;

    /// The offline reward's pop-up has opened in this process. Not saved.
    bool OfflineRewardOpened = false;

private:
    bool m_Initialized = false;
};

// Made once, in GameData.cpp: every record's code would otherwise be compiled again in each file that reads the save.
extern template class Core::MonoSingleton<GameData>;
