#pragma once

#include <map>

#include "drive/Driver.h"

namespace kelp {

/// Works the screens at a person's pace. A control that cannot be reached is no error: a screen may have come between.
class Hand {
public:
    explicit Hand(Driver& driver) : driver(driver) {}

    /// Scrolls to it if need be. False if no touch reaches it within a moment.
    bool Tap(SceneObject& control);
    /// The first control at this path that a touch reaches.
    bool Tap(const std::string& path);
    /// Gives the top screen, whichever it is, an answer that costs nothing. Waits a little if it takes none yet.
    void AnswerScreen();
    /// Answers screens until the rover can be steered. False if that does not come about.
    bool ReturnToBase();

private:
    Driver& driver;
    std::map<std::string, int> tapsByAnswer; // so that an answer that changes nothing gives way to the others
};

} // namespace kelp
