#pragma once

#include "engine/core/Lifetime.h"

#include <concepts>
#include <cstddef>
#include <type_traits>

namespace Engine {

namespace Detail {
[[noreturn]] void FailOnNone();

/// `T` derives from `Tracked`, or is an interface whose implementation does.
template <class T>
Lifetime LifetimeOf(const T& target) {
    if constexpr (std::is_base_of_v<Tracked, T>) {
        return static_cast<const Tracked&>(target).UntilDestroyed();
    } else {
        return dynamic_cast<const Tracked&>(target).UntilDestroyed();
    }
}
} // namespace Detail

/// A handle that reads as none once its target is destroyed. A pooled object is inactive, not none.
/// `T` may be an interface, and needs to be complete only where a `Ref` is made or dereferenced.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : m_Target(target), m_Lifetime(target ? Detail::LifetimeOf(*target) : Lifetime()) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : m_Target(other.Get()), m_Lifetime(other.UntilDestroyed()) {}

    /// The target, or null. Use the pointer within the call and keep the `Ref`.
    T* Get() const { return m_Lifetime.IsAlive() ? m_Target : nullptr; }

    explicit operator bool() const { return m_Lifetime.IsAlive(); }

    /// Throws `Error` on none.
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!m_Lifetime.IsAlive()) {
            Detail::FailOnNone();
        }
        return m_Target;
    }

    Lifetime UntilDestroyed() const { return m_Lifetime; }

    /// All nones are equal, whether they never had a target or lost it.
    friend bool operator==(const Ref& left, const Ref& right) { return left.Get() == right.Get(); }

private:
    T* m_Target = nullptr;
    Lifetime m_Lifetime;
};

} // namespace Engine
