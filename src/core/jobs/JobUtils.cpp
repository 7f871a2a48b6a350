#include "core/jobs/JobUtils.h"

#include "engine/base/Clock.h"

namespace kelp {
namespace {

Routine AfterOneFrame(Routine routine) {
    co_yield Wait::Frame();
    co_yield routine;
}

} // namespace

RoutineHandle JobUtils::Delay(Owner owner, float delay, Task task) {
    return RunRoutine(owner, AfterOneFrame(DoTask(std::move(task), delay)));
}

RoutineHandle JobUtils::DelayNextFrame(Owner owner, Task task) {
    return RunRoutine(owner, AfterOneFrame(DoTaskNextFrame(std::move(task))));
}

Routine JobUtils::DoTask(Task task, float delay) {
    co_yield Yielders::Get(delay);
    Invoke(task);
}

Routine JobUtils::DoTaskNextFrame(Task task) {
    co_yield Yielders::EndOfFrame;
    Invoke(task);
}

Routine Yielders::WaitForRealSeconds(float time) {
    const double end = Time::RealNow() + time;
    while (Time::RealNow() < end) co_yield Wait::Frame();
}

} // namespace kelp
