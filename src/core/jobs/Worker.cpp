#include "core/jobs/Worker.h"

namespace kelp {

void Worker::Run() {
    try {
        Begin();
        while (!Stopping()) DoWork();
    } catch (...) {
        SetStopped();
        throw;
    }
    SetStopped();
}

void Worker::Stop() {
    const std::scoped_lock lock(stopLock);
    stopping = true;
}

bool Worker::Stopping() const {
    const std::scoped_lock lock(stopLock);
    return stopping;
}

bool Worker::Stopped() const {
    const std::scoped_lock lock(stopLock);
    return stopped;
}

float Worker::Progress() const {
    const std::scoped_lock lock(progressLock);
    return progress;
}

void Worker::SetProgress(float value) {
    const std::scoped_lock lock(progressLock);
    progress = value;
}

void Worker::SetStopped() {
    {
        const std::scoped_lock lock(stopLock);
        stopped = true;
    }
    if (OnStopped) OnStopped();
}

} // namespace kelp
