#pragma once

#include "engine/core/Delegate.h"

#include <memory>
#include <vector>

namespace Engine {

/// The listeners whose target is still there, over every signal of the process.
int LiveListenerCount();

namespace Detail {

/// The list of a signal, which knows every other so that they can be counted. Main thread only.
class ListenerList {
public:
    ListenerList() { Link(); }
    ListenerList(const ListenerList&) { Link(); }
    ListenerList& operator=(const ListenerList&) = delete;
    virtual ~ListenerList();

    virtual int LiveCount() const = 0;

private:
    friend int Engine::LiveListenerCount();

    void Link();

    static ListenerList* s_First;
    ListenerList* m_Previous = nullptr;
    ListenerList* m_Next = nullptr;
};

} // namespace Detail

/// An ordered list of listeners. A delivery walks a snapshot, so a listener may add and remove listeners, itself
/// included, with effect from the next delivery on. An exception leaves the delivery.
template <class... Args>
class Signal {
public:
    using Listener = Delegate<void(Args...)>;

    /// A listener that is added twice is called twice.
    void Add(Listener listener) {
        std::vector<Listener>& list = Writable();
        // Sweeping only when the list would grow keeps adding cheap and the list bounded.
        if (list.size() == list.capacity()) {
            std::erase_if(list, [](const Listener& entry) { return !entry; });
        }
        list.push_back(std::move(listener));
    }

    /// Removes the last equal entry, if there is one.
    void Remove(const Listener& listener) {
        for (std::size_t index = m_List ? m_List->entries.size() : 0; index-- > 0;) {
            if (m_List->entries[index] == listener) {
                std::vector<Listener>& list = Writable();
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
                return;
            }
        }
    }

    void Clear() { m_List.reset(); }

    /// The number of listeners whose target is still there.
    int Count() const { return m_List ? m_List->LiveCount() : 0; }

    void operator()(Args... args) const {
        if (const std::shared_ptr<const List> snapshot = m_List) {
            for (const Listener& listener : snapshot->entries) {
                listener(args...);
            }
        }
    }

private:
    struct List final : Detail::ListenerList {
        int LiveCount() const override {
            int count = 0;
            for (const Listener& listener : entries) {
                count += listener ? 1 : 0;
            }
            return count;
        }

        std::vector<Listener> entries;
    };

    /// The list is copied only when a delivery is walking it.
    std::vector<Listener>& Writable() {
        if (!m_List) {
            m_List = std::make_shared<List>();
        } else if (m_List.use_count() > 1) {
            m_List = std::make_shared<List>(*m_List);
        }
        return m_List->entries;
    }

    std::shared_ptr<List> m_List;
};

} // namespace Engine
