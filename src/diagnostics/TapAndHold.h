#pragma once

namespace kelp {

/// The hidden gesture of a run of quick taps whose last one is held. It goes by real time.
class TapAndHold {
public:
    struct Rule {
        int taps;
        float longestGap; // seconds from one press to the next
        float holdTime;   // seconds
    };

    /// Call it in every frame. True in the one that completes the gesture.
    bool Follow(const Rule& rule);

    float holdTimer = 0; // seconds
    int clickCount = 0;

private:
    float intervalTimer = 0; // seconds since the last press
};

} // namespace kelp
