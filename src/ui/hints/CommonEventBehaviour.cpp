/*
 * Turns the one-second message and changes of the ad-removal value into calls of two virtual
 * methods, so that a subclass overrides just what it needs and leaves the subscribing to OnEnable.
 */
#include "ui/hints/CommonEventBehaviour.h"

#include "core/app/App.h"
#include "core/events/MessageCenter.h"

namespace kelp {

KELP_COMPONENT(CommonEventBehaviour);

void CommonEventBehaviour::OnEnable() {
    WhileActive(App::Instance().Model.IsAdRemoved.OnValueChange,
                [this](bool oldValue, bool newValue) { OnRemoveAdChange(oldValue, newValue); });
    WhileActive(MessageCenter::Instance().On(MessageCenter::EventOneSecond, this,
                                             [this](const std::any& message) { OnOneSecond(message); }));
}

} // namespace kelp
