#pragma once

#include <string>

namespace kelp {

class Driver;

/// Where the player of the running game stands.
class Situation {
public:
    static bool IsLaunching();
    /// The rover can be steered.
    static bool IsAtHome();
    /// The stage is being played, with no screen over it.
    static bool IsFighting();
    static bool IsChoosingCard();
    /// Time runs, in a fight or at home, and there the rover is not walled in.
    static bool IsFreeToPlay();
    /// The scene, the open screens and what holds the player.
    static std::string Describe();

    /// Starts the game and answers its screens until the rover is free. Throws if that does not come about.
    static void StartAtHome(Driver& driver);
};

} // namespace kelp
