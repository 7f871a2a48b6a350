#pragma once

#include "autoplay/BaseSurvey.h"
#include "pilots/RoverPilot.h"

namespace kelp {

/// Does the rover's work, one errand at a time. It remembers nothing: each errand follows from what is seen.
class Hauler {
public:
    explicit Hauler(Driver& driver) : driver(driver) {}

    /// The next errand towards an order: fetching, feeding a converter, selling, or delivering. What was delivered
    /// comes off the order.
    void WorkOn(Order& order, const BaseSurvey& base);
    /// Takes the batteries or gears that lie there.
    void Collect(const Stack& stack);
    /// Drives there and lets go. False if something came between.
    bool GoTo(Vec2 place);

private:
    /// The blocks that the mine and the cart still need if the order is to be met.
    static Load FeedFor(const Load& wants, const BaseSurvey& base);

    void Deliver(Order& order);
    bool FeedConverter(const Load& feed, const BaseSurvey& base);
    void Fetch(const Load& missing, const BaseSurvey& base);
    void MakeRoom(const BaseSurvey& base);
    void Earn(int coins, const BaseSurvey& base);
    /// Stays there for as long as goods change hands.
    void Unload(Vec2 place);

    Driver& driver;
};

} // namespace kelp
