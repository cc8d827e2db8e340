#include "engine/audio/Mixer.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/platform/Application.h"
#include "engine/time/Time.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <vector>

namespace Engine {
namespace {

constexpr int Stereo = 2;
/// 23 ms.
constexpr int FramesPerBuffer = 1024;
constexpr int Forever = -1;

/// Answers what went wrong, if anything. The mix is in floats, whose sums do not clip before the limiter has seen them.
std::optional<std::string> OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return SDL_GetError();
    }
    if (Mix_OpenAudioDevice(Mixer::Rate, AUDIO_F32SYS, Stereo, FramesPerBuffer, nullptr, 0) != 0) {
        std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return reason;
    }
    return std::nullopt;
}

/// Runs on the device's thread.
void Limit(void* limiter, Uint8* bytes, int size) {
    static_cast<Limiter*>(limiter)->Apply({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

/// Closes the input itself, which the library forgets to do for a format that it does not know.
Mix_Chunk* DecodeAndClose(SDL_RWops* input) {
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> owner(input, &SDL_RWclose);
    return input ? Mix_LoadWAV_RW(input, SDL_FALSE) : nullptr;
}

Mix_Chunk* Decode(const AudioClip::Source& source) {
    if (const auto* file = std::get_if<std::string>(&source)) {
        return DecodeAndClose(SDL_RWFromFile(file->c_str(), "rb"));
    }
    const std::string wave = std::get<AudioClip::Generator>(source)();
    return DecodeAndClose(SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size())));
}

bool CanStream(const AudioClip& clip) {
    return clip.Length() > Mixer::LongestDecoded && std::holds_alternative<std::string>(clip.GetSource());
}

[[noreturn]] void FailToPlay() {
    Fail("cannot be played: {}", Mix_GetError());
}

} // namespace

struct Mixer::Stream {
    explicit Stream(const std::string& file) : music(Mix_LoadMUS(file.c_str()), &Mix_FreeMusic) {}

    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music;
};

Mixer::Mixer() {
    if (const std::optional<std::string> reason = OpenDevice()) {
        Log::Warning("there is no sound device: {}", *reason);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        const std::optional<std::string> dummyReason = OpenDevice();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (dummyReason) {
            Fail("cannot start the sound mixer: {}", *dummyReason);
        }
    }
    Mix_AllocateChannels(ChunkChannels);
    Mix_SetPostMix(&Limit, &m_Limiter);
    Application::Get().OnPaused().Add({this, &Mixer::OnApplicationPaused});
}

Mixer::~Mixer() {
    Mix_SetPostMix(nullptr, nullptr);
    m_Stream.reset();
    m_Chunks.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Voice Mixer::Start(const AudioClip& clip, float volume, bool loops) {
    const Channel sound{Voice{++m_VoicesStarted}, &clip, Time::RealElapsed(), volume, loops};
    Guarded([&] { CanStream(clip) && !Mix_PlayingMusic() ? StartStream(sound) : StartChunk(sound); },
            [&] { return fmt::format(R"(the sound "{}")", clip.Name()); });
    return sound.voice;
}

void Mixer::SetVolume(Voice voice, float volume) {
    if (const std::optional<int> channel = ChannelOf(voice)) {
        m_Channels[*channel].volume = volume;
        Apply(*channel);
    }
}

void Mixer::SetPaused(Voice voice, bool paused) {
    if (const std::optional<int> channel = ChannelOf(voice)) {
        m_Channels[*channel].isPaused = paused;
        Apply(*channel);
    }
}

void Mixer::Stop(Voice voice) {
    const std::optional<int> channel = ChannelOf(voice);
    if (channel == StreamChannel) {
        m_Stream.reset();
    } else if (channel) {
        Mix_HaltChannel(*channel);
    }
}

void Mixer::StartStream(const Channel& sound) {
    m_Stream = std::make_unique<Stream>(std::get<std::string>(sound.clip->GetSource()));
    m_Channels[StreamChannel] = sound;
    // Before the start for the volume, and after it for a pause.
    Apply(StreamChannel);
    if (!m_Stream->music || Mix_PlayMusic(m_Stream->music.get(), sound.loops ? Forever : 0) != 0) {
        FailToPlay();
    }
    Apply(StreamChannel);
}

void Mixer::StartChunk(const Channel& sound) {
    Mix_Chunk* chunk = Decoded(*sound.clip);
    const std::optional<int> channel = chunk ? ChooseChannel(sound) : std::nullopt;
    if (!channel) {
        return;
    }
    m_Channels[*channel] = sound;
    Apply(*channel);
    if (Mix_PlayChannel(*channel, chunk, sound.loops ? Forever : 0) < 0) {
        FailToPlay();
    }
    Apply(*channel);
}

/// A clip that fails does so once, and is null from then on.
Mix_Chunk* Mixer::Decoded(const AudioClip& clip) {
    const auto [entry, isNew] = m_Chunks.try_emplace(&clip, nullptr, &Mix_FreeChunk);
    Chunk& chunk = entry->second;
    if (isNew) {
        chunk.reset(Decode(clip.GetSource()));
        if (!chunk) {
            FailToPlay();
        }
    }
    return chunk.get();
}

/// A free channel, or the one that will be missed least. None when the sound is not to be heard.
std::optional<int> Mixer::ChooseChannel(const Channel& sound) const {
    std::optional<int> free;
    std::vector<int> passing;
    std::vector<int> twins;
    for (int index = 0; index < ChunkChannels; ++index) {
        const Channel& other = m_Channels[index];
        if (!Mix_Playing(index)) {
            free = index;
        } else if (!other.loops) {
            passing.push_back(index);
            if (other.clip == sound.clip && !sound.loops && !other.isPaused) {
                twins.push_back(index);
            }
        }
    }

    const auto drownsOut = [&](int index) {
        return sound.startedAt - m_Channels[index].startedAt < SameMoment && m_Channels[index].volume >= sound.volume;
    };
    if (std::ranges::any_of(twins, drownsOut)) {
        return std::nullopt;
    }
    const auto age = [this](int index) { return m_Channels[index].voice; };
    if (std::ssize(twins) >= VoicesPerClip) {
        return std::ranges::min(twins, {}, age);
    }
    return free || passing.empty() ? free : std::ranges::min(passing, {}, age);
}

std::optional<int> Mixer::ChannelOf(Voice voice) const {
    const auto found = std::ranges::find(m_Channels, voice, &Channel::voice);
    return found == m_Channels.end() ? std::nullopt : std::optional(static_cast<int>(found - m_Channels.begin()));
}

void Mixer::Apply(int channel) {
    const bool isPaused = m_Channels[channel].isPaused || Application::Get().IsPaused();
    const int volume = isPaused ? 0 : RoundToInt(m_Channels[channel].volume * MIX_MAX_VOLUME);
    if (channel == StreamChannel) {
        Mix_VolumeMusic(volume);
        isPaused ? Mix_PauseMusic() : Mix_ResumeMusic();
    } else {
        Mix_Volume(channel, volume);
        isPaused ? Mix_Pause(channel) : Mix_Resume(channel);
    }
}

void Mixer::OnApplicationPaused(bool /*paused*/) {
    for (int channel = 0; channel < std::ssize(m_Channels); ++channel) {
        Apply(channel);
    }
}

} // namespace Engine
