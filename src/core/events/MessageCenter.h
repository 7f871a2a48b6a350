#pragma once

#include <any>

#include "core/app/ComponentSingleton.h"

namespace kelp {

/// The hub of named events, kept across scenes.
///
///     WhileActive(MessageCenter::Instance().On(MessageCenter::EventOneSecond, this, [this] { Refresh(); }));
class MessageCenter : public ComponentSingleton<MessageCenter> {
public:
    /// Each second of game time, in every scene.
    static constexpr const char* EventOneSecond = "E-EventOneSecond";
    /// Once, when the shooter's resources are loaded.
    static constexpr const char* EventResLoadDown = "E-EventResLoadDown";

    /// The handler takes the message, or nothing. Handlers run in the order they were added.
    template <class Handler>
    Subscription On(std::string_view eventName, Owner owner, Handler handler) {
        return EventNamed(eventName).Subscribe(owner, std::move(handler));
    }
    /// Removes an owner's handlers of one event; Subscription::Cancel removes a single one.
    void Off(std::string_view eventName, Owner owner);
    void OffAll(std::string_view eventName);
    void Emit(std::string_view eventName, const std::any& msg = {}) const;

private:
    void HandleAwake() override;
    Event<std::any>& EventNamed(std::string_view eventName);

    std::map<std::string, Event<std::any>, std::less<>> events;
};

} // namespace kelp
