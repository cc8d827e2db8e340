#pragma once

#include "engine/core/Ref.h"

#include <concepts>
#include <memory>

namespace Core {

namespace Detail {
int NextEventId();
} // namespace Detail

/// The base of an event class, which is the event's identity. The class is a plain aggregate:
///
///     struct CompleteWaveEventArgs : Core::BaseEventArgs<CompleteWaveEventArgs> {
///         int ChapterId = 0;
///         int WaveId = 0;
///     };
template <class Self>
struct BaseEventArgs {
    /// One number for each class, stable for the process. Ask this base for it: a field may be named `Id` too.
    static int Id() {
        static const int id = Detail::NextEventId();
        return id;
    }

    /// A new object, from the values of its fields in their order.
    template <class... Fields>
    static std::shared_ptr<Self> Create(Fields&&... fields) {
        return std::make_shared<Self>(Self{{}, std::forward<Fields>(fields)...});
    }
};

template <class T>
concept IEventArgs = std::derived_from<T, BaseEventArgs<T>>;

/// Who has fired an event; none when nobody was named or the firer is gone.
using Sender = Engine::Ref<Engine::Tracked>;

/// What a handler takes when it needs the sender as well as the arguments.
template <class Args>
struct Sent {
    operator const Args&() const { return args; }

    Sender sender;
    const Args& args;
};

} // namespace Core
