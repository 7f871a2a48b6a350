#pragma once

#include "drive/Driver.h"

namespace kelp {

class UpgradeDialog;

/// Why a pilot stopped. Fell is the relive offer or the fail screen.
KELP_ENUM(FightOutcome, Won, Fell, Stopped, TimeUp);

/// Plays a fight by touches, as a sensible player would: it keeps out of reach, gathers what is dropped, takes a
/// moment to react, and builds on the abilities that it has.
class FightPilot {
public:
    static constexpr double LongestFight = 15 * 60; // seconds
    static constexpr int HumanLagFrames = 15;

    explicit FightPilot(Driver& driver) : driver(driver) {}

    /// Waits for the stage, if need be, and plays until it ends or `shouldStop` says so. It leaves the finger up, and
    /// the last screen open.
    FightOutcome Play(double seconds = LongestFight, const std::function<bool()>& shouldStop = {});

    bool standsStill = false; // it only picks cards
    int lagFrames = 0;        // from seeing the stage to moving the finger

private:
    void Act();
    void Steer();
    void ChooseCard(const UpgradeDialog& dialog);
    void LetGo();

    Driver& driver;
    std::optional<Vec2> heading; // while the finger is down
};

} // namespace kelp
