#include "engine/scene/Scheduler.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace kelp {
namespace {

// Keeps a wait of a whole number of frames from taking one more through rounding.
constexpr double Tolerance = 1e-5; // seconds

bool IsDue(const Scheduler::Task& task, Scheduler::Moment moment) {
    if (task.wait.kind == Wait::Kind::FixedStep) return moment == Scheduler::Moment::FixedStep;
    if (task.wait.kind == Wait::Kind::EndOfFrame) return moment == Scheduler::Moment::EndOfFrame;
    if (moment != Scheduler::Moment::Frame || task.waitFrame == Time::FrameCount()) return false;
    return (task.wait.kind == Wait::Kind::RealSeconds ? Time::RealNow() : Time::Now()) >= task.dueTime;
}

} // namespace

RoutineHandle Scheduler::Start(Owner owner, Routine routine, const unsigned* epoch) {
    Task& task = *tasks.emplace_back(std::make_unique<Task>());
    task.routine = std::move(routine);
    task.owner = owner;
    task.epoch = epoch;
    task.startEpoch = epoch ? *epoch : 0;
    RoutineHandle handle;
    handle.task = task;
    if (task.IsRunning()) Step(task);
    return handle;
}

void Scheduler::Run(Moment moment) {
    // By index, and only those here now: a step may start further routines.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i)
        if (IsDue(*tasks[i], moment) && tasks[i]->IsRunning()) Step(*tasks[i]);
    if (moment == Moment::EndOfFrame) std::erase_if(tasks, [](const auto& task) { return !task->IsRunning(); });
}

void Scheduler::Step(Task& task) {
    bool goesOn = false;
    Guarded("routine", [&] { goesOn = task.routine.Step(); });
    if (!goesOn) {
        task.stopped = true;
        return;
    }
    task.wait = task.routine.CurrentWait();
    task.waitFrame = Time::FrameCount();
    const double now = task.wait.kind == Wait::Kind::RealSeconds ? Time::RealNow() : Time::Now();
    task.dueTime = now + task.wait.seconds - Tolerance;
}

int Scheduler::CountRunning() const {
    return static_cast<int>(std::ranges::count_if(tasks, &Task::IsRunning));
}

} // namespace kelp
