#pragma once

#include "battle/affixes/AffixParams.h"
#include "battle/affixes/BaseAffix.h"
#include "framework/stats/StatModifier.h"

/// One pick of an ability that changes a stat. All the actors that it is equipped on share its one modifier.
class StatAffix final : public BaseAffix {
public:
    StatAffix(int id, StatChange change, int stackCount);
    StatAffix(const StatAffix&) = delete;
    StatAffix& operator=(const StatAffix&) = delete;

    const std::string& StatName() const { return m_StatName; }
    float Value() const { return m_Modifier->Value(); }
    Core::StatModType ModifierType() const { return m_Modifier->Type(); }
    const Core::StatModifier& Modifier() const { return *m_Modifier; }

    /// What it counts towards its row's `MaxStack`.
    int StackCount() const { return m_StackCount; }

    void OnEquip(ICharacterStat& stat) override;

    /// Only from the stats that it was equipped into last.
    void OnUnequip() override;

private:
    std::string m_StatName;
    std::shared_ptr<Core::StatModifier> m_Modifier;
    int m_StackCount;
    Engine::Ref<ICharacterStat> m_Stat;
};
