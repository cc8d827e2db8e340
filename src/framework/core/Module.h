#pragma once

#include "engine/core/Lifetime.h"

namespace Core {

/// A service that lasts for one scene. `ModuleMgr` makes it with its default constructor.
class Module : public Engine::Tracked {
public:
    Module() = default;
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    /// Lower ones are initialised and closed first; equal ones in the order of their creation.
    virtual int Priority() const { return 100; }

    virtual void OnInit() {}

    /// A closed module can still be called, until the next scene's host replaces it.
    virtual void OnClose() = 0;
};

class IUpdate {
public:
    virtual ~IUpdate() = default;
    virtual void OnUpdate() = 0;
};

class IFixedUpdate {
public:
    virtual ~IFixedUpdate() = default;
    virtual void OnFixedUpdate() = 0;
};

class IImGui {
public:
    virtual ~IImGui() = default;
    virtual void OnImGui() = 0;
};

} // namespace Core
