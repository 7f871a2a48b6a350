/*
 * Writes scores as JSON, loads them as sounds and measures the synthesised samples. Pitch is found
 * by counting waves and loudness by mean energy, so the tests do not depend on exact sample
 * values. Mistakes in a score are collected as faults and not thrown. The last test applies the
 * same measuring to every sound that is listed.
 */
#include "engine/audio/Score.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/Sound.h"
#include "engine/base/Log.h"
#include "support/EngineTest.h"

namespace kelp {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using ScoreTest = EngineTest;

/// The frequency of a plain wave between two times, from its upward zero crossings.
double FrequencyOf(const Samples& samples, double from, double to) {
    int crossings = 0;
    // Looks one sample ahead, so `to` must lie before the end of the sound. The count is whole, so
    // the result is only exact to about 1 / (to - from) hertz, and the tolerances allow for that.
    for (size_t i = SampleCount(from); i < SampleCount(to); ++i) {
        crossings += samples[i].left < 0 && samples[i + 1].left >= 0;
    }
    return crossings / (to - from);
}

TEST_F(ScoreTest, NotesSoundAtTheirPitchAndTime) {
    WriteContent("settings/Instruments.json", R"({"instruments": {"plain": [{"release": 0.01}]}})");
    WriteContent("sounds/test.json", R"({"tempo": 120, "tracks": [
        {"instrument": "plain", "step": 2, "starts": [2], "notes": ["A4 - |", "C#5:0.5 Bb3:1.5 |"]}]})");
    const Sound sound("test");
    const Samples samples = sound.GetScore().Synthesise();

    // At tempo 120 a beat is 0.5 seconds and a step of two beats is one second. The start at beat
    // 2 is therefore 1 second in, four steps of notes and rest lead to 5, and the release adds
    // 0.01.
    EXPECT_NEAR(sound.Length(), 5.01, 0.001);
    EXPECT_NEAR(samples.size(), SampleCount(sound.Length()), 1);
    const double expected[][3] = {{0, 1, 0}, {1, 2, 440}, {2.1, 2.9, 0}, {3, 3.5, 554.4}, {3.6, 5, 233.1}};
    for (const auto& [from, to, hertz] : expected) EXPECT_NEAR(FrequencyOf(samples, from, to), hertz, 3) << from;
}

TEST_F(ScoreTest, TheEndOfATuneRingsIntoItsBeginning) {
    WriteContent("sounds/test.json", R"({"loopBeats": 1, "tones": [{"at": 0.8, "length": 0.5, "pitch": 300}]})");
    const Samples samples = Sound("test").GetScore().Synthesise();

    // The tone runs from 0.8 to 1.3 seconds in a loop of one second, so its last 0.3 seconds are
    // mixed into the start.
    EXPECT_EQ(samples.size(), size_t{sampleRate});
    EXPECT_NEAR(FrequencyOf(samples, 0, 0.3), 300, 5);
}

TEST_F(ScoreTest, MistakesSayWhereTheyAre) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"instrument": "kazoo"})", "tracks[0].instrument"},
        {R"({"instrument": "bell", "notes": ["C4 H4"]})", "\"H4\" is not a note"},
        {R"({"instrument": "bell", "notes": ["C4:two"]})", "\"C4:two\" has no length"},
        {R"({"instrument": "bell", "notes": ["C4 D4 E4 |"]})", "bar that is not full"},
    };
    int number = 0;
    for (const auto& [track, problem] : cases) {
        // A name of its own for each case ties the fault to the right file. The matcher also
        // demands exactly one fault per score.
        const std::string path = "bad" + std::to_string(number++);
        WriteContent("sounds/" + path + ".json", std::string(R"({"tracks": [)") + track + "]}");
        const Sound sound(path);
        EXPECT_THAT(TakeFaults(), ElementsAre(AllOf(HasSubstr(path + ".json"), HasSubstr(problem))));
    }
}

TEST_F(ScoreTest, ShippedSoundsAreAudibleAndDoNotClickAtTheirEnds) {
    ASSERT_FALSE(Sound::List().empty());
    for (const std::string& path : Sound::List()) {
        SCOPED_TRACE(path);
        const Score& score = Sound(path).GetScore();
        const Samples samples = score.Synthesise();
        double energy = 0;
        for (const Sample& sample : samples) energy += sample.left * sample.left;

        EXPECT_GT(std::sqrt(energy / samples.size()), 0.01);
        // A tune is repeated, so its last sample has to meet its first.
        EXPECT_NEAR(samples.back().left, samples.front().left, score.IsTune() ? 0.02 : 0.003);
        // Leaves room for the score and the loudest crowd of effects together without passing full
        // level.
        EXPECT_LT(score.volume + Mixer::effectsCeiling, 1);
    }
}

} // namespace
} // namespace kelp
