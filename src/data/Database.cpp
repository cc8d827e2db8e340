#include "data/Database.h"

namespace {

/// A table that an earlier, failed attempt has built is kept, since somebody may hold its records.
template <class... Tables>
void BuildInOrder(std::optional<Tables>&... tables) {
    ((tables ? *tables : tables.emplace()), ...);
}

} // namespace

template class Core::MonoSingleton<Database>;

Database::Database() = default;
Database::~Database() = default;

void Database::Init() {
    BuildInOrder(m_General, m_Ally, m_Enemy, m_Tower, m_Hero, m_Chapter, m_ChapterAffix, m_Sound, m_PlayerQuest,
                 m_DailyQuest, m_Achievement, m_Chest, m_RewardEG, m_DailyReward, m_OfflineReward, m_Gold, m_Gem,
                 m_Offer);
}
