#pragma once

#include "engine/scene/Component.h"

namespace kelp {

/// Base of a stand-in's screen that covers the game. As behind another app on a phone, game time stands still
/// while it shows.
class Takeover : public Component {
protected:
    /// Removes the screen and lets the game go on.
    void Close();

private:
    void OnWake() final;

    float scaleBefore = 1;
};

} // namespace kelp
