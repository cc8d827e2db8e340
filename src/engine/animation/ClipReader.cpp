/*
 * Turns the JSON of a clip into tracks of keys. `Read` takes the length first, then the default
 * ease, then every member with a dot in its name. `ReadTrack` splits such a name into target and
 * property, makes one track for each channel of the property and fills it by way of `ReadKeys` and
 * `ReadValue`. The derived class resolves targets and sprites. The order matters because the clip
 * may already hold tracks: their keys are stretched before new ones, timed against the new length,
 * come in.
 */
#include "engine/animation/ClipReader.h"

#include <fmt/core.h>

#include <algorithm>

namespace Engine {
namespace {

/// Any shorter, and a loop would make hundreds of laps in a frame.
constexpr float ShortestClip = 0.01f;
constexpr float LargestValue = 1e6f;

// A key whose time is settled but whose value is still JSON, because a pair or a colour is read
// once for each of its channels.
struct WrittenKey {
    float time;
    Json value;
    Ease ease;
};

std::vector<WrittenKey> SpreadEvenly(const Json& json, Ease ease, float length) {
    const std::vector<Json> values = json.Items();
    if (values.size() < 2 || length == 0.0f) {
        json.Fail(R"(values without times need a "length" to spread over, and must be at least two)");
    }
    std::vector<WrittenKey> keys;
    keys.reserve(values.size());
    for (const Json& value : values) {
        // The size before the push is the index of the value: three values over 0.8 s land at 0,
        // 0.4 and 0.8. The fraction is formed first, so the last one is exactly 1 and its key
        // falls on the length itself.
        keys.push_back(
            {length * (static_cast<float>(keys.size()) / static_cast<float>(values.size() - 1)), value, ease});
    }
    return keys;
}

// Takes three forms: a bare value becomes one key at 0, a list of bare values is spread over the
// length, and a list of lists holds timed keys. The first item decides for the whole list. An
// empty list goes to `SpreadEvenly`, which refuses it.
std::vector<WrittenKey> ReadKeys(const Json& json, Ease ease, float length) {
    if (!json.IsList()) {
        return {{0.0f, json, ease}};
    }
    const std::vector<Json> items = json.Items();
    if (items.empty() || !items.front().IsList()) {
        return SpreadEvenly(json, ease, length);
    }
    std::vector<WrittenKey> keys;
    for (const Json& item : items) {
        const std::vector<Json> parts = item.Items();
        if (parts.size() != 2 && parts.size() != 3) {
            item.Fail("a key is [time, value] or [time, value, ease]");
        }
        const float time = ClipReader::ReadSeconds(parts[0], length);
        // Equal times pass and make a jump: with [0.5, 0] and [0.5, 1], the value heads for 0 and
        // is 1 from 0.5 on.
        if (!keys.empty() && time < keys.back().time) {
            item.Fail("this key is earlier than the one before it");
        }
        keys.push_back({time, parts[1], parts.size() == 3 ? parts[2].AsEnum<Ease>() : ease});
    }
    return keys;
}

void Stretch(KeyedClip& clip, const Json& json) {
    const float length = ClipReader::ReadSeconds(json);
    if (length > 0.0f && length < ShortestClip) {
        json.Fail(fmt::format("a length is 0 or at least {} s", ShortestClip));
    }
    // Keys keep their share of the clip: one at 0.5 of 1 s moves to 1 when the length becomes 2. A
    // clip without length has no shares to keep, and dividing by it must not happen.
    if (clip.length > 0.0f) {
        for (Track& track : clip.tracks) {
            for (Track::Key& key : track.keys) {
                key.time = key.time / clip.length * length;
            }
        }
    }
    clip.length = length;
}

} // namespace

/// What can stand after the dot: a run of channels.
struct ClipReader::Property {
    std::string_view name;
    Channel first;
    // The run follows the order of `Channel`, so that "color" covers Red, Green and Blue.
    // Reordering the enum would break it.
    int count = 1;
};

float ClipReader::ReadSeconds(const Json& json, float latest) {
    const float seconds = json.AsFloat();
    // Written as a negation so that a value that is no number fails as well.
    if (!(seconds >= 0.0f && seconds <= latest)) {
        json.Fail(fmt::format("expected seconds from 0 to {}, found {}", latest, seconds));
    }
    return seconds;
}

void ClipReader::Read(const Json& json, KeyedClip& clip, std::initializer_list<std::string_view> otherKeys) {
    if (const std::optional<Json> length = json.Find("length")) {
        Stretch(clip, *length);
    }
    Ease ease = Ease::InOutSine;
    json.GetIfPresent("ease", ease);

    std::vector<std::string_view> known{"length", "ease"};
    known.insert(known.end(), otherKeys);
    for (const auto& [key, value] : json.Members()) {
        if (key.find('.') != std::string::npos) {
            ReadTrack(key, value, ease, clip);
        } else if (std::ranges::find(known, key) == known.end()) {
            // Added only now, for the message: it shows the form of a track's name among the plain
            // keys.
            known.push_back("<target>.<property>");
            value.FailUnknown("key", key, known);
        }
    }
}

const ClipReader::Property& ClipReader::FindProperty(std::string_view name, const Json& place) {
    static constexpr Property properties[] = {{"position", Channel::X, 2},
                                              {"x", Channel::X},
                                              {"y", Channel::Y},
                                              {"rotation", Channel::Rotation},
                                              {"scale", Channel::ScaleX, 2},
                                              {"scaleX", Channel::ScaleX},
                                              {"scaleY", Channel::ScaleY},
                                              {"opacity", Channel::Opacity},
                                              {"color", Channel::Red, 3},
                                              {"alpha", Channel::Alpha},
                                              {"flash", Channel::Flash},
                                              {"sprite", Channel::Sprite},
                                              {"active", Channel::Active}};
    std::vector<std::string_view> known;
    for (const Property& property : properties) {
        if (property.name == name) {
            return property;
        }
        known.push_back(property.name);
    }
    place.FailUnknown("property", name, known);
}

void ClipReader::ReadTrack(std::string_view name, const Json& json, Ease ease, KeyedClip& clip) {
    // The last dot splits, so a target's own name may hold dots: "a.b.x" is the property "x" of
    // "a.b".
    const std::size_t dot = name.rfind('.');
    const Property& property = FindProperty(name.substr(dot + 1), json);
    const int target = FindTarget(name.substr(0, dot), property.first, json);
    // Sprites and activity have nothing between two values, so their keys step, whatever ease was
    // written.
    const bool isStepped = property.first == Channel::Sprite || property.first == Channel::Active;

    for (int component = 0; component < property.count; ++component) {
        Track track{target, static_cast<Channel>(static_cast<int>(property.first) + component)};
        // Done before the test for null, so that null removes a track that the clip already had. A
        // later member also replaces an earlier one on the same channel: "x" after "position"
        // leaves the Y track alone.
        std::erase_if(clip.tracks,
                      [&](const Track& old) { return old.target == target && old.channel == track.channel; });
        if (!json.IsNull()) {
            for (const WrittenKey& key : ReadKeys(json, ease, clip.length)) {
                track.keys.push_back(
                    {key.time, ReadValue(key.value, property, component), isStepped ? Ease::Step : key.ease});
            }
            clip.tracks.push_back(std::move(track));
        }
    }
}

float ClipReader::ReadValue(const Json& json, const Property& property, int component) {
    if (property.first == Channel::Sprite) {
        return ReadSprite(json);
    }
    if (property.first == Channel::Active) {
        return json.AsBool() ? 1.0f : 0.0f;
    }
    if (property.first == Channel::Red) {
        const Color color = json.AsColor();
        if (color.a != 1.0f) {
            json.Fail(R"(a colour key has no alpha; that is the "alpha" track's)");
        }
        return std::array{color.r, color.g, color.b}[component];
    }
    // A list of bare [x, y] pairs looks like [time, value] to `ReadKeys`, so the lone number that
    // arrives here is refused.
    if (property.name == "position" && !json.IsList()) {
        json.Fail("a position key is [time, [x, y]]");
    }
    const float value = property.count == 2 ? json.AsVec2()[component] : json.AsFloat();
    if (std::fabs(value) > LargestValue) {
        json.Fail(fmt::format("expected a number within {} of 0", LargestValue));
    }
    return value;
}

} // namespace Engine
