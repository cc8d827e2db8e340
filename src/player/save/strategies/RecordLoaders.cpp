/*
 * Makes the records of a save ready for play, one strategy for each. For a new player a strategy
 * completes what the default asset gives; for a stored save it fits the record to the present
 * tables, asset and clock. A hook changes its own record and reads the others from the root, so
 * its result depends on which strategies have run before it. Chapters feed the tutorials and the
 * unlocks, and the unlocks decide which starter cards are given out.
 */
#include "player/save/strategies/RecordLoaders.h"

#include "data/Database.h"
#include "data/entities/RewardEntities.h"
#include "data/settings/ConfigKey.h"
#include "engine/core/Quote.h"
#include "player/records/TimeStamp.h"
#include "player/save/SaveDefaults.h"

#include <array>

namespace {

using KeyedList::AddIfMissing;
using KeyedList::Reconcile;

// Both hooks stay empty: a new player gets the asset's settings, and a stored record passes
// through unchanged.
class SettingSaveLoader final : public BaseLoadStrategy<&SaveRoot::Setting, SettingSaveDefault> {};

class StaminaSaveLoader final : public BaseLoadStrategy<&SaveRoot::Stamina, StaminaSaveDefault> {
    void CompareAndFixByDefault(StaminaSave& stamina, const SaveRoot& root) const override {
        const GeneralTable& general = Database::S()->General();
        // One recharge, however long the player was away.
        if (stamina.LastRechargeTime.Elapsed().TotalMinutes() >= general.Int(ConfigKey::StaminaRechargeMinute)) {
            stamina.Add(general.Int(ConfigKey::StaminaRechargeAmount), true);
            // Starts the next period from now. Without this the old time would still be due, and
            // `StaminaController`, which counts on from it, would grant again at once.
            stamina.SetRechargeTime();
        }
        // The cap comes after the recharge, so it also cuts off what the recharge added beyond the
        // capacity. With a capacity of 30, an amount of 33 becomes 30, and 28 stays.
        stamina.SetAmount(std::min(stamina.Amount, general.Int(ConfigKey::StaminaCapacity)), true);

        // This only asks whether the reset is due. `DailyQuestSaveLoader` carries it out later in
        // the same load.
        if (root.DailyQuest.IsResetDue()) {
            stamina.AdsRemaining = 0;
        }
    }
};

class CurrencyBagSaveLoader final : public BaseLoadStrategy<&SaveRoot::CurrencyBag, CurrencyBagSaveDefault> {
    void CompareAndFixByDefault(CurrencyBagSave& bag, const SaveRoot&) const override {
        Reconcile(bag.Currencies, Default().Currencies, &CurrencySave::Type);
    }
};

class ChapterBagSaveLoader final : public BaseLoadStrategy<&SaveRoot::ChapterBag, ChapterBagSaveDefault> {
    void CompareAndFixByDefault(ChapterBagSave& bag, const SaveRoot&) const override {
        Reconcile(bag.Chapters, Default().Chapters, &ChapterSave::Id);
        // Looks at the reconciled chapters. When the current chapter cannot be found, the last
        // unlocked one takes its place; if none is unlocked either, `CurrentChapter` keeps its
        // stored value.
        if (const ChapterSave* last = bag.GetLastChapterUnlocked(); last && !bag.GetCurrentChapter()) {
            bag.CurrentChapter = last->Id;
        }
    }
};

/// A player who has got past a tutorial's place is not shown it again.
class TutorialSaveLoader final : public BaseLoadStrategy<&SaveRoot::Tutorial, TutorialSaveDefault> {
    void CompareAndFixByDefault(TutorialSave& tutorials, const SaveRoot& root) const override {
        // A chapter that is not in the bag completes nothing. The `IsComplete` test keeps a
        // tutorial from entering the list again at each load.
        const auto completeIfPassed = [&](Constant::Tut tutorial, int chapterId, int waves) {
            const ChapterSave* chapter = root.ChapterBag.GetChapter(chapterId);
            if (chapter && chapter->HasPassed(waves) && !tutorials.IsComplete(tutorial)) {
                tutorials.lstComplete.push_back(static_cast<int>(tutorial));
            }
        };
        // `Tut1` depends on chapter 0 with a wave count of 0, `Tut2` on chapter 1 with a count of
        // 1.
        completeIfPassed(Constant::Tut::Tut1, 0, 0);
        completeIfPassed(Constant::Tut::Tut2, 1, 1);
    }
};

/// A chapter that has been played needs no announcement.
class UnlockSaveLoader final : public BaseLoadStrategy<&SaveRoot::Unlock, UnlockSaveDefault> {
    void CompareAndFixByDefault(UnlockSave& unlocks, const SaveRoot& root) const override {
        // What is stored is the chapter's position in the bag, not its `Id`: a played chapter at
        // position 2 adds 2. `AssetSaveLoader` asks the same list with the chapter ids 0, 1 and 2,
        // so for these the position and the id must agree.
        for (int position = 0; position < root.ChapterBag.Count(); ++position) {
            if (root.ChapterBag.Chapters[position].HasPassed(0) && !unlocks.IsComplete(position)) {
                unlocks.lstComplete.push_back(position);
            }
        }
    }
};

class RateSaveLoader final : public BaseLoadStrategy<&SaveRoot::Rate, RateSaveDefault> {
    /// The next load would stamp an empty time, and a mere restart must not change the document.
    void HandleFirstLoad(RateSave& rate) const override { rate.SetRateTime(); }

