#pragma once

#include "core/app/ComponentSingleton.h"

namespace kelp {

/// A routine that can be paused and killed, and that reports its end. A started job keeps itself alive.
/// One with a client can be stopped through JobManager::Stop, and counts as killed once the client is gone.
class Job : public Tracked, public std::enable_shared_from_this<Job> {
public:
    /// Started; the first step comes a frame later.
    static std::shared_ptr<Job> Make(Routine routine, Owner client = {});
    /// Started; the first step runs at once.
    static std::shared_ptr<Job> MakeImmediately(Routine routine, Owner client = {});
    static std::shared_ptr<Job> Make(Routine routine, bool shouldStart, bool startImmediately, Owner client = {});

    void Start();
    /// A routine that starts this job and ends with it.
    Routine StartAsRoutine();
    void Pause() { paused = true; }
    void Unpause() { paused = false; }
    /// No further step runs. OnComplete follows when the next one would have.
    void Kill();
    /// After that many seconds of real time, on the main thread.
    void Kill(float delay);

    bool Running() const { return running; }
    bool Paused() const { return paused; }
    Owner Client() const { return client; }

    /// With true when the job was killed.
    Event<bool> OnComplete;

private:
    Job(Routine routine, bool startImmediately, Owner client);

    RoutineHandle Launch();
    static Routine DoWork(std::shared_ptr<Job> job);
    static Routine LaunchAndWait(std::shared_ptr<Job> job);

    Routine _routine;
    Owner client;
    bool _startImmediately;
    bool _jobWasKilled = false;
    bool running = false;
    bool paused = false;
};

/// Runs every Job, across scene changes.
class JobManager : public ComponentSingleton<JobManager> {
public:
    /// Kills the jobs made for this client.
    static void Stop(Owner client);
    /// Ends every job, without completions.
    void StopAll();

    void AddJob(Job& job);
    void RemoveJob(const Job& job);

private:
    void HandleAwake() override;

    std::vector<Ref<Job>> _jobs; // those with a client
};

} // namespace kelp
