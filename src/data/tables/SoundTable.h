#pragma once

#include "data/tables/RecordMap.h"

#include <string>
#include <vector>

/// A sound cue.
struct AnimSoundData {
    /// The cue's name: that of an animation, or a fixed one such as "Merge".
    std::string anim;
    /// Clips, of which one is drawn each time.
    std::vector<std::string> paths;
    /// The chance, from 0 to 1, that a request plays the cue.
    float rate = 0.0f;
    /// The animation event on which it plays.
    std::string data = "audio";
};

class SoundTable {
public:
    using Group = RecordMap<std::string, AnimSoundData>;

    /// Of two rows for the same cue of a group, the later counts.
    SoundTable();

    /// `soundTable["GamePlay"]["Merge"]`
    RecordMap<std::string, Group> soundTable{"sound group"};
};
