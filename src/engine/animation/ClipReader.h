#pragma once

#include "engine/animation/KeyedClip.h"
#include "engine/assets/Json.h"

namespace Engine {

/// Reads a clip's "length", "ease" and tracks, such as `"arm.rotation": [[0, 0], [0.2, 60, "OutBack"]]`.
/// A derived class knows what the names before the dots mean.
class ClipReader {
public:
    /// Lays `json` over what `clip` holds: a length stretches the keys that are there, and a track takes the place of
    /// the one on its channel. `otherKeys` are left to the caller.
    void Read(const Json& json, KeyedClip& clip, std::initializer_list<std::string_view> otherKeys = {});

    /// From 0 to `latest`.
    static float ReadSeconds(const Json& json, float latest = LongestClip);

protected:
    ~ClipReader() = default;

    /// The index of what is called `name`; a failure at `place` when there is none that has the channel.
    virtual int FindTarget(std::string_view name, Channel channel, const Json& place) = 0;

    /// The number that stands for the value of a sprite key, where the targets have sprites.
    virtual float ReadSprite(const Json& json) { json.Fail("there are no sprites to change here"); }

private:
    static constexpr float LongestClip = 3600.0f;

    struct Property;

    static const Property& FindProperty(std::string_view name, const Json& place);

    void ReadTrack(std::string_view name, const Json& json, Ease ease, KeyedClip& clip);
    float ReadValue(const Json& json, const Property& property, int component);
};

} // namespace Engine
