/*
 * Loads a rig by collecting its file and all bases into one list, then running the three reading
 * steps over it into a fresh `Rig`. The steps share one `SpriteNames`: the first two may add names
 * to it, and `ReadSkins` comes last because it sizes each skin's attachments by the finished list.
 * The lookups below go by name, where the `Find` methods report a miss to the caller and the
 * `Require` methods throw.
 */
#include "engine/animation/rig/Rig.h"

#include "engine/animation/Names.h"
#include "engine/animation/rig/RigReader.h"
#include "engine/assets/Content.h"
#include "engine/core/Quote.h"
#include "engine/scene/schema/FieldCodec.h"

namespace Engine {
namespace {

// Normalized, so that two spellings of one path compare equal in `WithBases`: "hero//knight" and
// "hero/knight" both give "rigs/hero/knight.json".
std::string FileOf(std::string_view path) {
    return Content::Normalize(fmt::format("rigs/{}.json", path));
}

RigReader::Files WithBases(const Json& file, const std::string& path) {
    RigReader::Files files{file};
    // Starts with the rig's own file, so a chain such as a, b, a is caught as well as a rig that
    // names itself.
    std::vector<std::string> seen{FileOf(path)};
    // The front is the furthest base found so far. Each round puts that file's own base before it,
    // until one has no "extends".
    while (const std::optional<Json> extends = files.front().Find("extends")) {
        // `base` refers to text inside the document that `extends` keeps alive, so it stays valid
        // when `files` grows.
        Detail::LoadAt(*extends, [&, &base = extends->AsText()] {
            if (std::ranges::find(seen, FileOf(base)) != seen.end()) {
                Fail("the rig {} extends itself", Quote(base));
            }
            const std::optional<Json> json = Content::Get().ReadJson(seen.emplace_back(FileOf(base)));
            if (!json) {
                Fail("there is no rig {}", Quote(base));
            }
            files.insert(files.begin(), *json);
        });
    }
    return files;
}

template <class Record>
const Record* FindIn(const std::vector<Record>& records, std::string_view name) {
    const std::optional<int> index = Names::IndexOf(records, name);
    return index ? &records[*index] : nullptr;
}

template <class Record>
int RequireIn(const Rig& rig, const std::vector<Record>& records, std::string_view kind, std::string_view name) {
    const std::optional<int> index = Names::IndexOf(records, name);
    if (!index) {
        Fail("the rig {} has no {} {}", Quote(rig.path), kind, Quote(name));
    }
    return *index;
}

} // namespace

std::unique_ptr<Rig> Rig::Load(const std::string& path) {
    const std::optional<Json> json = Content::Get().ReadJson(FileOf(path));
    if (!json) {
        return nullptr;
    }
    return Read(*json, path);
}

std::unique_ptr<Rig> Rig::Read(const Json& json, const std::string& path) {
    const RigReader::Files files = WithBases(json, path);
    for (const Json& file : files) {
        // Bases are held to the same keys, before anything is read from them.
        file.AllowKeys({"extends", "skin", "skins", "bones", "slots", "animations"});
    }
    auto rig = std::make_unique<Rig>();
    rig->path = path;
    RigReader::SpriteNames sprites(json);
    RigReader::ReadBonesAndSlots(files, *rig, sprites);
    RigReader::ReadAnimations(files, *rig, sprites);
    RigReader::ReadSkins(files, *rig, sprites);
    return rig;
}

const RigAnimation* Rig::FindAnimation(std::string_view name) const {
    return FindIn(animations, name);
}

// The events are held by pointer, so the address given out stays the same when the list grows.
const RigEvent* Rig::FindEvent(std::string_view name) const {
    const auto found = std::ranges::find(events, name, &RigEvent::name);
    return found == events.end() ? nullptr : found->get();
}

std::optional<int> Rig::FindBone(std::string_view name) const {
    return Names::IndexOf(bones, name);
}

std::optional<int> Rig::FindSlot(std::string_view name) const {
    return Names::IndexOf(slots, name);
}

const RigAnimation& Rig::RequireAnimation(std::string_view name) const {
    return animations[RequireIn(*this, animations, "animation", name)];
}

const RigSkin& Rig::RequireSkin(std::string_view name) const {
    return skins[RequireIn(*this, skins, "skin", name)];
}

int Rig::RequireBone(std::string_view name) const {
    return RequireIn(*this, bones, "bone", name);
}

int Rig::RequireSlot(std::string_view name) const {
    return RequireIn(*this, slots, "slot", name);
}

} // namespace Engine
