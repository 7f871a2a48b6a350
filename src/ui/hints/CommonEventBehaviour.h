#pragma once

#include <any>

#include "engine/scene/Component.h"

namespace kelp {

/// Base of a component that follows the one-second tick or the removal of ads while it is active.
class CommonEventBehaviour : public Component {
protected:
    /// A subclass that overrides this calls it too.
    void OnEnable() override;

    virtual void OnOneSecond(const std::any& /*message*/) {}
    virtual void OnRemoveAdChange(bool /*oldValue*/, bool /*newValue*/) {}
};

} // namespace kelp