    void CompareAndFixByDefault(RateSave& rate, const SaveRoot&) const override {
        // Clears `Later` after a full day: 23 hours leave it set, 24 clear it. Once `Rated` is
        // true the flag is no longer touched.
        if (!rate.Rated && rate.RateTime.Elapsed().TotalDays() >= 1.0) {
            rate.Later = false;
        }
    }
};

class RemoteConfigSaveLoader final : public BaseLoadStrategy<&SaveRoot::RemoteConfig, RemoteConfigSaveDefault> {
    void CompareAndFixByDefault(RemoteConfigSave& remote, const SaveRoot&) const override {
        Reconcile(remote.Configs, Default().Configs, &ConfigSave::Key);
    }
};

class AssetSaveLoader final : public BaseLoadStrategy<&SaveRoot::Asset, AssetSaveDefault> {
    void CompareAndFixByDefault(AssetSave& collection, const SaveRoot& root) const override {
        Reconcile(collection.troops, Default().troops, &CardSave::id);
        // Must come before the free slots are collected, so that a slot given up here can go to a
        // starter card.
        FreeImpossibleSlots(collection);

        // Each starter card uses up one of the free slots, even if it is owned already.
        const std::vector<int> freeSlots = collection.GetPositions();
        // One iterator serves all three chapters, so no slot is handed out twice. With slots 3 and
        // 4 free and three starter cards, the cards get 3, 4 and `NoSlot`.
        auto slot = freeSlots.begin();
        for (const int chapterId : {0, 1, 2}) {
            if (!root.Unlock.IsComplete(chapterId)) {
                continue;
            }
            for (CardSave* card : collection.GetStarterCards(chapterId)) {
                card->NewUnlock(slot != freeSlots.end() ? *slot++ : CardSave::NoSlot);
            }
        }
    }

    /// A slot beyond the deck, one that an earlier card holds, or one of a locked card would keep the card out of both
    /// the deck and the collection on the screen, and in battle it would field a card that the deck does not show.
    static void FreeImpossibleSlots(AssetSave& collection) {
        // Marks the slots that are held so far. The list's order decides a conflict: if two
        // unlocked cards both claim slot 2, the first keeps it and the second gets `NoSlot`.
        std::array<bool, AssetSave::DeckSize> taken{};
        for (CardSave& card : collection.troops) {
            if (card.war == CardSave::NoSlot) {
                continue;
            }
            const bool inDeck = card.war >= 0 && card.war < AssetSave::DeckSize;
            // The range test must stand first, because a slot outside the deck would index past
            // the end of `taken`.
            if (inDeck && !card.isLock && !taken[card.war]) {
                taken[card.war] = true;
                continue;
            }
            Engine::Log::Warning("The card {} cannot hold the deck slot {}; it leaves the deck", Engine::Quote(card.id),
                                 card.war);
            card.war = CardSave::NoSlot;
        }
    }
};

/// The table decides which quests there are, and a record outlives its row.
class PlayerQuestSaveLoader final : public BaseLoadStrategy<&SaveRoot::PlayerQuest, PlayerQuestSaveDefault> {
    void HandleFirstLoad(PlayerQuestSave& line) const override {
        // Drops what the asset listed, so that a new player's quests come from the table alone.
        line.Quests.clear();
        AddNewRows(line);
    }

    void CompareAndFixByDefault(PlayerQuestSave& line, const SaveRoot&) const override { AddNewRows(line); }

    static void AddNewRows(PlayerQuestSave& line) {
        DB_PlayerQuest::ForEachEntity([&](const DB_PlayerQuest& row) {
            // Adds only the ids that the list lacks, so stored progress is kept. A new quest
            // begins with a single fresh goal.
            AddIfMissing(line.Quests, &QuestSave::Id, {.Id = row.Id(), .Goals = {QuestGoalSave()}});
        });
    }
};

class DailyQuestSaveLoader final : public BaseLoadStrategy<&SaveRoot::DailyQuest, DailyQuestSaveDefault> {
    void HandleFirstLoad(DailyQuestSave& daily) const override {
        // A reset time that the asset brings along is kept; only an empty one is stamped.
        if (daily.LastResetTime.IsEmpty()) {
            daily.SetResetTime();
        }
    }

