#include <gtest/gtest.h>

#include <thread>

#include "core/jobs/Worker.h"

namespace kelp {
namespace {

struct Counter : Worker {
    void Begin() override { SetProgress(1); }
    void DoWork() override {
        if (breaks) throw std::runtime_error("broken");
        SetProgress(Progress() + 1);
    }

    bool breaks = false;
};

TEST(WorkerTest, ItWorksUntilAnotherThreadStopsIt) {
    Counter worker;
    bool hadStopped = false;
    worker.OnStopped = [&] { hadStopped = worker.Stopped(); }; // would hang if it were called under the lock
    std::thread thread([&] { worker.Run(); });
    while (worker.Progress() < 1000) std::this_thread::yield();
    EXPECT_FALSE(worker.Stopped());
    worker.Stop();
    while (!worker.Stopped()) std::this_thread::yield();
    thread.join();
    EXPECT_TRUE(hadStopped);
}

TEST(WorkerTest, AStepThatThrowsStillLeavesItStopped) {
    Counter worker;
    worker.breaks = true;
    EXPECT_THROW(worker.Run(), std::runtime_error);
    EXPECT_TRUE(worker.Stopped());
    EXPECT_EQ(worker.Progress(), 1);
}

} // namespace
} // namespace kelp
