/*
 * Makes modules on demand, one for each exact type, and walks them. Creation also enters a module
 * in the list of each update interface it implements, so those walks follow the order of creation,
 * while `Init` and `ShutDown` go by priority. The lists hold bare pointers that `m_AllModules`
 * keeps alive, so all are cleared together.
 */
#include "framework/core/ModuleMgr.h"

#include "framework/core/GameCore.h"
#include "framework/events/EventMgr.h"

#include <algorithm>

namespace Core {
namespace {

template <class Interface>
void AddIfImplemented(Module& module, std::vector<Interface*>& list) {
    if (auto* member = dynamic_cast<Interface*>(&module)) {
        list.push_back(member);
    }
}

template <class Interface>
void Walk(const std::vector<Interface*>& list, void (Interface::*operation)()) {
    // By index, since a module made during the walk may reallocate the list and invalidate
    // iterators.
    for (std::size_t index = 0; index < list.size(); ++index) {
        (list[index]->*operation)();
    }
}

} // namespace

void ModuleMgr::Init() {
    // Walks a copy taken beforehand, so a module made by some `OnInit` is not initialised by this
    // loop.
    for (const std::shared_ptr<Module>& module : Get().ByPriority()) {
        module->OnInit();
    }
    GameCore::Event().FireNow(nullptr, GameModuleInitializedEventArgs::Create());
}

void ModuleMgr::Update() {
    Walk(Get().m_AllUpdates, &IUpdate::OnUpdate);
}

void ModuleMgr::FixedUpdate() {
    Walk(Get().m_AllFixedUpdates, &IFixedUpdate::OnFixedUpdate);
}

void ModuleMgr::ImGui() {
    Walk(Get()._allImGuis, &IImGui::OnImGui);
}

void ModuleMgr::ShutDown() {
    ModuleMgr& registry = Get();
    for (const std::shared_ptr<Module>& module : registry.ByPriority()) {
        module->OnClose();
    }
    registry.m_AllUpdates.clear();
    registry.m_AllFixedUpdates.clear();
    registry._allImGuis.clear();
    registry.m_AllModules.clear();
}

std::shared_ptr<Module> ModuleMgr::GetModule(std::type_index type, Factory make) {
    const auto found = std::ranges::find(m_AllModules, type, &Entry::type);
    return found != m_AllModules.end() ? found->module : CreateModule(type, make);
}

std::shared_ptr<Module> ModuleMgr::CreateModule(std::type_index type, Factory make) {
    const std::shared_ptr<Module> module = make();
    // Entered only after its constructor has returned, so modules that the constructor asks for
    // come before it.
    m_AllModules.push_back({type, module});
    AddIfImplemented(*module, m_AllUpdates);
    AddIfImplemented(*module, m_AllFixedUpdates);
    AddIfImplemented(*module, _allImGuis);
    return module;
}

std::vector<std::shared_ptr<Module>> ModuleMgr::ByPriority() const {
    std::vector<std::shared_ptr<Module>> modules;
    std::ranges::transform(m_AllModules, std::back_inserter(modules), &Entry::module);
    // Stable, to keep the order of creation among equals: A, B and C with priorities 100, 50 and
    // 100 become B, A, C.
    std::ranges::stable_sort(modules, {}, &Module::Priority);
    return modules;
}

} // namespace Core
