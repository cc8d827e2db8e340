#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/audio/Limiter.h"
#include "engine/core/Lifetime.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

struct Mix_Chunk;
struct SDL_Thread;

namespace Engine {

/// The output to the sound device, which falls silent while the application is paused.
///
/// A short clip is decoded when it is first heard, and kept. A long one streams from its file; only one can at a time,
/// and a second is decoded like a short one. A battle may ask for one hit dozens of times a second, so the mixer thins
/// such a crowd out, and never at the cost of a loop.
class Mixer final : public AudioOutput, public Tracked {
public:
    static constexpr int Rate = 44100;

    /// Clips of more seconds than this stream.
    static constexpr float LongestDecoded = 10.0f;

    /// A clip that starts again within this many seconds is heard once: the two would only be one sound, twice as loud.
    static constexpr float SameMoment = 0.04f;

    /// One more takes the place of the oldest.
    static constexpr int VoicesPerClip = 4;

    /// Without a sound device it warns, and plays to none. The device opens on another thread meanwhile, and the first
    /// call waits for it.
    Mixer();
    ~Mixer() override;

    /// A clip that cannot be decoded is logged and not heard.
    Voice Start(const AudioClip& clip, float volume, bool loops) override;
    void SetVolume(Voice voice, float volume) override;
    void SetPaused(Voice voice, bool paused) override;
    void Stop(Voice voice) override;

    /// Closing the device waits for two buffers to drain, so that happens on another thread, beside the rest of the
    /// quit.
    void FallSilent() override;

private:
    static constexpr int ChunkChannels = 32;
    static constexpr int StreamChannel = ChunkChannels;

    /// What a channel plays, or played last.
    struct Channel {
        Voice voice{};
        const AudioClip* clip = nullptr;
        double startedAt = 0.0;
        float volume = 0.0f;
        bool loops = false;
        bool isPaused = false;
    };

    using Chunk = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;
    struct Stream;

    void AwaitDevice();
    /// Waits for the device; false once the mixer has fallen silent.
    bool IsReady();
    void StartStream(const Channel& sound);
    void StartChunk(const Channel& sound);
    Mix_Chunk* Decoded(const AudioClip& clip);
    std::optional<int> ChooseChannel(const Channel& sound) const;
    std::optional<int> ChannelOf(Voice voice) const;
    void Apply(int channel);
    void OnApplicationPaused(bool paused);

    Limiter m_Limiter{Rate};
    std::array<Channel, ChunkChannels + 1> m_Channels;
    std::map<const AudioClip*, Chunk> m_Chunks;
    std::unique_ptr<Stream> m_Stream;
    std::uint64_t m_VoicesStarted = 0;

    /// While the device opens.
    struct Opening;
    std::unique_ptr<Opening> m_Opening;
    SDL_Thread* m_Closing = nullptr;
    bool m_IsSilent = false;
};

} // namespace Engine
