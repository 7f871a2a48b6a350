#pragma once

#include "engine/scene/Component.h"

namespace kelp {

/// One page of a paged list.
class Page : public Component {
public:
    /// The list has turned to this page.
    virtual void Activate() {}
};

} // namespace kelp
