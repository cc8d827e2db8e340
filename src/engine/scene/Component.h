#pragma once

#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

#include <array>
#include <cstdint>

namespace Engine {

/// Behaviour on an `Object`. Override the callbacks that you need; an exception from one is logged with the object's
/// path and the frame goes on. The constructor and destructor also run for templates, so they leave the world alone.
class Component : public Reflected {
public:
    static void Describe(Schema<Component>& schema);

    Object& GetObject() const { return *m_Object; }

    template <class T>
    T* GetComponent() const {
        return m_Object->GetComponent<T>();
    }

    template <class T>
    T& RequireComponent() const {
        return m_Object->RequireComponent<T>();
    }

    /// The component's own flag.
    bool IsEnabled() const { return m_IsEnabled; }

    /// Runs the enable or disable callback inside the call if the object is active.
    void SetEnabled(bool enabled);

    /// True from the enable callback to the disable callback.
    bool IsActiveAndEnabled() const { return m_IsLive; }

    /// Ends when the object is deactivated or this component destroyed. Disabling the component does not end it.
    Lifetime WhileActive() const;

    /// Runs the routine at once up to its first wait, and on while the object is active; not at all if it is not.
    RoutineHandle StartRoutine(Routine routine) const { return StartRoutine(WhileActive(), std::move(routine)); }

    /// The same with another lifetime, as a rule `UntilDestroyed()`.
    RoutineHandle StartRoutine(Lifetime lifetime, Routine routine) const;

    /// What follows the `#` in its template key, which tells two components of one class apart.
    const std::string& TemplateLabel() const { return m_Label; }

    /// Lets `ClassOf` find out which callbacks a class overrides.
    struct CallbackFinder;

protected:
    /// Once, at the first activation, with every field set. All of a clone's creates come before its enables.
    virtual void OnCreate() {}
    virtual void OnEnable() {}

    /// Once, before the first `OnFrame`, and only while enabled.
    virtual void OnStart() {}

    /// Every frame, also at time scale 0.
    virtual void OnFrame() {}

    /// Every frame, after all `OnFrame`s, routines and tweens.
    virtual void OnLateFrame() {}

    /// Every `Time::PhysicsStep` of game time.
    virtual void OnPhysicsStep() {}

    /// Every frame, for the immediate-mode GUI.
    virtual void OnGui() {}

    virtual void OnDisable() {}

    /// Only after a create. Whatever is destroyed along with it is still there.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    /// The component has entered a scene, or its object or one above it has a new parent. It comes before create, also
    /// on an inactive object, and must not change the hierarchy.
    virtual void OnPlaced() {}

    /// The world transform has changed, for the first time since it was last read. Note it, and do no more.
    virtual void OnMoved() {}

    /// Runs once on the finished template. Throw an `Error` if the fields make no sense together.
    virtual void OnValidate() const {}

private:
    friend class CallbackList;
    friend class Object;
    friend class TemplateReader;
    friend class World;

    std::unique_ptr<Component> Clone() const;

    Object* m_Object = nullptr;
    bool m_IsEnabled = true;
    bool m_IsCreated = false;
    bool m_IsLive = false;
    bool m_IsStarted = false;
    /// Awaits its own destruction, and is no longer found.
    bool m_IsRemoved = false;
    /// Is being destroyed, and can never be enabled again.
    bool m_IsRetired = false;
    /// Its place in each of the world's callback lists.
    std::array<std::uint32_t, 4> m_ListIndex{};
    std::uint64_t m_CreationNumber = 0;
    Scope m_Activation;
    std::string m_Label;
};

/// Removes the component from its object at the end of the frame; searches miss it from now on.
void Destroy(Component& component);

// A callback that a class overrides is either private to it or has another type than the base's. The arguments after
// the callback's name are the method's parameter types.
#define ENGINE_OVERRIDDEN(method, callback, ...)                                                                       \
    (requires {                                                                                                        \
        requires std::is_same_v<decltype(&T::method), BaseMethod<__VA_ARGS__>>;                                        \
    } ? 0 : 1 << static_cast<int>(Callback::callback))

struct Component::CallbackFinder {
    template <class T>
    static constexpr int OverriddenBy() {
        return ENGINE_OVERRIDDEN(OnPhysicsStep, PhysicsStep) | ENGINE_OVERRIDDEN(OnFrame, Frame) |
               ENGINE_OVERRIDDEN(OnLateFrame, LateFrame) | ENGINE_OVERRIDDEN(OnGui, Gui) |
               ENGINE_OVERRIDDEN(OnApplicationPause, Application, bool) |
               ENGINE_OVERRIDDEN(OnApplicationFocus, Application, bool) |
               ENGINE_OVERRIDDEN(OnApplicationQuit, Application) | ENGINE_OVERRIDDEN(OnMoved, Moved);
    }

private:
    template <class... Parameters>
    using BaseMethod = void (Component::*)(Parameters...);
};

#undef ENGINE_OVERRIDDEN

} // namespace Engine
