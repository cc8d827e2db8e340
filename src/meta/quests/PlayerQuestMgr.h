#pragma once

#include "meta/quests/PlayerQuest.h"
#include "meta/quests/QuestSet.h"

/// The scene's quest line. All of its steps count at once; the line only decides which one is shown.
class PlayerQuestMgr final : public Engine::Component {
public:
    using PlayerQuestSet = QuestSet<PlayerQuest>;

    static void Describe(Engine::Schema<PlayerQuestMgr>& schema);

    /// The unclaimed step with the lowest priority, and of those the lowest id. Null when there is none, and until the
    /// manager has started.
    PlayerQuest* GetQuest() const;

    bool IsAllComplete() const { return GetQuest() == nullptr; }

    const PlayerQuestSet& Set() const { return m_QuestSet; }

private:
    void OnStart() override;

    PlayerQuestSet m_QuestSet;
    /// In the order of the line.
    std::vector<Engine::Ref<PlayerQuest>> m_ActiveQuests;
};
