#include "core/jobs/Procedure.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace kelp {

void Procedure::StartWork() {
    if (IsCompleted) return Log::Error("Start a finished work.");
    IsWorking = true;
    Invoke(Work);
}

void Procedure::Completed() {
    IsCompleted = true;
    IsWorking = false;
    OnCompleted.Raise(this);
}

void ProcedureWork::DoWork() {
    for (const auto& procedure : ParallelProcedures) {
        procedure->OnCompleted.Subscribe(this, [this](Procedure* completed) {
            completed->OnCompleted.Unsubscribe(this);
            // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): a raise keeps its handlers alive while it calls them
            if (IsAllProcedureCompleted()) OnCompleted.Raise();
        });
        procedure->StartWork();
    }
}

bool ProcedureWork::IsAllProcedureCompleted() const {
    return std::ranges::all_of(ParallelProcedures, &Procedure::IsCompleted);
}

void ProcedureWorkerStation::Add(const std::shared_ptr<Procedure>& procedure, AddProcedureType type) {
    if (isWorking) throw std::logic_error("Working cannot add procedure");
    const bool isSerial = type == AddProcedureType::Serial;
    if (isSerial || _works.empty()) _works.push_back(std::make_shared<ProcedureWork>());
    (isSerial ? _works.back() : _works.front())->AddProcedure(procedure);
    _sumProcedurePoint += procedure->Point;
    procedure->OnCompleted.Subscribe(this, [this](Procedure* completed) { OnProcedureCompleted(*completed); });
}

void ProcedureWorkerStation::StartWork() {
    if (_works.empty()) throw std::logic_error("There is no procedure to start");
    isWorking = true;
    const std::shared_ptr<ProcedureWork> work = _currentDoingWork = _works.front();
    _works.pop_front();
    work->OnCompleted.Subscribe(this, [this] { OnWorkCompleted(); });
    work->DoWork();
}

void ProcedureWorkerStation::OnProcedureCompleted(Procedure& procedure) {
    procedure.OnCompleted.Unsubscribe(this);
    _completedProcedurePoint += procedure.Point;
    if (_sumProcedurePoint != 0) completionPercentage = float(_completedProcedurePoint) / float(_sumProcedurePoint);
}

void ProcedureWorkerStation::OnWorkCompleted() {
    const std::shared_ptr<ProcedureWork> finished = _currentDoingWork; // it lives to the end of this call
    if (!_works.empty()) return StartWork();
    Reset();
    isWorking = false;
    OnWorkerCompleted.Raise();
}

void ProcedureWorkerStation::Reset() {
    _currentDoingWork.reset();
    _sumProcedurePoint = _completedProcedurePoint = 0;
    _works.clear();
}

} // namespace kelp
