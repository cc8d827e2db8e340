#include "engine/audio/Mixer.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Quote.h"
#include "engine/platform/Application.h"
#include "engine/time/Time.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <exception>
#include <utility>
#include <vector>

namespace Engine {
namespace {

constexpr int Stereo = 2;
/// 23 ms.
constexpr int FramesPerBuffer = 1024;
constexpr int Forever = -1;

/// Answers what went wrong, if anything. The mix is in floats, whose sums do not clip before the limiter has seen them.
std::optional<std::string> OpenDevice() {
    if (Mix_OpenAudioDevice(Mixer::Rate, AUDIO_F32SYS, Stereo, FramesPerBuffer, nullptr, 0) != 0) {
        return Mix_GetError();
    }
    return std::nullopt;
}

/// `reason` tells why the driver of choice did not even start, in which case the dummy driver stands in already.
/// Answers the warning to give.
std::optional<std::string> OpenDeviceOrNone(std::optional<std::string> reason) {
    if (!reason && (reason = OpenDevice()) && SDL_AudioInit("dummy") != 0) {
        Fail("cannot start the sound mixer: {}", SDL_GetError());
    }
    if (!reason) {
        return std::nullopt;
    }
    if (const std::optional<std::string> dummyReason = OpenDevice()) {
        Fail("cannot start the sound mixer: {}", *dummyReason);
    }
    return fmt::format("there is no sound device: {}", *reason);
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

/// A driver that finds no device can take a tenth of a second to let go of it, so the device opens on a thread of its
/// own. It is SDL's, which cleans up after SDL's calls.
struct Mixer::Opening {
    explicit Opening(std::optional<std::string> reason) : reason(std::move(reason)) {
        thread = SDL_CreateThread(&Open, "SDLAudioOpen", this);
        if (!thread) {
            Open(this);
        }
    }

    static int Open(void* data) {
        auto& opening = *static_cast<Opening*>(data);
        try {
            opening.warning = OpenDeviceOrNone(std::move(opening.reason));
        } catch (const std::exception&) {
            opening.failure = std::current_exception();
        }
        return 0;
    }

    /// Throws what went wrong, and answers the warning to give.
    std::optional<std::string> Finish() {
        SDL_WaitThread(std::exchange(thread, nullptr), nullptr);
        if (failure) {
            std::rethrow_exception(failure);
        }
        return warning;
    }

    std::optional<std::string> reason;
    std::optional<std::string> warning;
    std::exception_ptr failure;
    SDL_Thread* thread = nullptr;
};

struct Mixer::Stream {
    explicit Stream(const std::string& file) : music(Mix_LoadMUS(file.c_str()), &Mix_FreeMusic) {}

    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music;
};

Mixer::Mixer() {
    // The subsystem starts on this thread, since SDL counts its users for one thread only; when the driver of choice
    // cannot even start, the dummy driver starts here in its place.
    std::optional<std::string> reason;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reason = SDL_GetError();
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        const int dummyStatus = SDL_InitSubSystem(SDL_INIT_AUDIO);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (dummyStatus != 0) {
            Fail("cannot start the sound mixer: {}", SDL_GetError());
        }
    }
    m_Opening = std::make_unique<Opening>(std::move(reason));
    Application::Get().OnPaused().Add({this, &Mixer::OnApplicationPaused});
}

Mixer::~Mixer() {
    FallSilent();
    if (m_Closing) {
        SDL_WaitThread(m_Closing, nullptr);
    }
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::FallSilent() {
    if (std::exchange(m_IsSilent, true)) {
        return;
    }
    // A run that made no sound still tells of a missing device.
    Guarded([this] { AwaitDevice(); }, [] { return "the sound mixer"; });
    Mix_SetPostMix(nullptr, nullptr);
    m_Stream.reset();
    m_Chunks.clear();
    const auto close = [](void* /*unused*/) {
        Mix_CloseAudio();
        return 0;
    };
    m_Closing = SDL_CreateThread(close, "SDLAudioClose", nullptr);
    if (!m_Closing) {
        close(nullptr);
    }
}

void Mixer::AwaitDevice() {
    if (!m_Opening) {
        return;
    }
    const std::unique_ptr<Opening> opening = std::move(m_Opening);
    if (const std::optional<std::string> warning = opening->Finish()) {
        Log::Warning("{}", *warning);
    }
    Mix_AllocateChannels(ChunkChannels);
    Mix_SetPostMix(&Limit, &m_Limiter);
}

bool Mixer::IsReady() {
    if (!m_IsSilent) {
        AwaitDevice();
    }
    return !m_IsSilent;
}

Voice Mixer::Start(const AudioClip& clip, float volume, bool loops) {
    if (!IsReady()) {
        return {};
    }
    const Channel sound{Voice{++m_VoicesStarted}, &clip, Time::RealElapsed(), volume, loops};
    Guarded([&] { CanStream(clip) && !Mix_PlayingMusic() ? StartStream(sound) : StartChunk(sound); },
            [&] { return fmt::format("the sound {}", Quote(clip.Name())); });
    return sound.voice;
}

void Mixer::SetVolume(Voice voice, float volume) {
    if (!IsReady()) {
        return;
    }
    if (const std::optional<int> channel = ChannelOf(voice)) {
        m_Channels[*channel].volume = volume;
        Apply(*channel);
    }
}

void Mixer::SetPaused(Voice voice, bool paused) {
    if (!IsReady()) {
        return;
    }
    if (const std::optional<int> channel = ChannelOf(voice)) {
        m_Channels[*channel].isPaused = paused;
        Apply(*channel);
    }
}

void Mixer::Stop(Voice voice) {
    if (!IsReady()) {
        return;
    }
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
    if (!IsReady()) {
        return;
    }
    for (int channel = 0; channel < std::ssize(m_Channels); ++channel) {
        Apply(channel);
    }
}

} // namespace Engine
