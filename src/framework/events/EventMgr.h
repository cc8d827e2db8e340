#pragma once

#include "engine/core/Signal.h"
#include "framework/core/Module.h"
#include "framework/events/BaseEventArgs.h"

#include <deque>
#include <memory>
#include <unordered_map>

namespace Core {

/// The event bus of one scene.
///
///     GameCore::Event().Subscribe(this, &Tower::OnActorDie);      // void OnActorDie(const ActorDieEventArgs&)
///     GameCore::Event().Fire(this, CompleteWaveEventArgs::Create(chapter, wave));
///
/// Handlers run in the order of their subscription, on a snapshot taken as each delivery begins. A handler whose
/// target is gone is skipped. A handler's exception ends the delivery and reaches whoever began it. Main thread only.
class EventMgr final : public Module, public IUpdate {
public:
    /// It takes `const Args&`, or `const Sent<Args>&` to learn the sender.
    template <class Args>
    using Handler = Engine::Delegate<void(const Sent<Args>&)>;

    /// The number of event classes that have handlers.
    int EventHandlerCount() const;

    /// The number of events that await the next drain.
    int EventCount() const { return static_cast<int>(m_Events.size()); }

    /// Whether the class has any handler, be it this one or not.
    template <IEventArgs Args>
    bool Check(const Handler<Args>& handler) const {
        RequireHandler(!handler.IsEmpty());
        const Handlers<Args>* handlers = Find<Args>();
        return handlers && handlers->Count() > 0;
    }

    /// A handler that is subscribed twice is called twice.
    template <IEventArgs Args>
    void Subscribe(Handler<Args> handler) {
        RequireHandler(!handler.IsEmpty());
        std::unique_ptr<HandlerList>& list = m_EventHandlers[BaseEventArgs<Args>::Id()];
        if (!list) {
            list = std::make_unique<Handlers<Args>>();
        }
        static_cast<Handlers<Args>&>(*list).signal.Add(std::move(handler));
    }

    /// Removes the handler's latest subscription, if it has one.
    template <IEventArgs Args>
    void Unsubscribe(const Handler<Args>& handler) {
        RequireHandler(!handler.IsEmpty());
        if (Handlers<Args>* handlers = Find<Args>()) {
            handlers->signal.Remove(handler);
        }
    }

    /// The same two, with the event class taken from the operation's parameter.
    template <class Target, class Class, class Parameter>
    void Subscribe(Target* target, void (Class::*operation)(const Parameter&)) {
        Subscribe<ArgsOf<Parameter>>({target, operation});
    }

    template <class Target, class Class, class Parameter>
    void Unsubscribe(Target* target, void (Class::*operation)(const Parameter&)) {
        Unsubscribe<ArgsOf<Parameter>>({target, operation});
    }

    /// Queues the object itself, not a copy, for the next drain: the start of the next frame, or the running drain.
    template <IEventArgs Args>
    void Fire(Sender sender, std::shared_ptr<Args> args) {
        RequireEvent(args != nullptr);
        m_Events.push_back({sender, std::move(args), [](const EventMgr& bus, const Event& event) {
                                bus.Deliver(event.m_Sender, *static_cast<const Args*>(event.m_EventArgs.get()));
                            }});
    }

    /// Delivers before it returns.
    template <IEventArgs Args>
    void FireNow(Sender sender, const std::shared_ptr<Args>& args) const {
        RequireEvent(args != nullptr);
        Deliver(sender, *args);
    }

    /// Delivers the class's default values.
    template <IEventArgs Args>
    void FireNow(Sender sender) const {
        Deliver(sender, Args{});
    }

    /// The drain. If a handler fails, the events behind that one wait for the next frame.
    void OnUpdate() override;

    /// Drops the queued events.
    void OnClose() override { m_Events.clear(); }

private:
    struct Event {
        Sender m_Sender;
        std::shared_ptr<const void> m_EventArgs;
        void (*deliver)(const EventMgr& bus, const Event& event);
    };

    struct HandlerList {
        virtual ~HandlerList() = default;
        virtual int Count() const = 0;
    };

    template <class Args>
    struct Handlers final : HandlerList {
        int Count() const override { return signal.Count(); }

        Engine::Signal<const Sent<Args>&> signal;
    };

    template <class Args>
    static Args Unwrap(const Sent<Args>*);
    template <IEventArgs Args>
    static Args Unwrap(const Args*);
    template <class Parameter>
    using ArgsOf = decltype(Unwrap(static_cast<const Parameter*>(nullptr)));

    template <class Args>
    Handlers<Args>* Find() const {
        const auto found = m_EventHandlers.find(BaseEventArgs<Args>::Id());
        return found == m_EventHandlers.end() ? nullptr : static_cast<Handlers<Args>*>(found->second.get());
    }

    template <class Args>
    void Deliver(Sender sender, const Args& args) const {
        if (const Handlers<Args>* handlers = Find<Args>()) {
            handlers->signal({sender, args});
        }
    }

    static void RequireHandler(bool isPresent);
    static void RequireEvent(bool isPresent);

    std::unordered_map<int, std::unique_ptr<HandlerList>> m_EventHandlers;
    std::deque<Event> m_Events;
};

} // namespace Core
