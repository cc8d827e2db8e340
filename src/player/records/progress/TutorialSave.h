#pragma once

#include "framework/core/Constant.h"

#include <boost/describe/class.hpp>

#include <algorithm>
#include <vector>

/// Tutorials go by their `Constant::Tut` numbers.
struct TutorialSave {
    bool IsComplete(Constant::Tut tutorial) const {
        return std::ranges::count(lstComplete, static_cast<int>(tutorial)) > 0;
    }

    void LoadDefault() { *this = {}; }

    /// The one in progress; 0 for none.
    int curTut = 0;
    int curStep = 0;
    std::vector<int> lstComplete;
};
BOOST_DESCRIBE_STRUCT(TutorialSave, (), (curTut, curStep, lstComplete))
