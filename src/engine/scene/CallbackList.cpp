/*
 * Calls one method on the listed components and lets them come and go meanwhile. Each component
 * stores its own position, so Remove blanks a slot without searching or shifting the others, and
 * the next Run closes the gaps before it calls that group.
 */
#include "engine/scene/CallbackList.h"

#include "engine/core/Log.h"

namespace Engine {

void CallbackList::Add(Component& component) {
    if (component.GetClass().Overrides(m_Callback)) {
        Group& group = GroupOf(component);
        IndexOf(component) = static_cast<std::uint32_t>(group.members.size());
        group.members.push_back(&component);
    }
}

void CallbackList::Remove(Component& component) {
    if (component.GetClass().Overrides(m_Callback)) {
        Group& group = GroupOf(component);
        group.members[IndexOf(component)] = nullptr;
        ++group.gaps;
    }
}

void CallbackList::Run() {
    for (Group& group : m_Groups) {
        CloseGaps(group);
        // The count is fixed up front, so members appended to this group meanwhile are not
        // reached. Indexing, unlike iterators, survives a reallocation.
        for (std::size_t index = 0, count = group.members.size(); index < count; ++index) {
            if (Component* component = group.members[index]) {
                Guarded([&] { (component->*m_Method)(); }, [&] { return component->GetObject().Path(); });
            }
        }
    }
}

std::uint32_t& CallbackList::IndexOf(Component& component) const {
    return component.m_ListIndex[static_cast<std::size_t>(m_Callback)];
}

void CallbackList::CloseGaps(Group& group) const {
    if (std::exchange(group.gaps, 0) > 0) {
        std::erase(group.members, nullptr);
        // The members have moved down, and with outdated positions Remove would blank the wrong
        // slot.
        for (std::uint32_t index = 0; index < group.members.size(); ++index) {
            IndexOf(*group.members[index]) = index;
        }
    }
}

} // namespace Engine
