#include "core/events/MessageCenter.h"
#include "engine/canvas/Text.h"
#include "support/EngineTest.h"
#include "support/Recorders.h"

namespace kelp {
namespace {

class FrameRateTest : public EngineTest {
protected:
    void Run(int frames, double rate) {
        for (int i = 0; i < frames; ++i) engine->Frame(1 / rate);
    }
    static void Tick(int times) {
        for (int i = 0; i < times; ++i) MessageCenter::Instance().Emit(MessageCenter::EventOneSecond);
    }
};

TEST_F(FrameRateTest, ASampleIsTakenAtFirstAndThirtyTicksAfterEachHasEnded) {
    const Lines& events = RecordAnalytics();
    LoadObjects(R"([{"name": "Sampler", "MessageCenter": {}, "FPSSample": {}}])");
    const std::string prefix = "FPS " + Scene::Current().Name() + "=#";
    Tick(10); // not counted while it samples
    Run(64, 32);
    Tick(29);
    Run(100, 16);
    EXPECT_THAT(events, testing::ElementsAre(prefix + "32"));
    Tick(1);
    Run(100, 16);
    EXPECT_THAT(events, testing::ElementsAre(prefix + "32", prefix + "16"));
}

TEST_F(FrameRateTest, TheDisplayIsGreenFromThirtyFramesASecond) {
    const Text& text = Spawn(R"({"rect": {}, "Text": {}, "FpsHud": {"_text": "."}})").Get<Text>();
    Run(1, 100); // keeps the frames off the periods' ends
    Run(90, 30);
    EXPECT_EQ(text.GetText(), "30 FPS");
    EXPECT_EQ(text.GetColor(), (Color{0, 1, 0, 1}));
    Run(84, 28);
    EXPECT_EQ(text.GetText(), "28 FPS");
    EXPECT_EQ(text.GetColor(), (Color{1, 1, 0, 1}));
}

} // namespace
} // namespace kelp
