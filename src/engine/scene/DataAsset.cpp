/*
 * Builds a data asset from JSON. An entry of variables.json wins over a file of the asset's own;
 * the class it names is created, its fields are read and checked for gaps, and `OnLoad` runs last,
 * when they are all there. A path found in neither place gives null, while a missing field is a
 * failure.
 */
#include "engine/scene/DataAsset.h"

#include "engine/assets/Content.h"
#include "engine/scene/schema/ClassRegistry.h"

namespace Engine {
namespace {

struct VariablesFile : Facility<VariablesFile> {
    std::optional<Json> json = Content::Get().ReadJson("variables.json");
};

std::optional<Json> FindDefinition(const std::string& path) {
    const std::optional<Json>& variables = VariablesFile::Get().json;
    std::optional<Json> entry = variables ? variables->Find(path) : std::nullopt;
    return entry ? entry : Content::Get().ReadJson("assets/" + path + ".json");
}

} // namespace

std::unique_ptr<DataAsset> DataAsset::Load(const std::string& path) {
    const std::optional<Json> json = FindDefinition(path);
    if (!json) {
        return nullptr;
    }
    const Json className = (*json)["class"];
    std::unique_ptr<DataAsset> asset = ClassRegistry::Get().Create<DataAsset>(className.AsText(), className);
    asset->m_Path = path;
    // Fields are read into the most derived object, whose address need not be that of its
    // `DataAsset` base.
    void* const whole = dynamic_cast<void*>(asset.get());
    asset->GetClass().Read(*json, whole, {}, "class");
    if (const FieldInfo* missing = asset->GetClass().FindMissing(whole)) {
        json->Fail(fmt::format(R"("{}" is missing)", missing->name));
    }
    Detail::LoadAt(*json, [&asset] { asset->OnLoad(); });
    return asset;
}

std::vector<std::string> DataAsset::VariableNames() {
    std::vector<std::string> names;
    if (const std::optional<Json>& variables = VariablesFile::Get().json) {
        for (const Json::Member& member : variables->Members()) {
            names.push_back(member.key);
        }
    }
    return names;
}

} // namespace Engine
