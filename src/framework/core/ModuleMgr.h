#pragma once

#include "engine/core/Facility.h"
#include "framework/core/Module.h"

#include <concepts>
#include <memory>
#include <typeindex>
#include <vector>

namespace Core {

/// The modules of the running scene. It catches nothing: a module's failure ends the walk that it happens in.
class ModuleMgr : public Engine::Facility<ModuleMgr> {
public:
    /// The scene's module of this type, made now if there is none yet. Making one does not initialise it.
    template <std::derived_from<Module> T>
    static std::shared_ptr<T> GetModule() {
        return std::static_pointer_cast<T>(
            Get().GetModule(typeid(T), []() -> std::shared_ptr<Module> { return std::make_shared<T>(); }));
    }

    /// Initialises every module, then delivers `GameModuleInitializedEventArgs` at once.
    static void Init();

    /// A module that is made during one of these walks takes part in it.
    static void Update();
    static void FixedUpdate();
    static void ImGui();

    /// Closes the modules in the order in which they were initialised, not the reverse, and forgets them.
    static void ShutDown();

private:
    using Factory = std::shared_ptr<Module> (*)();

    struct Entry {
        std::type_index type;
        std::shared_ptr<Module> module;
    };

    std::shared_ptr<Module> GetModule(std::type_index type, Factory make);
    std::shared_ptr<Module> CreateModule(std::type_index type, Factory make);
    std::vector<std::shared_ptr<Module>> ByPriority() const;

    std::vector<Entry> m_AllModules;
    std::vector<IUpdate*> m_AllUpdates;
    std::vector<IFixedUpdate*> m_AllFixedUpdates;
    std::vector<IImGui*> _allImGuis;
};

} // namespace Core