    void CompareAndFixByDefault(DailyQuestSave& daily, const SaveRoot&) const override {
        // Reconciles first, so that a reset which is due works on the present set of quests.
        Reconcile(daily.Quests, Default().Quests, &QuestSave::Id);
        if (daily.IsResetDue()) {
            daily.Reset();
        }
    }
};

class ChestsSaveLoader final : public BaseLoadStrategy<&SaveRoot::Chests, ChestsSaveDefault> {
    void HandleFirstLoad(ChestsSave& shop) const override {
        for (ChestSave& chest : shop.chests) {
            // A chest type without a row in the table keeps the time that the asset gave it.
            if (const ChestData* row = Database::S()->Chest().GetData(chest.Type)) {
                chest.SetLastOpenTime(row->TimeFree);
            }
        }
    }

    void CompareAndFixByDefault(ChestsSave& shop, const SaveRoot&) const override {
        Reconcile(shop.chests, Default().chests, &ChestSave::Type);
    }
};

class DailyRewardSaveLoader final : public BaseLoadStrategy<&SaveRoot::DailyReward, DailyRewardSaveDefault> {
    void HandleFirstLoad(DailyRewardSave& calendar) const override { Advance(calendar); }

    void CompareAndFixByDefault(DailyRewardSave& calendar, const SaveRoot&) const override {
        Reconcile(calendar.Days, Default().Days, &DailyRewardDaySave::Id);
        Advance(calendar);
    }

    static void Advance(DailyRewardSave& calendar) {
        // Needs both a new day and a day left to claim; otherwise the calendar stays as it is.
        // After a stored load the days are already reconciled, so the pointer leads into the final
        // list.
        if (DailyRewardDaySave* next = calendar.GetClaimableDay(); calendar.IsNewDay() && next) {
            next->SetReady(true);
        }
    }
};

// Has no default asset, so it works on the root itself and not on a copy. Only a first load stamps
// the time; later loads leave the stored one alone.
class OfflineRewardSaveLoader final : public ILoadStrategy {
    void Load(SaveRoot& root, bool isFirstLoad) const override {
        if (isFirstLoad) {
            root.OfflineReward.SetOfflineTime();
        }
    }
};

/// As with the player quests. The rows of one achievement's tiers give one record.
class AchievementSaveLoader final : public BaseLoadStrategy<&SaveRoot::Achievement, AchievementSaveDefault> {
    void HandleFirstLoad(AchievementSave& list) const override {
        list.Achievements.clear();
        AddNewRows(list);
    }

    void CompareAndFixByDefault(AchievementSave& list, const SaveRoot&) const override { AddNewRows(list); }

    static void AddNewRows(AchievementSave& list) {
        DB_Achievement::ForEachEntity([&](const DB_Achievement& row) {
            // If three rows carry the same `Id`, the first adds the record and the other two find
            // it there.
            AddIfMissing(list.Achievements, &AchievementQuestSave::Id, {.Id = row.Id()});
        });
    }
};

class OffersSaveLoader final : public BaseLoadStrategy<&SaveRoot::Offers, OffersSaveDefault> {
    void HandleFirstLoad(OffersSave& shop) const override {
        for (OfferSave& offer : shop.offers) {
            // A negative chapter marks an offer that is open from the start: -1 unlocks it here,
            // while 0 leaves it as the asset has it. An offer without a row is passed over.
            if (const OfferData* row = Database::S()->Offer().dic.Find(offer.Id); row && row->Chapter < 0) {
                offer.UnLock = true;
                offer.SetLastOpenTime(row->Time);
            }
        }
    }

    void CompareAndFixByDefault(OffersSave& shop, const SaveRoot&) const override {
        Reconcile(shop.offers, Default().offers, &OfferSave::Id);
    }
};

template <class... Strategies>
std::vector<std::shared_ptr<ILoadStrategy>> Make() {
    // A braced list is evaluated from left to right and keeps its order, so the order of the
    // template arguments is the order of the strategies.
    return {std::make_shared<Strategies>()...};
}

} // namespace

std::vector<std::shared_ptr<ILoadStrategy>> MakeRecordLoaders() {
    // Tutorials and unlocks read the reconciled chapters, and cards the completed unlocks. Stamina must see the daily
    // quests before their reset.
    return Make<SettingSaveLoader, StaminaSaveLoader, CurrencyBagSaveLoader, ChapterBagSaveLoader, TutorialSaveLoader,
                UnlockSaveLoader, RateSaveLoader, RemoteConfigSaveLoader, AssetSaveLoader, PlayerQuestSaveLoader,
                DailyQuestSaveLoader, ChestsSaveLoader, DailyRewardSaveLoader, OfflineRewardSaveLoader,
                AchievementSaveLoader, OffersSaveLoader>();
}
