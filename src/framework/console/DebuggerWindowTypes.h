#pragma once

#include "engine/core/Facility.h"
#include "framework/console/DebuggerWindow.h"

#include <memory>
#include <vector>

namespace Core {

/// The classes of the console's windows, at first only the `LogWindow`. Add one before the console is switched on:
///
///     class CheatWindow : public DebuggerWindowBase {
///     public:
///         static constexpr DebuggerWindowAttribute Attribute{"<b>Cheats</b>"};
///         void OnDraw() override;
///     };
///
///     DebuggerWindowTypes::Get().Add<CheatWindow>();
class DebuggerWindowTypes : public Engine::Facility<DebuggerWindowTypes> {
public:
    struct Type {
        DebuggerWindowAttribute attribute;
        std::unique_ptr<IDebuggerWindow> (*create)();
    };

    DebuggerWindowTypes();

    template <std::derived_from<IDebuggerWindow> Window>
    void Add() {
        Place({Window::Attribute, []() -> std::unique_ptr<IDebuggerWindow> { return std::make_unique<Window>(); }});
    }

    /// In the toolbar's order.
    const std::vector<Type>& All() const { return m_Types; }

private:
    void Place(const Type& type);

    std::vector<Type> m_Types;
};

} // namespace Core
