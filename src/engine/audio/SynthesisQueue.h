#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/audio/Sound.h"

namespace kelp {

struct Recording;

/// A thread that synthesises sounds in the order they are asked for. Ending it drops the work that is left.
class SynthesisQueue {
public:
    SynthesisQueue();

    /// Returns at once; the recording becomes ready later.
    std::shared_ptr<const Recording> Add(const Sound& sound);

private:
    struct Order {
        Sound sound;
        std::shared_ptr<Recording> recording;
    };

    void Work(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any added;
    std::deque<Order> orders;
    std::jthread thread; // last, so that it ends first
};

} // namespace kelp
