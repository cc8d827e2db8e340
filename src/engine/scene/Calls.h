#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/schema/ClassInfo.h"

#include <span>
#include <string>

namespace Engine {

/// One call that a template has bound: a target, an operation and perhaps a constant.
struct BoundCall {
    /// "Class.Operation", by the target's concrete class. The target must be there.
    std::string Name() const;

    Ref<Tracked> target;
    const OperationInfo* operation = nullptr;
    std::shared_ptr<void> constant;
    /// The constant as JSON text; empty when there is none.
    std::string constantText;
};

/// The part of `Calls` that does not depend on the event's arguments.
class BoundCalls {
public:
    const std::vector<BoundCall>& Bound() const { return m_Calls; }

protected:
    void Read(const Json& json, const FieldContext& context, std::span<const std::type_index> arguments);
    void Relink(const CloneMap& copies);
    void Invoke(void* const* arguments) const;

private:
    std::vector<BoundCall> m_Calls;
};

/// An event that templates bind calls to and code adds listeners to. The bound calls run first.
///
///     "onClick": ["BuyHud.OnClickBuy", {"target": "Hint", "call": "Object.SetActive", "argument": false}]
///
/// Without a target, a call goes to the nearest component of its class on the object or above it.
template <class... Args>
class Calls : public BoundCalls {
public:
    using Listener = Delegate<void(Args...)>;

    void Add(Listener listener) { m_Listeners.Add(std::move(listener)); }
    void Remove(const Listener& listener) { m_Listeners.Remove(listener); }

    /// True when a call is bound or a listener added.
    explicit operator bool() const { return !Bound().empty() || m_Listeners.Count() > 0; }

    void operator()(Args... args) const {
        void* const arguments[] = {const_cast<std::remove_cvref_t<Args>*>(&args)..., nullptr};
        Invoke(arguments);
        m_Listeners(args...);
    }

    void Read(const Json& json, const FieldContext& context) {
        BoundCalls::Read(json, context, std::vector<std::type_index>{typeid(Args)...});
    }

    void Relink(const CloneMap& copies) {
        BoundCalls::Relink(copies);
        m_Listeners.Clear();
    }

private:
    Signal<Args...> m_Listeners;
};

} // namespace Engine
