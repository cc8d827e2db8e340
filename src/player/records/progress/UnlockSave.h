#pragma once

#include <boost/describe/class.hpp>

#include <vector>

/// The chapters that have been announced to the player, each with its new unit.
struct UnlockSave {
    bool IsComplete(int chapterId) const;

    /// Notes the chapter, and unlocks its starter cards in the player's collection into free deck slots.
    void Compelete(int chapterId);

    /// The first chapter needs no announcement.
    void LoadDefault() { lstComplete = {0}; }

    std::vector<int> lstComplete;
};
BOOST_DESCRIBE_STRUCT(UnlockSave, (), (lstComplete))
