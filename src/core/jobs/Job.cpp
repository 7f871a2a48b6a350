#include "core/jobs/Job.h"

#include "engine/scene/SceneObject.h"

namespace kelp {

KELP_COMPONENT(JobManager);

Job::Job(Routine routine, bool startImmediately, Owner client)
    : _routine(std::move(routine)), client(client), _startImmediately(startImmediately) {}

std::shared_ptr<Job> Job::Make(Routine routine, Owner client) {
    return Make(std::move(routine), true, false, client);
}

std::shared_ptr<Job> Job::MakeImmediately(Routine routine, Owner client) {
    return Make(std::move(routine), true, true, client);
}

std::shared_ptr<Job> Job::Make(Routine routine, bool shouldStart, bool startImmediately, Owner client) {
    std::shared_ptr<Job> job(new Job(std::move(routine), startImmediately, client));
    if (client.Target()) JobManager::Instance().AddJob(*job);
    if (shouldStart) job->Start();
    return job;
}

void Job::Start() {
    Launch();
}

Routine Job::StartAsRoutine() {
    return LaunchAndWait(shared_from_this());
}

RoutineHandle Job::Launch() {
    running = true;
    return JobManager::Instance().StartRoutine(DoWork(shared_from_this()));
}

Routine Job::LaunchAndWait(std::shared_ptr<Job> job) {
    const RoutineHandle work = job->Launch();
    while (work.IsRunning()) co_yield Wait::Frame();
}

Routine Job::DoWork(std::shared_ptr<Job> job) {
    if (!job->_startImmediately) co_yield Wait::Frame();
    while (job->running) {
        if (job->client.IsGone())
            job->Kill();
        else if (job->paused)
            co_yield Wait::Frame();
        else if (job->_routine.Step())
            co_yield job->_routine.CurrentWait();
        else
            job->running = false;
    }
    JobManager::Instance().RemoveJob(*job);
    job->OnComplete.Raise(job->_jobWasKilled);
}

void Job::Kill() {
    _jobWasKilled = true;
    running = false;
    paused = false;
}

void Job::Kill(float delay) {
    After(this, Wait::RealSeconds(delay), [this] { Kill(); });
}

void JobManager::HandleAwake() {
    Object().KeepAcrossScenes();
}

void JobManager::Stop(Owner client) {
    const JobManager* manager = Existing();
    if (!manager || !client.Target()) return;
    for (const Ref<Job>& job : manager->_jobs)
        if (job && job->Client() == client) job->Kill();
}

void JobManager::StopAll() {
    StopRoutines();
    _jobs.clear();
}

void JobManager::AddJob(Job& job) {
    _jobs.emplace_back(job);
}

void JobManager::RemoveJob(const Job& job) {
    std::erase_if(_jobs, [&job](const Ref<Job>& listed) { return !listed || listed == &job; });
}

} // namespace kelp
