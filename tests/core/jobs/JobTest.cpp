/*
 * Checks delays and coroutine jobs: when they run, how they are paused or killed, and whose end
 * takes them along. Jobs outlive a scene change unless their owner goes with the scene.
 */
#include "core/jobs/Job.h"
#include "core/jobs/JobUtils.h"
#include "support/EngineTest.h"
#include "support/Recorders.h"

namespace kelp {
namespace {

using namespace testing;

using JobTest = EngineTest;

// Counts once before each wait, so a job that has just started has already made one step.
Routine Count(int* steps, int limit) {
    while (++*steps < limit) co_yield Wait::Frame();
}

TEST_F(JobTest, ADelayWaitsForGameTimeAcrossScenesAndDiesWithItsOwner) {
    Lines ran;
    JobUtils::Delay(SceneObject::Create("Doomed"), 0.5f, [&] { ran.push_back("orphan"); });
    JobUtils::Delay(Owner(), 0.5f, [&] { ran.push_back("late"); });
    JobUtils::DelayNextFrame(Owner(), [&] { ran.push_back("next"); });
    LoadObjects("[]");
    EXPECT_THAT(ran, IsEmpty());
    // At scale 0 game time stands still: the next-frame call comes anyway, while the second played
    // below adds nothing to the half-second delay. That needs the 0.45 and 0.1 after it.
    Time::SetScale(0);
    Frames();
    EXPECT_THAT(ran, ElementsAre("next"));
    Play(1);
    Time::SetScale(1);
    Play(0.45);
    EXPECT_THAT(ran, ElementsAre("next"));
    Play(0.1);
    EXPECT_THAT(ran, ElementsAre("next", "late"));
}

TEST_F(JobTest, AJobPausesResumesAndReportsHowItEnded) {
    int steps = 0;
    std::vector<bool> endings;
    const auto record = [&](bool wasKilled) { endings.push_back(wasKilled); };
    auto job = Job::MakeImmediately(Count(&steps, 3));
    job->OnComplete.Subscribe(Owner(), record);
    job->Pause();
    Frames(5);
    EXPECT_EQ(steps, 1);
    job->Unpause();
    LoadObjects("[]");
    Frames(5);
    EXPECT_EQ(steps, 3);

    job = Job::Make(Count(&steps, 100));
    job->OnComplete.Subscribe(Owner(), record);
    // A paused job is still killed on time: it lives at 0.15 s and is gone at 0.25 s. The steps
    // stay at 3 because Make, unlike MakeImmediately, runs nothing at once.
    job->Pause();
    job->Kill(0.2f);
    Play(0.15);
    EXPECT_TRUE(job->Running());
    Play(0.1);
    EXPECT_EQ(steps, 3);
    EXPECT_THAT(endings, ElementsAre(false, true));
}

TEST_F(JobTest, JobsEndWithTheirOwnClientOnly) {
    int steps = 0;
    const Tracked stopped;
    auto other = std::make_unique<Tracked>();
    const std::array jobs{Job::Make(Count(&steps, 100), stopped), Job::Make(Count(&steps, 100), *other),
                          Job::Make(Count(&steps, 100))};
    JobManager::Stop(stopped);
    // The third job was made without a client, so stopping the test's owner leaves it running. Two
    // jobs then count one frame, and after the second client's death one job counts the next.
    JobManager::Stop(Owner());
    Frames();
    EXPECT_EQ(steps, 2);
    other.reset();
    Frames();
    EXPECT_EQ(steps, 3);
    EXPECT_TRUE(jobs[2]->Running());
}

} // namespace
} // namespace kelp
