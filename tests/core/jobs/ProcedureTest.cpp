/*
 * Runs steps through a station in batches, where a serial step opens a new batch and a parallel
 * one joins another. Each step adds its name to trace as it starts and the station adds a dot when
 * all are done, so trace shows the order.
 */
#include "core/jobs/Procedure.h"
#include "support/EngineTest.h"

namespace kelp {
namespace {

class ProcedureTest : public EngineTest {
protected:
    ProcedureTest() {
        station.OnWorkerCompleted.Subscribe(Owner(), [this] { trace += "."; });
    }

    std::shared_ptr<Procedure> Add(char name, int points, AddProcedureType type, bool completesAtOnce = false) {
        const auto step = std::make_shared<Procedure>(points);
        // Captures the step as a plain pointer, since a shared one held by its own Work would keep
        // it alive for good.
        step->Work = [=, this, self = step.get()] {
            trace += name;
            if (completesAtOnce) self->Completed();
        };
        station.Add(step, type);
        return step;
    }

    ProcedureWorkerStation station;
    std::string trace;
};

TEST_F(ProcedureTest, ABatchWaitsForAllItsStepsAndParallelOnesJoinTheFirst) {
    const auto a = Add('a', 1, AddProcedureType::Serial);
    const auto b = Add('b', 4, AddProcedureType::Serial);
    // Joins a in the first batch although b was added in between, so b waits for both.
    const auto c = Add('c', 3, AddProcedureType::Parallel);
    station.StartWork();
    EXPECT_THROW(Add('d', 1, AddProcedureType::Serial), std::logic_error);
    a->Completed();
    a->Completed(); // counts once
    EXPECT_EQ(trace, "ac");
    // Progress goes by points: a has 1 of 1 + 4 + 3, and its second Completed() adds nothing.
    EXPECT_EQ(station.CompletionPercentage(), 0.125f);
    c->Completed();
    EXPECT_EQ(trace, "acb");
    b->Completed();
    EXPECT_EQ(trace, "acb.");
    EXPECT_EQ(station.CompletionPercentage(), 1);
}

TEST_F(ProcedureTest, StepsMayCompleteAtOnceAndTheStationServesAgain) {
    // A station without steps refuses to start. One that has finished is empty again, so the
    // second round adds its steps afresh.
    EXPECT_THROW(station.StartWork(), std::logic_error);
    for (int round = 0; round < 2; ++round) {
        Add('a', 1, AddProcedureType::Parallel, true);
        Add('b', 1, AddProcedureType::Parallel, true);
        Add('c', 1, AddProcedureType::Serial, true);
        station.StartWork();
        EXPECT_FALSE(station.IsWorking());
        EXPECT_EQ(station.CompletionPercentage(), 1);
    }
    EXPECT_EQ(trace, "abc.abc.");
}

} // namespace
} // namespace kelp
