#pragma once

#include "engine/core/Lifetime.h"

#include <string>
#include <string_view>

namespace Core {

/// A named statistic. Nothing stores it by itself: it only gives and takes its value as text.
class BaseStatisticTracker : public Engine::Tracked {
public:
    const std::string& Name() const { return m_Name; }

    virtual std::string SaveValue() const = 0;

    /// A text that it cannot read is an `Error`, and leaves the value as it was.
    virtual void LoadValue(std::string_view data) = 0;

private:
    friend class StatisticDirector;

    std::string m_Name;
};

} // namespace Core
