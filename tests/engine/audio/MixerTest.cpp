/*
 * Mixes recordings of constant level, so an expected output is simply the sum of the voices heard.
 * Left and right carry different groups of sounds, which lets one mix show both. The mixer keeps
 * its place between calls, so every stretch of time continues from the last.
 */
#include "engine/audio/Mixer.h"

#include <gtest/gtest.h>

namespace kelp {
namespace {

/// Its recordings hold one steady level, so the mix tells how many voices are heard.
class MixerTest : public testing::Test {
protected:
    static std::shared_ptr<Recording> Steady(Sample level, double seconds = 1) {
        auto recording = std::make_shared<Recording>();
        recording->samples.assign(SampleCount(seconds), level);
        recording->ready = true;
        return recording;
    }

    // Mixes the next stretch and returns its final sample, leaving the whole stretch in `heard`.
    // The time must cover at least one sample.
    Sample After(double seconds) {
        heard.resize(SampleCount(seconds));
        mixer.Mix(heard);
        return heard.back();
    }

    Mixer mixer;
    Samples heard;
    VoiceId id = 0;
};

TEST_F(MixerTest, ACrowdOfEffectsStaysUnderItsCeilingAndLeavesTheMusicAlone) {
    const auto music = Steady({0, 0.4f}, 5);
    music->isMusic = true;
    mixer.Start(++id, music, {.loop = true});
    After(0.5);
    // Unlimited, these would add up to 200 * 0.4 = 80 on the left.
    for (int i = 0; i < 200; ++i) mixer.Start(++id, Steady({0.4f, 0}, 0.3), {});

    EXPECT_GT(After(0.2).left, 0.3f);
    EXPECT_LE(std::ranges::max(heard, {}, &Sample::left).left, Mixer::effectsCeiling);
    EXPECT_FLOAT_EQ(std::ranges::min(heard, {}, &Sample::right).right, 0.4f);

    // Long enough for the 0.3 second effects to end and the limiter to recover.
    After(2);
    mixer.Start(++id, Steady({0.2f, 0}), {});
    EXPECT_NEAR(After(0.1).left, 0.2f, 0.002f) << "the limiter lets go again";
}

TEST_F(MixerTest, RepeatsAndVoicesAreLimited) {
    const auto clip = Steady({0.01f, 0});
    clip->gap = 0.05f;
    clip->voices = 3;
    // Ten starts at one moment count as one because of the gap. Each 0.06 second step outlasts the
    // gap and admits another, until three voices are reached.
    for (const float expected : {0.01f, 0.02f, 0.03f, 0.03f}) {
        for (int i = 0; i < 10; ++i) mixer.Start(++id, clip, {});
        EXPECT_NEAR(After(0.06).left, expected, 1e-5);
    }

    // Separate recordings, so the limits of a single clip do not hold them back.
    for (int i = 0; i < 100; ++i) mixer.Start(++id, Steady({0, 0.01f}), {});
    EXPECT_NEAR(After(0.06).right, 0.01f * Mixer::maxEffects, 1e-5);
    EXPECT_EQ(heard.back().left, 0) << "the oldest gave way";
}

TEST_F(MixerTest, AVoiceWaitsForItsRecordingAndFollowsItsSettings) {
    const auto clip = Steady({0.2f, 0});
    clip->ready = false;
    // At pitch 2 the one second clip lasts 0.5 seconds. Waiting and pausing use none of it: 0.3
    // and 0.15 seconds are heard, and the last 0.1 runs past the end.
    mixer.Start(1, clip, {.pitch = 2});
    EXPECT_EQ(After(1).left, 0);
    clip->ready = true;
    EXPECT_FLOAT_EQ(After(0.3).left, 0.2f);

    mixer.Adjust(1, {.pitch = 2, .paused = true});
    EXPECT_EQ(After(1).left, 0);
    mixer.Adjust(1, {.volume = 0.5f, .pitch = 2});
    EXPECT_FLOAT_EQ(After(0.15).left, 0.1f);
    EXPECT_EQ(After(0.1).left, 0) << "at twice the speed it is over in half the time";

    mixer.Start(2, clip, {.loop = true});
    EXPECT_FLOAT_EQ(After(2.5).left, 0.2f);
    mixer.Stop(2);
    EXPECT_EQ(After(0.05).left, 0);
    EXPECT_GT(heard.front().left, 0.19f) << "it fades rather than cuts";
}

} // namespace
} // namespace kelp
