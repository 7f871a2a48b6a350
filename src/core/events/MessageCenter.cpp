/*
 * Maps names to events and passes subscriptions, removals and messages on to them.
 */
#include "core/events/MessageCenter.h"

#include "engine/scene/SceneObject.h"

namespace kelp {

KELP_COMPONENT(MessageCenter);

void MessageCenter::HandleAwake() {
    Object().KeepAcrossScenes();
}

Event<std::any>& MessageCenter::EventNamed(std::string_view eventName) {
    // Creates the event on first use, so handlers can subscribe before anything is emitted.
    return events[std::string(eventName)];
}

void MessageCenter::Off(std::string_view eventName, Owner owner) {
    EventNamed(eventName).Unsubscribe(owner);
}

void MessageCenter::OffAll(std::string_view eventName) {
    EventNamed(eventName).Clear();
}

void MessageCenter::Emit(std::string_view eventName, const std::any& msg) const {
    // Looks up without creating: a message under an unknown name is dropped.
    if (const auto found = events.find(eventName); found != events.end()) found->second.Raise(msg);
}

} // namespace kelp
