#pragma once

#include "drive/Driver.h"

namespace kelp {

/// Steers the home base's vehicle as a player does: with one finger on the joystick. It goes round whatever is solid,
/// and round stacks that it was not sent to. Each drive ends with the finger lifted, so that the vehicle sets to work.
class RoverPilot {
public:
    explicit RoverPilot(Driver& driver) : driver(driver) {}

    /// Waits for the object to appear and for the joystick to be free, then drives onto it. Throws if it cannot.
    void DriveTo(const Target& target);
    /// To x, z of the map.
    void DriveTo(Vec2 place);
    /// For a caller that deals with interruptions itself. False when the joystick is not free, when there is no way,
    /// or when a screen, a camera shot or an obstacle has ended the drive.
    bool TryDriveTo(Vec2 place);

    /// In the home scene, with no camera shot running and no screen over the joystick.
    static bool CanSteer();
    /// Where the vehicle is: x, z of the map.
    static Vec2 Place();
    /// Empty when there is none.
    static std::vector<Vec2> FindWay(Vec2 place);

private:
    bool Follow(const std::vector<Vec2>& way);

    Driver& driver;
};

} // namespace kelp
