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
        Wait wait;
        int waitFrame = 0;  // the frame in which the wait began
        double dueTime = 0; // of a wait in seconds
    };

    /// With an `epoch`, a counter inside the owner, the routine also stops as soon as that counter changes.
    RoutineHandle Start(Owner owner, Routine routine, const unsigned* epoch = nullptr);
    /// Steps the routines that are due at this moment of the frame.
    void Run(Moment moment);
    void Clear() { tasks.clear(); }
    int CountRunning() const;

private:
    static void Step(Task& task);

    std::vector<std::unique_ptr<Task>> tasks;
};

} // namespace kelp
