#pragma once

#include "engine/core/Log.h"

#include <algorithm>
#include <memory>
#include <vector>

/// The strategies of the loader or of the saver, in the order in which they run.
template <class Strategy>
class StrategyList {
public:
    /// `verb` begins the warnings: "Load" or "Save".
    explicit StrategyList(std::string_view verb) : m_Verb(verb) {}

    /// The same object a second time is refused with a warning.
    void Add(std::shared_ptr<Strategy> strategy) {
        if (Find(*strategy)) {
            Engine::Log::Warning("{} strategy has already been added {}", m_Verb, strategy->Name());
        } else {
            m_List.push_back(std::move(strategy));
        }
    }

    /// That very object if it is in the list, else null.
    Strategy* Find(const Strategy& strategy) const {
        const auto found = std::ranges::find_if(m_List, [&](const auto& entry) { return entry.get() == &strategy; });
        return found == m_List.end() ? nullptr : found->get();
    }

    auto begin() const { return m_List.begin(); }
    auto end() const { return m_List.end(); }

private:
    std::string_view m_Verb;
    std::vector<std::shared_ptr<Strategy>> m_List;
};
