/*
 * Steps coroutines from one wait to the next and starts them through the run's Scheduler; a
 * RoutineHandle whose task is gone reports not running.
 */
#include "engine/scene/Routine.h"

#include "engine/base/RunState.h"
#include "engine/scene/Scheduler.h"

namespace kelp {
namespace {

// The parameters live in the coroutine frame, so the action outlasts the call to After.
Routine CallAfter(Wait wait, Action action) {
    co_yield wait;
    Invoke(action);
}

} // namespace

bool Routine::Step() {
    if (!frame || frame.done()) return false;
    promise_type& promise = frame.promise();
    // An inner routine is stepped first; when it ends, the outer one resumes within the same call.
    do {
        if (promise.inner && promise.inner->Step()) {
            promise.wait = promise.inner->CurrentWait();
            return true;
        }
        promise.inner = nullptr;
        frame.resume();
        if (promise.error) std::rethrow_exception(promise.error);
    } while (promise.inner);
    return !frame.done();
}

bool RoutineHandle::IsRunning() const {
    const auto* running = static_cast<Scheduler::Task*>(task.Target());
    return running && running->IsRunning();
}

void RoutineHandle::Stop() {
    if (auto* running = static_cast<Scheduler::Task*>(task.Target())) running->stopped = true;
}

RoutineHandle RunRoutine(Owner owner, Routine routine) {
    return PerRun<Scheduler>().Start(owner, std::move(routine));
}

RoutineHandle After(Owner owner, Wait wait, Action action) {
    return RunRoutine(owner, CallAfter(wait, std::move(action)));
}

} // namespace kelp
