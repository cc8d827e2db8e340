#pragma once

#include "data/settings/GeneralTable.h"
#include "data/tables/ChapterAffixTable.h"
#include "data/tables/ChapterTable.h"
#include "data/tables/QuestTables.h"
#include "data/tables/RewardTables.h"
#include "data/tables/ShopTables.h"
#include "data/tables/SoundTable.h"
#include "data/tables/UnitTables.h"
#include "framework/core/MonoSingleton.h"

#include <optional>

/// The game's static data as plain records: `Database::S()->Ally().GetData("20")`. A record never changes or moves, so
/// a pointer to one is good until the game quits. Asking for a table before `Init` has built it is an `Error`.
class Database final : public Core::MonoSingleton<Database> {
public:
    Database();
    ~Database() override;

    /// Builds the tables; once that has succeeded, it does nothing. A fault in the data is an `Error` that names the
    /// table, row and column, and leaves the tables before that one usable.
    void Init();

    const GeneralTable& General() const { return Built(m_General); }
    const AllyTable& Ally() const { return Built(m_Ally); }
    const EnemyTable& Enemy() const { return Built(m_Enemy); }
    const TowerTable& Tower() const { return Built(m_Tower); }
    const HeroTable& Hero() const { return Built(m_Hero); }
    const ChapterTable& Chapter() const { return Built(m_Chapter); }
    const ChapterAffixTable& ChapterAffix() const { return Built(m_ChapterAffix); }
    const SoundTable& Sound() const { return Built(m_Sound); }
    const PlayerQuestTable& PlayerQuest() const { return Built(m_PlayerQuest); }
    const DailyQuestTable& DailyQuest() const { return Built(m_DailyQuest); }
    const AchievementTable& Achievement() const { return Built(m_Achievement); }
    const ChestTable& Chest() const { return Built(m_Chest); }
    const RewardEGTable& RewardEG() const { return Built(m_RewardEG); }
    const DailyRewardTable& DailyReward() const { return Built(m_DailyReward); }
    const OfflineRewardTable& OfflineReward() const { return Built(m_OfflineReward); }
    const GoldTable& Gold() const { return Built(m_Gold); }
    const GemTable& Gem() const { return Built(m_Gem); }
    const OfferTable& Offer() const { return Built(m_Offer); }

private:
    template <class Table>
    static const Table& Built(const std::optional<Table>& table) {
        if (!table) {
            Engine::Fail("the {} is needed before Database::Init has built it", Engine::TypeName<Table>());
        }
        return *table;
    }

    std::optional<GeneralTable> m_General;
    std::optional<AllyTable> m_Ally;
    std::optional<EnemyTable> m_Enemy;
    std::optional<TowerTable> m_Tower;
    std::optional<HeroTable> m_Hero;
    std::optional<ChapterTable> m_Chapter;
    std::optional<ChapterAffixTable> m_ChapterAffix;
    std::optional<SoundTable> m_Sound;
    std::optional<PlayerQuestTable> m_PlayerQuest;
    std::optional<DailyQuestTable> m_DailyQuest;
    std::optional<AchievementTable> m_Achievement;
    std::optional<ChestTable> m_Chest;
    std::optional<RewardEGTable> m_RewardEG;
    std::optional<DailyRewardTable> m_DailyReward;
    std::optional<OfflineRewardTable> m_OfflineReward;
    std::optional<GoldTable> m_Gold;
    std::optional<GemTable> m_Gem;
    std::optional<OfferTable> m_Offer;
};

// Made once, in Database.cpp: every table's code would otherwise be compiled again in each file that asks for one.
extern template class Core::MonoSingleton<Database>;
