#pragma once

#include "engine/core/Delegate.h"

#include <any>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Core {

/// How a view reports the player's choice to whoever opened it.
using ViewCallback = Engine::Delegate<void(const std::string&)>;

/// What a view is shown with: copies of any values, read back by their exact type. Every text is a `std::string`.
///
///     GameCore::UI().Show<UIReward_Receive>(nullptr, {loots, true});
///     const bool hasBackdrop = parameters.Has(1) && parameters.Get<bool>(1);
class ViewParameters {
public:
    class Value {
    public:
        template <class T>
            requires(!std::same_as<T, ViewParameters> && !std::same_as<T, Value>)
        Value(T value) {
            if constexpr (std::is_convertible_v<T, std::string_view>) {
                m_Held = std::string(std::move(value));
            } else {
                m_Held = std::move(value);
            }
        }

        const std::any& Held() const { return m_Held; }

    private:
        std::any m_Held;
    };

    ViewParameters() = default;
    ViewParameters(std::initializer_list<Value> values) : m_Values(values) {}

    int Count() const { return static_cast<int>(m_Values.size()); }
    bool Has(int index) const { return index >= 0 && index < Count(); }

    /// Null when there is no such parameter or it has another type.
    template <class T>
    const T* Find(int index) const {
        return Has(index) ? std::any_cast<T>(&HeldAt(index)) : nullptr;
    }

    /// The same, with an `Error` that names the view in place of null.
    template <class T>
    const T& Get(int index) const {
        const T* value = Find<T>(index);
        if (!value) {
            FailToGet(index, typeid(T));
        }
        return *value;
    }

    const std::string& Text(int index) const { return Get<std::string>(index); }

private:
    friend class UIMgr;

    const std::any& HeldAt(int index) const { return m_Values[static_cast<std::size_t>(index)].Held(); }
    [[noreturn]] void FailToGet(int index, const std::type_info& wanted) const;

    std::vector<Value> m_Values;
    std::string m_ViewName = "a view";
};

} // namespace Core
