#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>

namespace Engine {

/// A sound or a piece of music. Loading one reads only its length; the `AudioOutput` decodes it, if any does.
class AudioClip {
public:
    /// Answers the bytes of a WAV file, or throws.
    using Generator = std::function<std::string()>;

    /// An OGG or WAV file on the disk, or a sound that is made when it is first heard.
    using Source = std::variant<std::string, Generator>;

    /// "Audio/UI/Click" is `audio/UI/Click.ogg` or `.wav` in the content folder. Get it through `Assets`.
    static std::unique_ptr<AudioClip> Load(const std::string& path);

    /// A clip that has been played must last as long as the `Runtime`, as an asset or as part of one.
    AudioClip(std::string name, float length, Source source)
        : m_Name(std::move(name)), m_Length(length), m_Source(std::move(source)) {}

    /// "Click".
    const std::string& Name() const { return m_Name; }

    /// In seconds, and never 0.
    float Length() const { return m_Length; }

    const Source& GetSource() const { return m_Source; }

private:
    std::string m_Name;
    float m_Length;
    Source m_Source;
};

} // namespace Engine
