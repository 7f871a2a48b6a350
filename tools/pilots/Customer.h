#pragma once

#include "drive/Driver.h"

namespace kelp {

/// Deals with the test ads and the test store as a patient player would, by touches.
class Customer {
public:
    explicit Customer(Driver& driver) : driver(driver) {}

    /// Waits for a full-screen ad, sits through it and closes it.
    void WatchAd();
    /// Gets past an ad that came unasked, with its notice, reward and offer if it has them. False for none.
    bool PassAdBreak();
    /// Answers the store's sheet, and waits for the game to hear of it.
    void AnswerStore(bool buys);

private:
    void Tap(const std::string& path);

    Driver& driver;
};

} // namespace kelp
