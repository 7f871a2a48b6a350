#pragma once

#include "autoplay/Hand.h"

namespace kelp {

/// Takes what costs nothing: the rewards of tasks, the shop's free coins, and the chests that keys or earned diamonds
/// open. The check-in needs no visit, as it opens by itself.
class Collector {
public:
    explicit Collector(Hand& hand) : hand(hand) {}

    /// From the home display, and back to it.
    void Collect();

private:
    void ClaimGoals();
    void ClaimTasks();
    void VisitShop();
    void ClaimAllOn(const std::string& screen);
    /// Answers whatever has opened over a screen. False if that screen is gone.
    bool ReturnTo(const std::string& screen);
    /// Unlike a tap by path, it scrolls.
    bool TapFirst(const std::string& path);

    Hand& hand;
};

} // namespace kelp
