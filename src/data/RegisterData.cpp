/*
 * Gathers the schemas of the row classes listed here and hands them to the repository, which then
 * knows each table's columns and row factory. A new row class needs an entry in this list to be
 * declared.
 */
#include "data/RegisterData.h"

#include "data/entities/ChapterEntities.h"
#include "data/entities/RewardEntities.h"
#include "data/entities/SettingEntities.h"
#include "data/entities/ShopEntities.h"
#include "data/entities/UnitEntities.h"

namespace {

template <class... Entities>
std::vector<Engine::TableSchema> SchemasOf() {
    return {Entities::Schema()...};
}

} // namespace

std::vector<Engine::TableSchema> GameTableSchemas() {
    return SchemasOf<DB_Ally, DB_Enemy, DB_Tower, DB_Hero, DB_Defence, DB_ChapterAffix, DB_Chapter, DB_UnlockLane,
                     DB_Chapter0, DB_Chapter1, DB_Chapter2, DB_Chapter3, DB_Chapter4, DB_Chapter5, DB_ChapterX,
                     DB_Chest, DB_Gem, DB_Gold, DB_Offer, DB_Chest0, DB_Chest1, DB_Chest1S, DB_Achievement,
                     DB_DailyQuest, DB_PlayerQuest, DB_DailyReward, DB_OfflineReward, DB_RewardEndGame, DB_General,
                     DB_Language, DB_SoundAnimation>();
}

void RegisterDataTables(Engine::TableRepository& repository) {
    for (Engine::TableSchema& schema : GameTableSchemas()) {
        // The list is built afresh for this call and lives until the loop ends, so its schemas can
        // be moved out.
        repository.Declare(std::move(schema));
    }
}
