#pragma once

#include "engine/core/TypeName.h"
#include "engine/scene/schema/ClassInfo.h"
#include "engine/scene/schema/FieldCodec.h"

#include <type_traits>
#include <utility>

namespace Engine {

/// How a component, data asset or record declares, once, what templates may set and call:
///
///     void BuyHud::Describe(Engine::Schema<BuyHud>& schema) {
///         schema.Extends<View>();
///         schema.Required("tmpCost", &BuyHud::m_TmpCost);
///         schema.Field("wood", &BuyHud::m_Wood);
///         schema.Operation("OnClickBuy", &BuyHud::OnClickBuy);
///     }
///
/// A class without a `Describe` of its own has its base's. Declared fields, and nothing else, are copied by a clone.
/// Names must be literals. `FieldCodec` lists the types that a field can have.
template <class T>
class Schema {
public:
    explicit Schema(Description& description) : m_Description(description) {}

    /// Takes over the fields and operations of a base class.
    template <class Base>
    void Extends() {
        static_assert(std::is_base_of_v<Base, T>);
        const Description& base = DescriptionOf<Base>();
        for (const FieldInfo& field : base.fields) {
            const auto locate = [&field](void* owner) {
                return field.locate(static_cast<Base*>(static_cast<T*>(owner)));
            };
            m_Description.fields.push_back({field.name, field.type, locate, field.isRequired});
        }
        m_Description.operations.insert(m_Description.operations.end(), base.operations.begin(), base.operations.end());
        m_Description.lineage.insert(m_Description.lineage.end(), base.lineage.begin(), base.lineage.end());
        m_Description.isHost = m_Description.isHost || base.isHost;
    }

    template <class Value, class Class>
    void Field(std::string_view name, Value Class::* member) {
        const auto locate = [member](void* owner) -> void* {
            return static_cast<void*>(&(static_cast<T*>(owner)->*member));
        };
        m_Description.fields.push_back({name, &FieldTypeOf<Value>, locate});
    }

    /// A reference, asset, text or list that a template must not leave empty.
    template <class Value, class Class>
    void Required(std::string_view name, Value Class::* member) {
        Field(name, member);
        m_Description.fields.back().isRequired = true;
    }

    /// It can be bound where it takes nothing, takes exactly what the event gives, or takes one constant.
    template <class Result, class Class, class... Params>
    void Operation(std::string_view name, Result (Class::*method)(Params...)) {
        AddOperation<Params...>(name, method);
    }

    template <class Result, class Class, class... Params>
    void Operation(std::string_view name, Result (Class::*method)(Params...) const) {
        AddOperation<Params...>(name, method);
    }

    /// Makes this the scene's host, which gets every callback before all other components.
    void Host() { m_Description.isHost = true; }

private:
    /// `T` is a component, or a part that components mix in.
    static T& TargetOf(Tracked& target) {
        if constexpr (std::is_base_of_v<Tracked, T>) {
            return static_cast<T&>(target);
        } else {
            return dynamic_cast<T&>(target);
        }
    }

    /// What a call keeps for a parameter. A view needs a string behind it.
    template <class Param>
    using Argument =
        std::conditional_t<std::is_same_v<Param, std::string_view>, std::string, std::remove_cvref_t<Param>>;

    template <class... Params, class Method>
    void AddOperation(std::string_view name, Method method) {
        OperationInfo operation{name, {typeid(Argument<Params>)...}};
        operation.invoke = [method](Tracked& target, [[maybe_unused]] void* const* arguments) {
            [&]<std::size_t... Index>(std::index_sequence<Index...>) {
                (TargetOf(target).*method)(*static_cast<Argument<Params>*>(arguments[Index])...);
            }(std::index_sequence_for<Params...>());
        };
        if constexpr (sizeof...(Params) == 1 && (IsConstant<Argument<Params>> && ...)) {
            operation.readConstant = &ReadConstant<Argument<Params>...>;
        }
        m_Description.operations.push_back(std::move(operation));
    }

    template <class Value>
    static constexpr bool IsConstant =
        std::is_arithmetic_v<Value> || std::is_same_v<Value, std::string> || std::is_enum_v<Value>;

    template <class Value>
    static std::shared_ptr<void> ReadConstant(const Json& json, const FieldContext& context) {
        auto constant = std::make_shared<Value>();
        FieldCodec<Value>::Read(json, *constant, context);
        return constant;
    }

    Description& m_Description;
};

namespace Detail {
template <class Class>
Class* DescribedClass(void (*describe)(Schema<Class>&));

} // namespace Detail

template <class T>
const Description& DescriptionOf() {
    static const Description description = [] {
        Description made;
        made.lineage.push_back(TypeName<T>());
        Schema<T> schema(made);
        if constexpr (requires { T::Describe(schema); }) {
            T::Describe(schema);
        } else if constexpr (requires { Detail::DescribedClass(&T::Describe); }) {
            schema.template Extends<std::remove_pointer_t<decltype(Detail::DescribedClass(&T::Describe))>>();
        }
        return made;
    }();
    return description;
}

template <class T>
const ClassInfo& ClassOf() {
    static const ClassInfo info = [] {
        ClassInfo made{DescriptionOf<T>(), TypeName<T>(), []() -> Reflected* { return new T(); }};
        if constexpr (requires { typename T::CallbackFinder; }) {
            made.callbacks = T::CallbackFinder::template OverriddenBy<T>();
        }
        return made;
    }();
    return info;
}

} // namespace Engine
