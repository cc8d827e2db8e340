/*
 * Chains the listener lists of all signals together, so that one walk can count the live
 * listeners; a list joins when constructed and leaves when destroyed.
 */
#include "engine/core/Signal.h"

namespace Engine {

// Constant initialisation lets a list link itself even during static initialisation.
constinit Detail::ListenerList* Detail::ListenerList::s_First = nullptr;

void Detail::ListenerList::Link() {
    m_Next = s_First;
    if (m_Next) {
        m_Next->m_Previous = this;
    }
    s_First = this;
}

Detail::ListenerList::~ListenerList() {
    (m_Previous ? m_Previous->m_Next : s_First) = m_Next;
    if (m_Next) {
        m_Next->m_Previous = m_Previous;
    }
}

int LiveListenerCount() {
    int count = 0;
    for (const Detail::ListenerList* list = Detail::ListenerList::s_First; list; list = list->m_Next) {
        count += list->LiveCount();
    }
    return count;
}

} // namespace Engine
