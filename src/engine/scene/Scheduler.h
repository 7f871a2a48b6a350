#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Routine.h"

namespace kelp {

/// Steps the run's routines, in the order they were started.
class Scheduler {
public:
    enum class Moment { FixedStep, Frame, EndOfFrame };

    struct Task : Tracked {
        bool IsRunning() const { return !stopped && !owner.IsGone() && (!epoch || *epoch == startEpoch); }

        Routine routine;
        Owner owner;
        const unsigned* epoch = nullptr; // lives in the owner
        unsigned startEpoch = 0;
        bool stopped = false;
    };

    /// With an `epoch`, a counter inside the owner, the routine also stops as soon as that counter changes.
    RoutineHandle Start(Owner owner, Routine routine, const unsigned* epoch = nullptr);
    /// Steps the routines that are due at this moment of the frame.
    void Run(Moment moment);
    void Clear() { entries.clear(); }
    int CountRunning() const;

private:
    /// A task beside what it waits for, so that passing over thousands of sleeping ones touches none of them.
    struct Entry {
        std::unique_ptr<Task> task;
        Wait::Kind wait = Wait::Kind::Frame;
        int waitFrame = 0;  // the frame in which the wait began
        double dueTime = 0; // of a wait in seconds
    };

    void Step(std::size_t index);

    std::vector<Entry> entries;
};

} // namespace kelp
