#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/base/Ref.h"

namespace kelp {

/// A callback without arguments. May be empty: call it through Invoke.
using Action = std::function<void()>;

/// Calls a callback unless it is empty.
template <class Signature, class... Args>
void Invoke(const std::function<Signature>& callback, Args&&... args) {
    // A copy, because the callback may well replace itself.
    if (const std::function<Signature> copy = callback) copy(std::forward<Args>(args)...);
}

namespace detail {
struct Handler;
class HandlerList;
} // namespace detail

/// Names one handler of an event. Dropping it does not end the subscription.
class Subscription {
public:
    /// The handler is not called again, not even by a raise in progress.
    void Cancel();
    bool IsActive() const;

    /// How many handlers of all events could still be called; for finding leaks.
    static int CountActive();

private:
    friend class detail::HandlerList;
    std::weak_ptr<detail::Handler> handler;
};

/// The part of an Event that does not depend on its argument types.
class detail::HandlerList {
public:
    HandlerList() = default;
    // Subscribers belong to the object they subscribed to: a copy starts without any.
    HandlerList(const HandlerList&) {}
    HandlerList& operator=(const HandlerList&) { return *this; }
    HandlerList(HandlerList&&) = default;
    HandlerList& operator=(HandlerList&&) = default;

    bool HasHandlers() const;
    /// Ends the subscriptions of one owner.
    void Unsubscribe(Owner owner);
    void Clear();

protected:
    Subscription Add(Owner owner, std::function<void(const void*)> call);
    void CallAll(const void* arguments) const;

private:
    using Handlers = std::vector<std::shared_ptr<Handler>>;
    std::shared_ptr<Handlers> handlers; // shared with raises in progress, and then copied before a change
};

/// Calls its handlers in the order they were added. One added during a raise is first called by the next.
/// A component usually subscribes with Component::WhileActive.
template <class... Args>
class Event : public detail::HandlerList {
public:
    /// The handler takes the event's arguments, or none. It stays until its owner is gone.
    template <class Callback>
    Subscription Subscribe(Owner owner, Callback callback) {
        return Add(owner, [callback = std::move(callback)]([[maybe_unused]] const void* arguments) mutable {
            if constexpr (std::is_invocable_v<Callback&, const Args&...>)
                std::apply(callback, *static_cast<const Arguments*>(arguments));
            else
                callback();
        });
    }

    void Raise(const Args&... args) const {
        const Arguments arguments(args...);
        CallAll(&arguments);
    }

private:
    using Arguments = std::tuple<const Args&...>;
};

} // namespace kelp
