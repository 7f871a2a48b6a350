#pragma once

#include "engine/scene/Component.h"

namespace kelp {

/// Makes its rectangle reach a little beyond its anchors on every side, so that no seam shows.
class UIBorderExpand : public Component {
public:
    KELP_FIELDS(Expand)

    void Expanding();

    float Expand = 2; // canvas units

private:
    void OnStart() override { Expanding(); }
};

} // namespace kelp
