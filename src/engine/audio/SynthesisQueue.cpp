/*
 * Synthesises scores on a thread of its own: Add queues an order and returns a recording that the
 * worker shares and fills in later.
 */
#include "engine/audio/SynthesisQueue.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/Score.h"

namespace kelp {

SynthesisQueue::SynthesisQueue() : thread([this](const std::stop_token& stop) { Work(stop); }) {}

std::shared_ptr<const Recording> SynthesisQueue::Add(const Sound& sound) {
    const Score& score = sound.GetScore();
    auto recording = std::make_shared<Recording>();
    recording->isMusic = score.IsTune();
    recording->gap = score.gap;
    recording->voices = score.voices;
    recording->pitchSpread = score.pitchSpread;

    const std::scoped_lock lock(mutex);
    orders.push_back({sound, recording});
    added.notify_one();
    return recording;
}

void SynthesisQueue::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (added.wait(lock, stop, [this] { return !orders.empty(); }) && !stop.stop_requested()) {
        const Order order = std::move(orders.front());
        orders.pop_front();
        // The lock is released during the slow work, so Add need not wait for it.
        lock.unlock();
        order.recording->samples = order.sound.GetScore().Synthesise(stop);
        // This is set after the samples are in place, so that whoever sees it can read them.
        order.recording->ready = true;
        lock.lock();
    }
}

} // namespace kelp
