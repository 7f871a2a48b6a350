/*
 * Keeps the handlers of an event and calls them in order, even when a handler adds, cancels or
 * clears during the call. Ending a subscription only sets a flag, which IsActive tests before each
 * call; a later Add sweeps the dead ones out. CallAll holds on to the list it started with, and
 * Add copies a list so held before changing it.
 */
#include "engine/base/Event.h"

#include <algorithm>
#include <list>

namespace kelp {
namespace {

std::list<const detail::Handler*>& AllHandlers() {
    // Never freed, so that handlers destroyed late in program exit can still erase their entry.
    static auto* all = new std::list<const detail::Handler*>;
    return *all;
}

} // namespace

struct detail::Handler {
    Handler(Owner owner, std::function<void(const void*)> call)
        : owner(owner), call(std::move(call)), entry(AllHandlers().insert(AllHandlers().end(), this)) {}
    Handler(const Handler&) = delete;
    Handler& operator=(const Handler&) = delete;
    ~Handler() { AllHandlers().erase(entry); }

    bool IsActive() const { return !cancelled && !owner.IsGone(); }

    Owner owner;
    std::function<void(const void*)> call;
    std::list<const Handler*>::iterator entry;
    bool cancelled = false;
};

void Subscription::Cancel() {
    if (const auto alive = handler.lock()) alive->cancelled = true;
}

bool Subscription::IsActive() const {
    const auto alive = handler.lock();
    return alive && alive->IsActive();
}

int Subscription::CountActive() {
    return static_cast<int>(std::ranges::count_if(AllHandlers(), &detail::Handler::IsActive));
}

bool detail::HandlerList::HasHandlers() const {
    return handlers && std::ranges::any_of(*handlers, &Handler::IsActive);
}

void detail::HandlerList::Unsubscribe(Owner owner) {
    if (!handlers) return;
    for (const auto& handler : *handlers)
        if (handler->owner == owner) handler->cancelled = true;
}

void detail::HandlerList::Clear() {
    if (!handlers) return;
    // A raise in progress may still hold this list, so dropping it is not enough: the flags stop
    // the handlers it has yet to reach.
    for (const auto& handler : *handlers) handler->cancelled = true;
    handlers.reset();
}

Subscription detail::HandlerList::Add(Owner owner, std::function<void(const void*)> call) {
    if (!handlers)
        handlers = std::make_shared<Handlers>();
    else if (handlers.use_count() > 1)
        handlers = std::make_shared<Handlers>(*handlers);
    // Sweeping only when the list would have to grow keeps adding cheap and the list bounded.
    if (handlers->size() == handlers->capacity())
        std::erase_if(*handlers, [](const auto& handler) { return !handler->IsActive(); });
    Subscription subscription;
    subscription.handler = handlers->emplace_back(std::make_shared<Handler>(owner, std::move(call)));
    return subscription;
}

void detail::HandlerList::CallAll(const void* arguments) const {
    const std::shared_ptr<Handlers> snapshot = handlers;
    if (!snapshot) return;
    for (const auto& handler : *snapshot)
        if (handler->IsActive()) handler->call(arguments);
}

} // namespace kelp
