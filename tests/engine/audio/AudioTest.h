#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/audio/Wave.h"
#include "support/EngineTest.h"

class AudioTest : public EngineTest {
protected:
    /// The clip "Audio/<name>", which holds one level throughout: a mix of such clips shows which of them are playing.
    const Engine::AudioClip& MakeClip(std::string_view name, float seconds, float level = 0.0f) const {
        constexpr int rate = 44100;
        const std::vector samples(static_cast<std::size_t>(seconds * rate), level);
        WriteContent(fmt::format("audio/{}.wav", name), Engine::EncodeWave(samples, 1, rate));
        return Engine::Assets::Get().Load<Engine::AudioClip>(fmt::format("Audio/{}", name));
    }

    Engine::AudioSource& MakeSource(std::string_view fields = "") {
        return Make(fmt::format(R"({{"AudioSource": {{{}}}}})", fields)).RequireComponent<Engine::AudioSource>();
    }
};
