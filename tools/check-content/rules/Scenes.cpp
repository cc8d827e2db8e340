/*
 * Checks what the scenes must hold for the game to pass between menu and battle. One pass looks at
 * every scene file for singletons and for variables that must keep their value. The menu and
 * battle scenes then get a second check for their host, and the battle scene also for the
 * variables it must reset. The lookups search the contents of the loaded scene asset, and most
 * findings are logged, so one scene can tell of several.
 */
#include "engine/scene/Scenes.h"

#include "battle/ChapterMode.h"
#include "battle/tutorial/TutorialManager.h"
#include "check-content/Rules.h"
#include "framework/core/Constant.h"
#include "framework/core/MonoSingleton.h"
#include "framework/core/SOResetVariable.h"
#include "framework/hosts/MainScene.h"

#include <algorithm>

namespace CheckContent {
namespace {

using Engine::Log::Error;

// Matched against the names of the host's fields. A name that the host's class lacks is passed
// over in silence, so when a field is renamed, its entry here must follow.
constexpr std::string_view RequiredHostFields[] = {"iconDatabase", "playerQuest", "dailyQuest", "dailyReward",
                                                   "achievement"};

/// A battle starts from these without setting them.
constexpr std::string_view MustBeReset[] = {"TowerCostReduction", "StartWaveComplete", "MaxTower", "MainNodeAvailable",
                                            "QueueNodeAvailable"};

// The second text is the harm, which the message repeats.
constexpr std::pair<std::string_view, std::string_view> MustNotBeReset[] = {
    {"TimeScale", "the menu would freeze"},
    {"Exp", "a revive would lose it"},
};

template <class T>
std::vector<T*> AllIn(std::string_view scene) {
    return Engine::Assets::Get().Load<Engine::SceneAsset>(scene).contents->GetComponentsInChildren<T>(
        Engine::Search::All);
}

// Variables are matched by their asset path. A list may have empty slots, so each pointer is
// tested before its path is read.
bool Resets(std::string_view scene, std::string_view name) {
    return std::ranges::any_of(AllIn<Core::SOResetVariable>(scene), [name](const Core::SOResetVariable* reset) {
        return std::ranges::any_of(reset->Variables, [name](const Engine::VariableBase* variable) {
            return variable && variable->AssetPath() == name;
        });
    });
}

void CheckAnyScene(const std::string& scene) {
    for (const Core::AnySingleton* singleton : AllIn<Core::AnySingleton>(scene)) {
        Error("{} is a singleton, and would be gone for good with the scene", singleton->GetClass().name);
    }
    // Of several, only the last to start would have any effect.
    if (AllIn<Core::SOResetVariable>(scene).size() > 1) {
        Error("there is more than one SOResetVariable");
    }
    for (const auto& [name, harm] : MustNotBeReset) {
        if (Resets(scene, name)) {
            Error(R"("{}" must not be reset at the scene's end: {})", name, harm);
        }
    }
}

// Two hosts, none, or one of another class all leave the pointer null. That ends the check with
// Fail instead of a logged error, because the loop below reads the fields through it.
template <class Host>
void CheckHost(std::string_view scene) {
    const std::vector<GameCore*> hosts = AllIn<GameCore>(scene);
    Host* host = hosts.size() == 1 ? dynamic_cast<Host*>(hosts.front()) : nullptr;
    if (!host) {
        Engine::Fail("the scene needs exactly one host, a {}", Engine::TypeName<Host>());
    }
    for (const Engine::FieldInfo& field : host->GetClass().fields) {
        // The field is found by reflection: `locate` gives its place in this host, and its type
        // decides whether what stands there counts as set.
        if (std::ranges::count(RequiredHostFields, field.name) > 0 && !field.type->isSet(field.locate(host))) {
            Error(R"(the host lacks its "{}")", field.name);
        }
    }
}

void CheckMenu(std::string_view scene) {
    // Logged before the host is checked, since CheckHost may end the check and would then hide
    // this fault.
    if (AllIn<TutorialManager>(scene).size() != 1) {
        Error("the scene needs exactly one TutorialManager, on which every battle relies");
    }
    CheckHost<MainScene>(scene);
}

void CheckBattle(std::string_view scene) {
    // A wrong host ends the check here, and the variables are looked at only once it is right.
    CheckHost<ChapterMode>(scene);
    for (const std::string_view name : MustBeReset) {
        if (!Resets(scene, name)) {
            Error(R"("{}" must be reset at the scene's end, or the next battle inherits it)", name);
        }
    }
}

// Takes the bare scene name, from which both the reported file and the asset to load are formed.
void CheckScene(Report& report, std::string_view scene, void (*check)(std::string_view scene)) {
    report.Check(fmt::format("scenes/{}.json", scene), [=] { check(scene); });
}

} // namespace

void CheckScenes(Report& report) {
    report.CheckAll("scenes", ".json", CheckAnyScene);
    CheckScene(report, Constant::SCENE_MAIN, CheckMenu);
    CheckScene(report, Constant::SCENE_GAME, CheckBattle);
}

} // namespace CheckContent
