#pragma once

#include "engine/scene/Component.h"
#include "framework/types/LootParams.h"

#include <vector>

class Quest;

/// The reward on a quest's template. It is not saved.
class BaseQuestReward : public Engine::Component {
public:
    virtual void ReceiveReward() = 0;
    virtual void Init(Engine::Ref<::Quest> quest) { m_Quest = quest; }

    Engine::Ref<::Quest> Quest() const { return m_Quest; }
    void SetLootParams(std::vector<LootParams> lootParams) { m_LootParams = std::move(lootParams); }

protected:
    std::vector<LootParams> m_LootParams;
    Engine::Ref<::Quest> m_Quest;
};

class QuestReward final : public BaseQuestReward {
public:
    /// Each family of quests pays its rewards itself.
    void ReceiveReward() override {}
};
