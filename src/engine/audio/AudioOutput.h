#pragma once

#include "engine/core/Facility.h"

#include <cstdint>

namespace Engine {

class AudioClip;

/// One sounding of a clip at the output. It is harmless once the sound has ended or has been pushed out by others.
enum class Voice : std::uint64_t {};

/// Where sounds are heard. This base is the default, and is silent: it opens no device and decodes nothing.
/// The application makes itself heard with `AudioOutput::Provide<Mixer>()`. Nothing in the game depends on the output.
class AudioOutput : public Facility<AudioOutput> {
public:
    virtual ~AudioOutput() = default;

    /// Volumes run from 0 to 1.
    virtual Voice Start(const AudioClip& /*clip*/, float /*volume*/, bool /*loops*/) { return {}; }
    virtual void SetVolume(Voice /*voice*/, float /*volume*/) {}
    virtual void SetPaused(Voice /*voice*/, bool /*paused*/) {}
    virtual void Stop(Voice /*voice*/) {}

    /// The application quits: nothing more is heard, and the output may begin to let go of its device meanwhile.
    virtual void FallSilent() {}
};

} // namespace Engine
