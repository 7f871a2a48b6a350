#pragma once

#include "engine/scene/Routine.h"

namespace kelp {

/// Delayed tasks. They outlast scene changes and do not care whether their owner is active, but are dropped once it
/// is gone. `Owner()` is for a task that touches no object.
class JobUtils {
public:
    using Task = Action;

    /// After one frame and then `delay` seconds of game time.
    static RoutineHandle Delay(Owner owner, float delay, Task task);
    /// At the end of the next frame.
    static RoutineHandle DelayNextFrame(Owner owner, Task task);

    // The same waits as routines, without the first frame.
    static Routine DoTask(Task task, float delay);
    static Routine DoTaskNextFrame(Task task);
};

/// The waits that jobs use. A wait is a plain value, so none of them allocates.
struct Yielders {
    static constexpr Wait EndOfFrame = Wait::EndOfFrame();
    static constexpr Wait FixedStep = Wait::FixedStep();

    static constexpr Wait Get(float seconds) { return Wait::Seconds(seconds); }
    static Routine WaitForRealSeconds(float time);
};

} // namespace kelp
