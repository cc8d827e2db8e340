#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/DataAsset.h"

namespace Engine {

/// A shared variable of any kind, as far as its listeners go.
class VariableBase : public DataAsset {
public:
    void AddListener(Action listener) { m_Listeners.Add(std::move(listener)); }
    void RemoveListener(const Action& listener) { m_Listeners.Remove(listener); }

    /// Calls the listeners in the order in which they were added.
    void Notify() const { m_Listeners(); }

private:
    Signal<> m_Listeners;
};

/// One value that components share by naming the same entry of variables.json. It survives a scene change.
/// Content knows "BoolVariable", "IntVariable", "FloatVariable", "TextVariable", "VectorVariable" and
/// "IntListVariable"; the game derives and registers other kinds.
template <class T>
class Variable : public VariableBase {
public:
    static void Describe(Schema<Variable>& schema) { schema.Field("value", &Variable::m_Value); }

    const T& Value() const { return m_Value; }

    /// Tells every listener, also when the value is the old one.
    void SetValue(T value) {
        m_Value = std::move(value);
        Notify();
    }

    /// For changing a list in place, which tells nobody.
    T& Edit() { return m_Value; }

private:
    T m_Value{};
};

/// A field that names a shared variable or holds a constant of its own: `"Wood"` or `{"constant": 3}`.
template <class T>
class VariableReference {
public:
    VariableReference() = default;
    explicit VariableReference(T constant) : m_Constant(std::move(constant)) {}
    explicit VariableReference(Variable<T>& variable) : m_Variable(&variable) {}

    const T& Value() const { return m_Variable ? m_Variable->Value() : m_Constant; }

    void SetValue(T value) {
        if (m_Variable) {
            m_Variable->SetValue(std::move(value));
        } else {
            m_Constant = std::move(value);
        }
    }

    /// Null while it holds a constant.
    Variable<T>* Shared() const { return m_Variable; }

    void Read(const Json& json, const FieldContext& context) {
        if (json.IsObject()) {
            json.AllowKeys({"constant"});
            m_Variable = nullptr;
            FieldCodec<T>::Read(json["constant"], m_Constant, context);
        } else {
            FieldCodec<Variable<T>*>::Read(json, m_Variable, context);
        }
    }

    void Relink(const CloneMap& copies) { FieldCodec<T>::Relink(m_Constant, copies); }

private:
    Variable<T>* m_Variable = nullptr;
    T m_Constant{};
};

} // namespace Engine
