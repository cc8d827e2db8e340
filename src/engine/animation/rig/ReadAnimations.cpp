/*
 * Builds a rig's animations from definitions whose layers, gathered from several files, are laid
 * over one another. Resolve makes each animation on first demand, after the one it is based on,
 * and keeps it for later requests. BaseOf supplies the starting copy and Overlay applies the keys,
 * fade and events of each layer in turn. Bones and slots must be in the rig beforehand, because
 * tracks are resolved to their indices.
 */
#include "engine/animation/ClipReader.h"
#include "engine/animation/Names.h"
#include "engine/animation/rig/RigReader.h"
#include "engine/core/Quote.h"

#include <fmt/core.h>

namespace Engine::RigReader {
namespace {

/// An alias, a removal and a "from" each drop what the rig's bases said about the animation.
bool StartsAfresh(const Json& layer) {
    return layer.IsText() || layer.IsNull() || layer.Find("from");
}

class AnimationReader final : private ClipReader {
public:
    AnimationReader(const Files& files, Rig& rig, SpriteNames& sprites)
        : m_Definitions(Collect(files, "animations")), m_Rig(rig), m_Sprites(sprites) {
        // A null in the last layer removes the animation. This comes before the resizing because
        // the three lists share their indices.
        std::erase_if(m_Definitions, [](const Definition& definition) { return definition.layers.back().IsNull(); });
        m_Animations.resize(m_Definitions.size());
        m_IsBegun.resize(m_Definitions.size());
    }

    void ReadAll() {
        for (std::size_t index = 0; index < m_Definitions.size(); ++index) {
            // Keeps the order of the definitions, even where a later one was resolved earlier as a
            // base.
            m_Rig.animations.push_back(Resolve(index));
        }
    }

private:
    const RigAnimation& Resolve(std::size_t index) {
        if (!m_Animations[index]) {
            m_IsBegun[index] = true;
            const std::vector<Json>& layers = m_Definitions[index].layers;
            // Walks back to the last layer that starts afresh. With the layers {tracks}, "walk",
            // {fade}, the first is ignored and the fade is laid over a copy of walk.
            auto first = layers.end() - 1;
            while (first != layers.begin() && !StartsAfresh(*first)) {
                --first;
            }
            RigAnimation animation = BaseOf(*first);
            // The copy still carries the name of its base.
            animation.name = m_Definitions[index].name;
            std::for_each(first, layers.end(), [&](const Json& layer) { Overlay(layer, animation); });
            m_Animations[index] = std::move(animation);
        }
        return *m_Animations[index];
    }

    RigAnimation BaseOf(const Json& layer) {
        // A layer that is not an object is itself the alias, or null for no base.
        const std::optional<Json> from = layer.IsObject() ? layer.Find("from") : layer;
        if (!from || from->IsNull()) {
            return {};
        }
        const int base = Names::Require(m_Definitions, from->AsText(), "animation", *from);
        // Begun but not finished means that this animation is still being resolved further up the
        // call chain, so the bases form a circle.
        if (m_IsBegun[base] && !m_Animations[base]) {
            from->Fail(fmt::format("the animation {} is made from itself", Quote(from->AsText())));
        }
        return Resolve(base);
    }

    void Overlay(const Json& layer, RigAnimation& animation) {
        if (!layer.IsObject()) {
            return;
        }
        // Inherited cues keep their relative place when a layer changes the length: a cue at 1
        // second of 2 moves to 1.5 of 3. This precedes the layer's own events, which are read
        // against the new length.
        const float oldLength = animation.clip.length;
        Read(layer, animation.clip, {"from", "fade", "events"});
        if (oldLength > 0.0f && oldLength != animation.clip.length) {
            for (RigAnimation::Cue& cue : animation.cues) {
                cue.time = cue.time / oldLength * animation.clip.length;
            }
        }
        if (const std::optional<Json> fade = layer.Find("fade")) {
            animation.fade = ReadSeconds(*fade);
        }
        if (const std::optional<Json> events = layer.Find("events")) {
            for (const auto& [name, times] : events->Members()) {
                ReadCues(name, times, animation);
            }
        }
    }

    void ReadCues(const std::string& name, const Json& times, RigAnimation& animation) {
        const RigEvent* event = m_Rig.FindEvent(name);
        if (!event) {
            // Events are held by pointer, so the cues' pointers stay valid while the list grows.
            event = m_Rig.events.emplace_back(std::make_unique<RigEvent>(RigEvent{name})).get();
        }
        // A layer's times replace the inherited ones for this event, and null just removes them.
        std::erase_if(animation.cues, [event](const RigAnimation::Cue& cue) { return cue.event == event; });
        if (times.IsNull()) {
            return;
        }
        for (const Json& time : times.IsList() ? times.Items() : std::vector{times}) {
            animation.cues.push_back({ReadSeconds(time, animation.clip.length), event});
        }
        std::ranges::stable_sort(animation.cues, {}, &RigAnimation::Cue::time);
    }

    int FindTarget(std::string_view name, Channel channel, const Json& place) override {
        if (channel == Channel::Active) {
            place.Fail(R"(a rig hides its parts with "opacity", "alpha" or "sprite")");
        }
        // Relies on the order of the channels: those up to Opacity belong to bones, the rest to
        // slots. Slots are numbered after all bones, as in the rest pose, so with 5 bones slot 2
        // is target 7.
        if (channel <= Channel::Opacity) {
            return Names::Require(m_Rig.bones, name, "bone", place);
        }
        return static_cast<int>(m_Rig.bones.size()) + Names::Require(m_Rig.slots, name, "slot", place);
    }

    float ReadSprite(const Json& json) override { return m_Sprites.Read(json); }

    std::vector<Definition> m_Definitions;
    std::vector<std::optional<RigAnimation>> m_Animations;
    std::vector<bool> m_IsBegun;
    Rig& m_Rig;
    SpriteNames& m_Sprites;
};

} // namespace

void ReadAnimations(const Files& files, Rig& rig, SpriteNames& sprites) {
    AnimationReader(files, rig, sprites).ReadAll();
}

} // namespace Engine::RigReader
