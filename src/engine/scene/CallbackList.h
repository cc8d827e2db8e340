#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Engine {

/// The components that get one per-frame callback: the host, then the others in the order in which they joined.
class CallbackList {
public:
    CallbackList(Callback callback, void (Component::*method)()) : m_Callback(callback), m_Method(method) {}

    /// Both ignore a component that does not override the callback, and may be called during `Run`.
    void Add(Component& component);
    void Remove(Component& component);

    /// A component that joins on the way waits for the next run.
    void Run();

private:
    struct Group {
        /// Null where a component has left.
        std::vector<Component*> members;
        std::size_t gaps = 0;
    };

    Group& GroupOf(const Component& component) { return m_Groups[component.GetClass().isHost ? 0 : 1]; }
    std::uint32_t& IndexOf(Component& component) const;
    void CloseGaps(Group& group) const;

    Callback m_Callback;
    void (Component::*m_Method)();
    std::array<Group, 2> m_Groups;
};

} // namespace Engine
