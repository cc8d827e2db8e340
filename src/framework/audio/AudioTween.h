#pragma once

#include "engine/core/Delegate.h"

#include <memory>
#include <string>

namespace Core {

/// The handle of one sound, with callbacks for what happens to it. Its player owns it and recycles it when the sound is
/// over; from then on a `Ref` to it reads as none, and so never reaches a later sound.
class AudioTween final : public Engine::Tracked {
public:
    static std::unique_ptr<AudioTween> Get(const std::string& name);

    /// Harmless on null.
    static void Release(std::unique_ptr<AudioTween> tween);

    /// The clip's.
    const std::string& Name() const { return m_Name; }

    /// Each replaces the callback that was set before.
    AudioTween& OnPause(Engine::Action callback) { return Set(m_Callbacks.pause, std::move(callback)); }
    AudioTween& OnResume(Engine::Action callback) { return Set(m_Callbacks.resume, std::move(callback)); }
    AudioTween& OnStop(Engine::Action callback) { return Set(m_Callbacks.stop, std::move(callback)); }
    AudioTween& OnComplete(Engine::Action callback) { return Set(m_Callbacks.complete, std::move(callback)); }

    void Pause() const { m_Callbacks.pause(); }
    void Resume() const { m_Callbacks.resume(); }
    void Stop() const { m_Callbacks.stop(); }
    void Complete() const { m_Callbacks.complete(); }

private:
    struct Callbacks {
        Engine::Action pause;
        Engine::Action resume;
        Engine::Action stop;
        Engine::Action complete;
    };

    AudioTween& Set(Engine::Action& slot, Engine::Action callback) {
        slot = std::move(callback);
        return *this;
    }

    Callbacks m_Callbacks;
    std::string m_Name;
};

} // namespace Core
