#include "engine/scene/Scheduler.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace kelp {
namespace {

// Keeps a wait of a whole number of frames from taking one more through rounding.
constexpr double Tolerance = 1e-5; // seconds
// Stopped routines cost nothing where they lie, but finding them means reading every task: it is done now and then.
constexpr int FramesBetweenSweeps = 30;

} // namespace

RoutineHandle Scheduler::Start(Owner owner, Routine routine, const unsigned* epoch) {
    Task& task = *entries.emplace_back(std::make_unique<Task>()).task;
    task.routine = std::move(routine);
    task.owner = owner;
    task.epoch = epoch;
    task.startEpoch = epoch ? *epoch : 0;
    RoutineHandle handle;
    handle.task = task;
    if (task.IsRunning()) Step(entries.size() - 1);
    return handle;
}

void Scheduler::Run(Moment moment) {
    const auto isDue = [moment, frame = Time::FrameCount(), now = Time::Now(),
                        realNow = Time::RealNow()](const Entry& entry) {
        if (entry.wait == Wait::Kind::FixedStep) return moment == Moment::FixedStep;
        if (entry.wait == Wait::Kind::EndOfFrame) return moment == Moment::EndOfFrame;
        if (moment != Moment::Frame || entry.waitFrame == frame) return false;
        return (entry.wait == Wait::Kind::RealSeconds ? realNow : now) >= entry.dueTime;
    };
    // By index, and only those here now: a step may start further routines.
    for (std::size_t i = 0, count = entries.size(); i < count; ++i)
        if (isDue(entries[i]) && entries[i].task->IsRunning()) Step(i);
    if (moment == Moment::EndOfFrame && Time::FrameCount() % FramesBetweenSweeps == 0)
        std::erase_if(entries, [](const Entry& entry) { return !entry.task->IsRunning(); });
}

void Scheduler::Step(std::size_t index) {
    Task& task = *entries[index].task;
    bool goesOn = false;
    Guarded("routine", [&] { goesOn = task.routine.Step(); });
    if (!goesOn) {
        task.stopped = true;
        return;
    }
    const Wait wait = task.routine.CurrentWait();
    Entry& entry = entries[index];
    entry.wait = wait.kind;
    entry.waitFrame = Time::FrameCount();
    entry.dueTime = (wait.kind == Wait::Kind::RealSeconds ? Time::RealNow() : Time::Now()) + wait.seconds - Tolerance;
}

int Scheduler::CountRunning() const {
    return static_cast<int>(std::ranges::count_if(entries, [](const Entry& entry) { return entry.task->IsRunning(); }));
}

} // namespace kelp
