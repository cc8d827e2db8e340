#pragma once

#include "engine/core/Log.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

#include <algorithm>
#include <vector>

namespace Engine {

/// The components of one object that take one kind of pointer event, as they were when it was looked up.
template <class Interface>
class Handlers {
public:
    Handlers() = default;

    /// Those of the nearest object, from `hit` upwards, that has an enabled one.
    explicit Handlers(const Object* hit) {
        for (; hit && m_Entries.empty(); hit = hit->Parent()) {
            for (Interface* handler : hit->GetComponents<Interface>()) {
                if (auto& component = dynamic_cast<Component&>(*handler); component.IsActiveAndEnabled()) {
                    m_Entries.push_back({component, handler, component.WhileActive()});
                    m_Object = component.GetObject();
                }
            }
        }
    }

    explicit operator bool() const { return !m_Entries.empty(); }

    /// Null when there are none, or their object is gone.
    Object* GetObject() const { return m_Object.Get(); }

    /// False once every one is disabled, or has been deactivated since: a pooled object may be back already.
    bool IsAttentive() const { return std::ranges::any_of(m_Entries, &Entry::IsAttentive); }

    bool All(bool (Interface::*test)() const) const {
        return std::ranges::all_of(m_Entries, [test](const Entry& entry) { return (entry.handler->*test)(); });
    }

    /// Calls those that are still attentive.
    template <class Method, class... Args>
    void Tell(Method method, Args&&... args) const {
        for (const Entry& entry : m_Entries) {
            if (entry.IsAttentive()) {
                entry.Call(method, args...);
            }
        }
    }

    /// Calls all that still exist, disabled or not.
    template <class Method, class... Args>
    void TellAll(Method method, Args&&... args) const {
        for (const Entry& entry : m_Entries) {
            if (entry.component) {
                entry.Call(method, args...);
            }
        }
    }

    /// Their last event, which is a cancelled one for those that are no longer attentive.
    void Dismiss(void (Interface::*method)(const PointerEvent&), const PointerEvent& event) {
        m_Object = nullptr;
        for (const Entry& entry : std::exchange(m_Entries, {})) {
            if (entry.component) {
                PointerEvent last = event;
                last.isCancelled = event.isCancelled || !entry.IsAttentive();
                entry.Call(method, last);
            }
        }
    }

private:
    struct Entry {
        bool IsAttentive() const { return activation.IsAlive() && component->IsActiveAndEnabled(); }

        template <class Method, class... Args>
        void Call(Method method, Args&... args) const {
            const Object& object = component->GetObject();
            Guarded([&] { (handler->*method)(args...); }, [&] { return object.Path(); });
        }

        Ref<Component> component;
        Interface* handler = nullptr;
        Lifetime activation;
    };

    std::vector<Entry> m_Entries;
    Ref<Object> m_Object;
};

} // namespace Engine
