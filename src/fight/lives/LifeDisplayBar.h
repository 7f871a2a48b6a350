#pragma once

#include "engine/scene/Component.h"

namespace kelp {

class IntNumberDisplayer;

/// A counter of lives that shows only what it is told. DianChiDisplayBar is the one that follows the saved lives.
class LifeDisplayBar : public Component {
public:
    KELP_FIELDS(_displayer)

    void OnLivesValueChange(int oldValue, int newValue);

private:
    Ref<IntNumberDisplayer> _displayer;
};

} // namespace kelp
