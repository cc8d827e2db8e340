/*
 * Builds a rig's skins from all its files, base first. `CollectSkins` gathers the definitions, and
 * `ReadSkin` plays the layers of each into a `Wardrobe`, where a later entry overrides an earlier
 * one. The wardrobe is then asked once per bone for a joint and once per sprite name for an
 * attachment. The bones and the sprite names must be complete by then, since both lists are laid
 * out by their order.
 */
#include "engine/animation/rig/RigReader.h"
#include "engine/core/Quote.h"
#include "engine/render/Sprite.h"
#include "engine/scene/schema/FieldCodec.h"

#include <algorithm>

namespace Engine::RigReader {
namespace {

const Sprite* ReadSprite(const Json& json) {
    const Sprite* sprite = nullptr;
    FieldCodec<const Sprite*>::Read(json, sprite, {});
    return sprite;
}

/// The sprites of a skin by layer name, each with the place that brought it in.
class Wardrobe {
public:
    /// A picture replaces all that came before it; any other member replaces one layer.
    void Add(const Json& json) {
        // A bare text is itself the picture. Anything that is neither a text nor an object ends in
        // an error inside `Json::Find`.
        if (const std::optional<Json> picture = json.IsText() ? json : json.Find("picture")) {
            // `AddPicture` takes an empty map to mean that the picture gave nothing, so what a
            // base brought in has to go first.
            m_Layers.clear();
            Detail::LoadAt(*picture, [&, &path = picture->AsText()] { AddPicture(path, *picture); });
        }
        if (json.IsObject()) {
            // This runs after the picture is in, so a single layer overrides the picture's even
            // where "picture" is written last.
            for (const auto& [name, path] : json.Members()) {
                if (name != "picture") {
                    m_Layers.insert_or_assign(name, Layer{ReadSprite(path), path});
                }
            }
        }
    }

    // An unknown name and a layer without a sprite give the same empty attachment.
    RigSkin::Attachment Find(const std::string& name) const {
        const auto layer = m_Layers.find(name);
        const Sprite* sprite = layer == m_Layers.end() ? nullptr : layer->second.sprite;
        return {sprite, sprite ? sprite->joint : std::nullopt};
    }

    // Looks at what is left once all definitions are in, so a layer that a later picture swept
    // away raises no error.
    void RefuseUnshownLayers(const SpriteNames& sprites) const {
        for (const auto& [name, layer] : m_Layers) {
            if (layer.sprite && std::ranges::find(sprites.All(), name, &SpriteName::name) == sprites.All().end()) {
                layer.place.Fail(fmt::format("no slot shows the layer {}", Quote(name)));
            }
        }
    }

private:
    struct Layer {
        const Sprite* sprite;
        Json place;
    };

    void AddPicture(const std::string& path, const Json& place) {
        // "hero/body/front" gives the atlas "hero" and the prefix "body/front/". Without a slash,
        // `npos + 1` wraps to 0, so "hero" gives the atlas "hero" and the prefix "hero/".
        const std::size_t slash = path.find('/');
        const std::string prefix = path.substr(slash + 1) + "/";
        if (const auto* atlas = Assets::Get().Find<SpriteAtlas>(path.substr(0, slash))) {
            for (const auto& [name, sprite] : atlas->Sprites()) {
                // Takes direct children that have a joint: under "body/", the sprite "body/arm"
                // becomes the layer "arm", while "body/arm/hand" is passed over.
                if (sprite.joint && name.starts_with(prefix) && name.find('/', prefix.size()) == std::string::npos) {
                    m_Layers.emplace(name.substr(prefix.size()), Layer{&sprite, place});
                }
            }
        }
        if (m_Layers.empty()) {
            Fail("there is no layered picture {}", Quote(path));
        }
    }

    std::map<std::string, Layer> m_Layers;
};

/// The plain "skin" is the first, under the name "default".
std::vector<Definition> CollectSkins(const Files& files) {
    std::vector<Definition> skins = Collect(files, "skins");
    Definition plain{"default"};
    for (const Json& file : files) {
        if (const std::optional<Json> skin = file.Find("skin")) {
            plain.layers.push_back(*skin);
        }
    }
    // With neither "skin" nor "skins" in any file, a "default" skin without layers still goes in,
    // which keeps `Rig::skins` from being empty.
    if (!plain.layers.empty() || skins.empty()) {
        skins.insert(skins.begin(), std::move(plain));
    }
    return skins;
}

std::vector<Vec2> PlaceJoints(const Rig& rig, const Wardrobe& wardrobe) {
    std::vector<Vec2> joints;
    for (const RigBone& bone : rig.bones) {
        // Looks the parent up among the joints placed so far, so a parent must stand before its
        // children. With a parent at (10, 5), a position of (0, 20) gives (10, 25). A layer's
        // joint is already a place in the picture and is not added to the parent's.
        const Vec2 parent = bone.parent ? joints[*bone.parent] : Vec2(0.0f);
        joints.push_back(bone.position ? parent + *bone.position : wardrobe.Find(bone.name).joint.value_or(parent));
    }
    return joints;
}

RigSkin ReadSkin(const Definition& definition, const Rig& rig, const SpriteNames& sprites) {
    Wardrobe wardrobe;
    for (const Json& layer : definition.layers) {
        wardrobe.Add(layer);
    }
    wardrobe.RefuseUnshownLayers(sprites);

    // The value 0 of `Channel::Sprite` means no sprite, so an empty attachment comes first and the
    // name at index i lands at i + 1.
    RigSkin skin{definition.name, {RigSkin::Attachment()}, PlaceJoints(rig, wardrobe)};
    for (const SpriteName& sprite : sprites.All()) {
        // A whole path shows the same sprite in every skin and gets no joint, so it sits on its
        // bone.
        skin.attachments.push_back(sprite.path ? RigSkin::Attachment{ReadSprite(*sprite.path)}
                                               : wardrobe.Find(sprite.name));
    }
    return skin;
}

/// A base may offer more parts than a picture has, but a layer that the rig's own file names must be in some skin.
void RefuseMissingLayers(const Rig& rig, const SpriteNames& sprites) {
    for (std::size_t index = 0; index < sprites.All().size(); ++index) {
        const SpriteName& sprite = sprites.All()[index];
        const auto hasIt = [index](const RigSkin& skin) { return skin.attachments[index + 1].sprite != nullptr; };
        if (sprite.ownMention && std::ranges::none_of(rig.skins, hasIt)) {
            sprite.ownMention->Fail(fmt::format("no skin has a layer {}", Quote(sprite.name)));
        }
    }
}

} // namespace

void ReadSkins(const Files& files, Rig& rig, const SpriteNames& sprites) {
    for (const Definition& definition : CollectSkins(files)) {
        rig.skins.push_back(ReadSkin(definition, rig, sprites));
    }
    // The last file is the rig's own. One that merely inherits its skins is not held to this
    // check.
    if (files.back().Find("skin") || files.back().Find("skins")) {
        RefuseMissingLayers(rig, sprites);
    }
}

} // namespace Engine::RigReader
