/*
 * Loads the layers, the variables, and then the data assets, templates and scenes, each in a check
 * of its own, so that one that fails to load does not hide the others.
 */
#include "check-content/Rules.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"

namespace CheckContent {
namespace {

void CheckVariables(Report& report) {
    constexpr std::string_view file = "variables.json";
    std::vector<std::string> names;
    // If the list cannot be read, `names` stays empty and the loop below does nothing, so the
    // failure is told once.
    report.Check(file, [&] { names = Engine::DataAsset::VariableNames(); });
    for (const std::string& name : names) {
        report.Check(file, [&] { Engine::Assets::Get().Load<Engine::DataAsset>(name); });
    }
}

} // namespace

void CheckTemplates(Report& report) {
    report.Check("layers.json", [] { Engine::Layers::Get(); });
    CheckVariables(report);
    report.LoadAll<Engine::DataAsset>("assets", ".json");
    report.LoadAll<Engine::TemplateAsset>("templates", ".json");
    report.LoadAll<Engine::SceneAsset>("scenes", ".json");
}

} // namespace CheckContent
