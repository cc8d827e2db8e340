/*
 * Fills a rig with bones and slots, together with the rest pose that holds one entry for each bone
 * and then one for each slot. Slots are put in draw order first, and those that name no bone get
 * one of their own added to the definitions. Bones are then read depth first, so that a parent or
 * aim gets its index before the bone that needs it. Slots come last because they refer to finished
 * bones.
 */
#include "engine/animation/Names.h"
#include "engine/animation/rig/RigReader.h"
#include "engine/core/Quote.h"

#include <fmt/core.h>

namespace Engine::RigReader {
namespace {

/// `"head": "body"` is short for `"head": {key: "body"}`.
std::optional<Json> FindWithShorthand(const Definition& definition, std::string_view key) {
    std::optional<Json> found;
    // There is no early exit, so the last layer that gives a value wins.
    for (const Json& layer : definition.layers) {
        if (std::optional<Json> value = layer.IsText() ? layer : layer.Find(key)) {
            found = std::move(value);
        }
    }
    return found;
}

// Absent keys leave the part untouched, so a layer changes only what it mentions.
template <class Part>
void ReadPlacement(const Json& json, Part& part) {
    if (const std::optional<Json> position = json.Find("position")) {
        part.position = position->AsVec2();
    }
    json.GetIfPresent("rotation", part.rotation);
    json.GetIfPresent("scale", part.scale);
}

class BoneReader {
public:
    BoneReader(std::vector<Definition> definitions, Rig& rig) : m_Definitions(std::move(definitions)), m_Rig(rig) {}

    void ReadAll() {
        // The root goes first so that it gets index 0, which ReadRoot hands out. Adding a missing
        // root also has to happen before m_Open holds pointers into the definitions.
        Read(Names::Obtain(m_Definitions, "root"));
        for (const Definition& definition : m_Definitions) {
            Read(definition);
        }
    }

private:
    int Read(const Definition& definition) {
        // A bone may already have been read as the parent or aim of an earlier one.
        if (const std::optional<int> known = m_Rig.FindBone(definition.name)) {
            return *known;
        }
        // The bone stays open while its links are read, which is how ReadLinked notices a circle.
        // It is added to the rig only afterwards, so its parent has a lower index.
        m_Open.push_back(&definition);
        RigBone bone{definition.name};
        ReadLinks(definition, bone);
        Channels rest;
        for (const Json& layer : definition.layers) {
            if (!layer.IsText()) {
                layer.AllowKeys({"parent", "position", "rotation", "scale", "opacity", "aim"});
                ReadPlacement(layer, bone);
                layer.GetIfPresent("opacity", rest[Channel::Opacity]);
            }
        }
        m_Open.pop_back();
        // Bones and rest pose grow together, so one index serves both.
        m_Rig.bones.push_back(std::move(bone));
        m_Rig.restPose.push_back(rest);
        return static_cast<int>(m_Rig.bones.size()) - 1;
    }

    void ReadLinks(const Definition& definition, RigBone& bone) {
        if (const std::optional<Json> parent = FindWithShorthand(definition, "parent")) {
            bone.parent = ReadLinked(*parent);
        } else if (definition.name != "root") {
            bone.parent = ReadRoot(definition);
        }
        if (const std::optional<Json> aim = definition.Find("aim")) {
            bone.aim = ReadLinked(*aim);
        }
    }

    int ReadRoot(const Definition& child) const {
        // No finished bone means that the root is still being read and has led here. If the root
        // aims at "hand" and "hand" names no parent, each would need the other first. The root is
        // the first open definition, so the error is placed there.
        if (m_Rig.bones.empty()) {
            m_Open.front()->layers.back().Fail(fmt::format("the root cannot depend on {}", Quote(child.name)));
        }
        return 0;
    }

    int ReadLinked(const Json& name) {
        const Definition& linked = m_Definitions[Names::Require(m_Definitions, name.AsText(), "bone", name)];
        if (std::ranges::find(m_Open, &linked) != m_Open.end()) {
            name.Fail(fmt::format("the bone {} depends on itself", Quote(linked.name)));
        }
        return Read(linked);
    }

    std::vector<Definition> m_Definitions;
    std::vector<const Definition*> m_Open;
    Rig& m_Rig;
};

std::vector<Definition> InDrawOrder(const std::vector<Definition>& written) {
    std::vector<Definition> slots = written;
    // Goes through the written list, since the other one is rearranged on the way. With a, b, c,
    // where c stands before a, the result is c, a, b.
    for (const Definition& slot : written) {
        if (const std::optional<Json> before = slot.Find("before")) {
            // Taken out before the other slot is looked up, because the removal shifts the indices
            // behind it. A slot that names itself is thus not found.
            slots.erase(slots.begin() + *Names::IndexOf(slots, slot.name));
            slots.insert(slots.begin() + Names::Require(slots, before->AsText(), "slot", *before), slot);
        }
    }
    return slots;
}

void ReadSlot(const Definition& definition, Rig& rig, SpriteNames& sprites) {
    RigSlot slot{definition.name};
    const std::optional<Json> bone = FindWithShorthand(definition, "bone");
    // Without a "bone" the slot hangs on the bone of its own name, which ReadBonesAndSlots has
    // made sure exists.
    slot.bone = bone ? Names::Require(rig.bones, bone->AsText(), "bone", *bone) : rig.RequireBone(slot.name);

    Channels rest;
    for (const Json& layer : definition.layers) {
        if (layer.IsText()) {
            continue;
        }
        layer.AllowKeys({"bone", "sprite", "before", "position", "rotation", "scale", "size", "color", "alpha",
                         "additive", "flashes"});
        ReadPlacement(layer, slot);
        if (const std::optional<Json> size = layer.Find("size")) {
            slot.size = size->AsVec2();
        }
        if (const std::optional<Json> color = layer.Find("color")) {
            rest.SetTint(color->AsColor());
        }
        // Read after the colour, so that within a layer "alpha" wins over the alpha of "color".
        layer.GetIfPresent("alpha", rest[Channel::Alpha]);
        layer.GetIfPresent("additive", slot.isAdditive);
        layer.GetIfPresent("flashes", slot.flashes);
    }
    const std::optional<Json> sprite = definition.Find("sprite");
    // Without a "sprite" in the definition, the slot's own name is used for its picture.
    rest[Channel::Sprite] = sprite ? sprites.Read(*sprite) : sprites.AddLayer(slot.name, definition.layers.front());
    rig.slots.push_back(std::move(slot));
    // Follows the entries of all bones, which matches how animation tracks number their slot
    // targets.
    rig.restPose.push_back(rest);
}

} // namespace

void ReadBonesAndSlots(const Files& files, Rig& rig, SpriteNames& sprites) {
    std::vector<Definition> bones = Collect(files, "bones");
    const std::vector<Definition> slots = InDrawOrder(Collect(files, "slots"));
    for (const Definition& slot : slots) {
        if (!FindWithShorthand(slot, "bone")) {
            // A slot "hat" without a "bone" gets a bone "hat", which hangs on the root unless the
            // bones section says otherwise.
            Names::Obtain(bones, slot.name);
        }
    }
    BoneReader(std::move(bones), rig).ReadAll();
    for (const Definition& slot : slots) {
        ReadSlot(slot, rig, sprites);
    }
}

} // namespace Engine::RigReader
