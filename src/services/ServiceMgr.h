#pragma once

#include "framework/core/MonoSingleton.h"

class App;

/// The base of an outside service's manager. The service itself starts with the component, not in `Init`.
template <class T>
class ServiceMgr : public Core::MonoSingleton<T> {
public:
    /// Becomes the manager that `App` hands out, and a child of `parent` if one is given.
    void Init(Engine::Object* parent) {
        Handle::Get().manager = static_cast<T*>(this);
        if (parent) {
            this->GetObject().SetParent(parent);
        }
    }

private:
    friend class App;

    struct Handle : Engine::Facility<Handle> {
        Engine::Ref<T> manager;
    };
};
