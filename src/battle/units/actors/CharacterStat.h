#pragma once

#include "battle/units/parts/ICharacterStat.h"
#include "engine/scene/Component.h"

/// The stat set of an actor. The factory adds the stats, and they stay with the object from one life to the next.
class CharacterStat final : public Engine::Component, public ICharacterStat {
public:
    bool HasStat(std::string_view statName) const override { return Find(statName) != nullptr; }
    bool HasModifier(std::string_view statName, const Core::StatModifier& modifier) const override;

    void AddStat(std::string_view statName, float baseValue, float min, float max) override;

    void SetBaseValue(std::string_view statName, float value) override;
    void SetMinValue(std::string_view statName, float min) override;
    void SetMaxValue(std::string_view statName, float max) override;

    void AddListener(std::string_view statName, const Core::Stat::Listener& callback) override;
    void RemoveListener(std::string_view statName, const Core::Stat::Listener& callback) override;

    void AddModifier(std::string_view statName, const std::shared_ptr<Core::StatModifier>& mod,
                     Core::ModifierSource source) override;
    void RemoveModifier(std::string_view statName, const Core::StatModifier& mod) override;
    void RemoveModifiersFromSource(Core::ModifierSource source) override;
    void ClearModifiers() override;

    float GetBaseValue(std::string_view statName, float defaultValue = 0.0f) const override;
    float GetValue(std::string_view statName, float defaultValue = 0.0f) const override;
    float GetLastValue(std::string_view statName, float defaultValue = 0.0f) const override;
    float GetMinConstraint(std::string_view statName) const override;
    float GetMaxConstraint(std::string_view statName) const override;
    std::span<const std::shared_ptr<Core::StatModifier>> GetModifiers(std::string_view statName) const override;

private:
    struct Entry {
        std::string name;
        std::unique_ptr<Core::Stat> stat;
    };

    Core::Stat* Find(std::string_view statName) const;
    Core::Stat* FindToModify(std::string_view statName) const;

    /// In the order added. There are a handful, and the length alone tells most of their names apart.
    std::vector<Entry> m_Stats;
};
