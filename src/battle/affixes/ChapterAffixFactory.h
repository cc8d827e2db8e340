#pragma once

#include "battle/affixes/StatAffix.h"
#include "engine/core/Signal.h"
#include "engine/scene/DataAsset.h"

#include <memory>
#include <vector>

/// The abilities collected in the running battle. As an asset it outlasts the scene, so every battle clears it first.
class ChapterAffixFactory final : public Engine::DataAsset {
public:
    /// One ability's picks, in their order.
    struct Picks {
        int id = 0;
        std::vector<std::unique_ptr<StatAffix>> entries;
    };

    /// Takes the id of the ability that was just added.
    using Listener = Engine::Delegate<void(int)>;

    /// In the order of their first picks.
    const std::vector<Picks>& Affixes() const { return m_Affixes; }

    /// Stores a pick and tells the listeners. Null, with a logged error and nothing stored, when `params` is too short.
    StatAffix* AddAffix(int id, AffixParams::List params, int stackNumber);

    /// The sum of the stack counts of that ability's picks.
    int CountStackAffix(int affixId) const;

    void AddListener(Listener listener) { m_Listeners.Add(std::move(listener)); }
    void RemoveListener(const Listener& listener) { m_Listeners.Remove(listener); }

    /// Drops the listeners too.
    void Clear();

private:
    std::vector<Picks> m_Affixes;
    Engine::Signal<int> m_Listeners;
};
