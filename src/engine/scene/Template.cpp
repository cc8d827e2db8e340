/*
 * Turns a template path into an asset with its object tree, and hands cloning over to the World.
 */
#include "engine/scene/Template.h"

#include "engine/assets/Content.h"
#include "engine/scene/TemplateReader.h"
#include "engine/scene/World.h"

namespace Engine {

std::unique_ptr<TemplateAsset> TemplateAsset::Load(const std::string& path) {
    const std::optional<Json> file = Content::Get().ReadJson("templates/" + path + ".json");
    if (!file) {
        return nullptr;
    }
    // The root is named after the last part of the path: "units/tank" gives "tank". Without a
    // slash, npos + 1 wraps to 0 and the whole path is kept.
    return std::make_unique<TemplateAsset>(TemplateReader::Read(*file, path.substr(path.rfind('/') + 1)));
}

Object& Instantiate(const Object& source, const Placement& placement) {
    return World::Get().AddClone(source, placement);
}

} // namespace Engine
