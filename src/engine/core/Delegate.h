#pragma once

#include "engine/core/Ref.h"

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {

/// Marks a capturing lambda that is certain to outlive its use as a `Delegate`: `Unowned([&] { ++calls; })`.
template <class Function>
struct Unowned {
    explicit Unowned(Function callable) : function(std::move(callable)) {}
    Function function;
};

template <class Signature>
class Delegate;

/// A callback that is skipped once its target is gone.
///
///     {this, &Tower::OnHit}          target and operation: equal to any other with the same two, and allocation-free
///     {this, [this, id] { ... }}     a lambda that lives as long as its owner; equal only to its own copies
///     {WhileActive(), [this] { }}    the same with any other lifetime
///     [] { ... } or &Function        captures nothing, so needs no owner
template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class Target, class Class, class Method>
        requires std::is_function_v<Method> && std::is_invocable_r_v<Result, Method Class::*, Target*, Args...>
    Delegate(Target* target, Method Class::* operation)
        : m_Call(&CallMethod<Class, Method>),
          m_Lifetime(Detail::LifetimeOf(*target)),
          m_Target(const_cast<Class*>(static_cast<const Class*>(target))) {
        Store(operation);
    }

    template <class Function>
        requires std::is_invocable_r_v<Result, Function&, Args...> && (!std::is_member_pointer_v<Function>)
    Delegate(Lifetime lifetime, Function function)
        : m_Call(&CallClosure<Function>),
          m_Lifetime(lifetime),
          m_Closure(std::make_shared<Function>(std::move(function))) {}

    template <class Owner, class Function>
        requires std::is_invocable_r_v<Result, Function&, Args...> && (!std::is_member_pointer_v<Function>)
    Delegate(const Owner* owner, Function function) : Delegate(Detail::LifetimeOf(*owner), std::move(function)) {}

    template <class Function>
        requires std::is_invocable_r_v<Result, Function&, Args...>
    Delegate(Unowned<Function> unowned) : Delegate(Lifetime::Process(), std::move(unowned.function)) {}

    template <std::convertible_to<Result (*)(Args...)> Function>
        requires(!std::is_null_pointer_v<Function>)
    Delegate(Function function) : m_Call(&CallFunction), m_Lifetime(Lifetime::Process()) {
        Store<Result (*)(Args...)>(function);
    }

    /// True while a call would reach its target.
    explicit operator bool() const { return m_Lifetime.IsAlive(); }

    /// True when it was never given a callback, as opposed to having lost its target.
    bool IsEmpty() const { return m_Call == nullptr; }

    /// Does nothing, and answers a default value, when empty or when the target is gone.
    /// The callback may overwrite or destroy this delegate.
    Result operator()(Args... args) const {
        if (!m_Lifetime.IsAlive()) {
            return Result();
        }
        return m_Call(*this, std::forward<Args>(args)...);
    }

    friend bool operator==(const Delegate& left, const Delegate& right) {
        return left.m_Lifetime == right.m_Lifetime && left.m_Target == right.m_Target &&
               left.m_Operation == right.m_Operation && left.m_Closure == right.m_Closure;
    }

private:
    template <class Pointer>
    void Store(Pointer pointer) {
        static_assert(sizeof(pointer) <= sizeof(m_Operation));
        std::memcpy(m_Operation.data(), static_cast<const void*>(&pointer), sizeof(pointer));
    }

    template <class Pointer>
    Pointer Stored() const {
        Pointer pointer;
        std::memcpy(static_cast<void*>(&pointer), m_Operation.data(), sizeof(pointer));
        return pointer;
    }

    template <class Class, class Method>
    static Result CallMethod(const Delegate& self, Args... args) {
        const auto operation = self.Stored<Method Class::*>();
        return static_cast<Result>((static_cast<Class*>(self.m_Target)->*operation)(std::forward<Args>(args)...));
    }

    template <class Function>
    static Result CallClosure(const Delegate& self, Args... args) {
        const std::shared_ptr<void> closure = self.m_Closure;
        return static_cast<Result>((*static_cast<Function*>(closure.get()))(std::forward<Args>(args)...));
    }

    static Result CallFunction(const Delegate& self, Args... args) {
        return self.Stored<Result (*)(Args...)>()(std::forward<Args>(args)...);
    }

    Result (*m_Call)(const Delegate&, Args...) = nullptr;
    Lifetime m_Lifetime;
    void* m_Target = nullptr;
    std::array<std::byte, 2 * sizeof(void*)> m_Operation{};
    std::shared_ptr<void> m_Closure;
};

using Action = Delegate<void()>;

} // namespace Engine
