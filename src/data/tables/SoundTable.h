#pragma once

#include "data/tables/RecordMap.h"
#include "framework/audio/AnimSoundData.h"

#include <string>

class SoundTable {
public:
    using Group = RecordMap<std::string, AnimSoundData>;

    /// Of two rows for the same cue of a group, the later counts.
    SoundTable();

    /// `soundTable["GamePlay"]["Merge"]`
    RecordMap<std::string, Group> soundTable{"sound group"};
};
