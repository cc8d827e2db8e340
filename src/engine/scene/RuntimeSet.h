#pragma once

#include "engine/scene/DataAsset.h"

#include <algorithm>
#include <vector>

namespace Engine {

/// A shared, ordered list without duplicates, as a rule of `Ref`s. It survives a scene change, so its members leave
/// it themselves. The game derives and registers one class for each kind of member.
template <class T>
class RuntimeSet : public DataAsset {
public:
    int Count() const { return static_cast<int>(m_Items.size()); }
    bool Contains(const T& item) const { return std::ranges::find(m_Items, item) != m_Items.end(); }

    const T& operator[](int index) const {
        if (index < 0 || index >= Count()) {
            Fail("{} has no item {}", AssetPath(), index);
        }
        return m_Items[static_cast<std::size_t>(index)];
    }

    /// Adding or removing invalidates a walk; where that can happen, walk a copy of this.
    const std::vector<T>& Items() const { return m_Items; }
    auto begin() const { return m_Items.begin(); }
    auto end() const { return m_Items.end(); }

    virtual void Add(const T& item) {
        if (!Contains(item)) {
            m_Items.push_back(item);
        }
    }

    virtual void Remove(const T& item) { std::erase(m_Items, item); }

    void Clear() { m_Items.clear(); }

private:
    std::vector<T> m_Items;
};

} // namespace Engine
