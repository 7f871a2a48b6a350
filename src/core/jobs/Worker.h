#pragma once

#include <functional>
#include <mutex>

namespace kelp {

/// A loop of work for a thread of its own. Any other thread may stop it and read how it is getting on.
class Worker {
public:
    virtual ~Worker() = default;

    /// Begin, then DoWork until it is told to stop. What either throws is passed on, after SetStopped.
    void Run();
    /// Returns at once; the step in hand is finished first.
    void Stop();

    bool Stopping() const;
    bool Stopped() const;
    float Progress() const;
    void SetProgress(float value);

    /// Called on the worker's thread. Set it before Run.
    std::function<void()> OnStopped;

protected:
    virtual void DoWork() = 0;
    virtual void Begin() = 0;
    virtual void SetStopped();

private:
    mutable std::mutex stopLock, progressLock;
    bool stopping = false;
    bool stopped = false;
    float progress = 0;
};

} // namespace kelp
