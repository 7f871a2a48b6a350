#pragma once

#include <deque>
#include <memory>

#include "engine/base/Event.h"

namespace kelp {

/// One step of a longer job. Its Work calls Completed, at once or later.
class Procedure {
public:
    explicit Procedure(int point) : Point(point) {}

    /// Logs an error if it has been completed.
    void StartWork();
    void Completed();

    Action Work;
    Event<Procedure*> OnCompleted;
    bool IsCompleted = false;
    bool IsWorking = false;
    int Point; // its weight in the job's progress
};

/// A batch of steps that run side by side.
class ProcedureWork : public Tracked {
public:
    void AddProcedure(std::shared_ptr<Procedure> procedure) { ParallelProcedures.push_back(std::move(procedure)); }
    void DoWork();
    bool IsAllProcedureCompleted() const;

    Event<> OnCompleted;
    std::vector<std::shared_ptr<Procedure>> ParallelProcedures;
};

/// Parallel joins the first batch; Serial makes a new batch at the end.
enum class AddProcedureType { Parallel, Serial };

/// Runs batches of steps one after another, and knows how far it has come.
class ProcedureWorkerStation : public Tracked {
public:
    /// Throws std::logic_error while it is working.
    void Add(const std::shared_ptr<Procedure>& procedure, AddProcedureType type);
    /// Throws std::logic_error when there is nothing to do.
    void StartWork();

    bool IsWorking() const { return isWorking; }
    /// From 0 to 1. It keeps its last value when the work has ended.
    float CompletionPercentage() const { return completionPercentage; }

    Event<> OnWorkerCompleted;

private:
    void OnProcedureCompleted(Procedure& procedure);
    void OnWorkCompleted();
    void Reset();

    std::deque<std::shared_ptr<ProcedureWork>> _works;
    std::shared_ptr<ProcedureWork> _currentDoingWork;
    int _sumProcedurePoint = 0;
    int _completedProcedurePoint = 0;
    bool isWorking = false;
    float completionPercentage = 0;
};

} // namespace kelp
