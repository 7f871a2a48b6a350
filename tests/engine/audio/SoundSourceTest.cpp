/*
 * Plays a short tone through SoundSource and checks its state, its volume and the play count kept
 * by the speaker. Most tests need no audio device, because playing moves on with the time that
 * Play advances. The last one opens a device that writes to a file, and has to wait in real time
 * for it.
 */
#include "engine/audio/SoundSource.h"

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/audio/Speaker.h"
#include "support/EngineTest.h"

namespace kelp {
namespace {

class SoundSourceTest : public EngineTest {
protected:
    SoundSourceTest() { WriteContent("sounds/second.json", R"({"tones": [{"pitch": 440, "length": 0.97}]})"); }
    // The environment belongs to the whole process, so it is restored here, where a failed
    // assertion cannot skip it.
    ~SoundSourceTest() override {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    // `fields` is spliced in after another field, so it must begin with a comma.
    SoundSource& Source(const std::string& fields = "") {
        return Spawn(R"({"SoundSource": {"clip": "second", "playOnEnable": true)" + fields + "}}").Get<SoundSource>();
    }
};

TEST_F(SoundSourceTest, ProgressFollowsRealTimePitchAndPauses) {
    // Game time stands still, yet the sound must go on.
    Time::SetScale(0);
    SoundSource& source = Source();
    Play(0.5);
    source.Pause();
    Play(2);
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    // Half a second was heard before the pause. At double pitch 0.2 seconds use up 0.4 more, and
    // the next 0.1 passes the end of the clip.
    source.SetPitch(2);
    Play(0.2);
    EXPECT_TRUE(source.IsPlaying());
    Play(0.1);
    EXPECT_FALSE(source.IsPlaying());
    source.SetLoop(true);
    EXPECT_FALSE(source.IsPlaying()) << "what has ended does not come back";
    EXPECT_EQ(Speaker::Current().TimesPlayed("second"), 1);
}

TEST_F(SoundSourceTest, ALoopPlaysUntilDisabledAndStartsAgainWhenEnabled) {
    SoundSource& source = Source(R"(, "loop": true)");
    Play(2.5);
    EXPECT_TRUE(source.IsPlaying());

    source.SetEnabled(false);
    // Has no effect while disabled, so the count below is one start from the spawn and one from
    // enabling.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    source.SetEnabled(true);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(Speaker::Current().TimesPlayed("second"), 2);
}

TEST_F(SoundSourceTest, ASourceWithARangeFadesWithDistance) {
    SoundSource& source = Source(R"(, "range": 10, "volume": 0.8)");
    SceneObject& listener = Spawn(R"({"position": [3, 4, 0], "SoundListener": {}})");
    // The listener is 5 away, half of the range, which leaves half of 0.8.
    EXPECT_FLOAT_EQ(source.HeardVolume(), 0.4f);
    listener.GetTransform().SetPosition({30, 0, 0});
    EXPECT_EQ(source.HeardVolume(), 0);
}

TEST_F(SoundSourceTest, WithNoDeviceItPlaysOnInSilence) {
    setenv("SDL_AUDIODRIVER", "missing", 1);
    EXPECT_FALSE(Speaker::Current().Open());
    EXPECT_TRUE(Source().IsPlaying());
}

TEST_F(SoundSourceTest, AnOpenSpeakerSendsTheSoundToTheDevice) {
    const std::filesystem::path file = folder.Path() / "heard.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    ASSERT_TRUE(Speaker::Current().Open());
    Source();

    float peak = 0;
    // The device writes at its own pace, so the file is read again from the start every 20
    // milliseconds, for at most 500 tries.
    for (int tries = 0; tries < 500 && peak < 0.29f; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::ifstream heard(file, std::ios::binary);
        for (float value; heard.read(reinterpret_cast<char*>(&value), sizeof value);) peak = std::max(peak, value);
    }
    EXPECT_NEAR(peak, 0.3f, 0.01f);
    // At least one second of stereo floats at 44100 samples per second.
    EXPECT_THAT(Speaker::Current().LoadedSizes(), testing::Contains(testing::Ge(44100 * 2 * sizeof(float))));
}

} // namespace
} // namespace kelp
