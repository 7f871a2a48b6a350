/*
 * Moves a box with tweens and sequences over frames of exact length, then compares its position
 * and the notes left by callbacks with values worked out by hand. Slide is linear, so a position
 * tells directly how far a tween has come. The tests cover how tweens end, loop, pause and
 * combine, and what callbacks may do to running tweens. Two tests at the end sample the easing
 * functions and a keyed curve without an engine.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/Curve.h"
#include "support/EngineTest.h"

namespace kelp {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TweenTest : public EngineTest {
protected:
    /// In frames of a sixteenth of a second, which add up exactly.
    void Run(double seconds) {
        // Run(0.25) gives 4 frames; a part of a frame would count as a whole one.
        for (int i = 0; i < seconds * 16; ++i) engine->Frame(1.0 / 16);
    }
    float X() const { return box.LocalPosition().x; }
    Tween Slide(float to, float seconds = 1) { return Tween::LocalMoveX(box, to, seconds).Ease(Easing::Linear); }
    Action Note(std::string what) {
        return [this, what] { notes.push_back(what); };
    }

    Transform& box = SceneObject::Create("Box").GetTransform();
    std::vector<std::string> notes;
};

TEST_F(TweenTest, StartsFromTheValueAfterItsDelayAndRunsWhileInactive) {
    const Tween tween = Tween::Move(box, {10, 0, 0}, 1).Delay(0.5f).OnComplete(Note("done"));
    Run(0.25);
    // The start is read once the delay is over, so the way is from 2 to 10, and 2 + 8 * 0.75 = 8.
    box.SetPosition({2, 0, 0});
    box.Object().SetActive(false);
    Run(0.75);
    EXPECT_FLOAT_EQ(X(), 8); // out-quad has made three quarters at half time
    Run(1);
    EXPECT_EQ(X(), 10);
    EXPECT_THAT(notes, ElementsAre("done"));
    EXPECT_FALSE(tween.IsAlive());
}

TEST_F(TweenTest, DiesWithItsTargetItsOwnerOrThePartOfItsSequence) {
    SceneObject& other = SceneObject::Create("Other");
    Tween::Move(other.GetTransform(), Vec3(1), 1).OnComplete(Note("target"));
    Slide(1).OwnedBy(other).OnComplete(Note("owner"));
    // The sequence is on the box, but one of its parts moves the other object, and losing that
    // part ends the whole sequence.
    Tween::Sequence(box).Append(Tween::Scale(other.GetTransform(), 2, 1)).AppendCallback(Note("sequence"));
    Run(0.5);
    // A sequence counts as one, its parts not at all.
    EXPECT_EQ(Tween::CountAlive(), 3);
    other.Destroy();
    Run(1);
    EXPECT_THAT(notes, ElementsAre());
    EXPECT_EQ(Tween::CountAlive(), 0);
}

TEST_F(TweenTest, LoopKinds) {
    // After 1.25 seconds the second loop is a quarter done: 1 when it restarts, 4 - 1 = 3 on the
    // way back, 4 + 1 = 5 when it builds on the first.
    for (const auto& [kind, midway, end] :
         {std::tuple(LoopKind::Restart, 1, 4), {LoopKind::BackAndForth, 3, 0}, {LoopKind::Incremental, 5, 8}}) {
        box.SetPosition(Vec3(0));
        Slide(4).Loops(2, kind);
        Run(1.25);
        EXPECT_FLOAT_EQ(X(), midway) << EnumName(kind);
        Run(1);
        EXPECT_FLOAT_EQ(X(), end) << EnumName(kind);
    }
}

TEST_F(TweenTest, CallbacksMayKillCompleteStartAndThrow) {
    Slide(1, 0.25f).OnComplete([&] {
        // Kills the tween below, which would complete in the same frame, so "killed" is never
        // noted. The new Slide starts after the kill and reaches 7.
        Tween::KillAll(box);
        Slide(7, 0.25f);
    });
    Slide(1, 0.25f).OnComplete(Note("killed"));
    Tween::Sequence(Owner()).Id("self").AppendCallback([] { Tween::KillAll("self"); }).AppendCallback(Note("late"));
    // A throwing setter ends its tween: over 16 frames there is a single fault.
    Tween::Value(Owner(), 0, 1, 1, [](float) { throw std::runtime_error("boom"); });
    Tween::Sequence(Owner())
        .Id("hasty")
        .AppendInterval(9)
        .OnUpdate([] { Tween::CompleteAll("hasty"); })
        .OnComplete(Note("once"));
    Run(1);
    EXPECT_EQ(X(), 7);
    EXPECT_THAT(notes, ElementsAre("once"));
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("boom")));
}

TEST_F(TweenTest, SequencePlaysItsPartsInOrderInEveryLoop) {
    const Tween sequence = Tween::Sequence(box)
                               .AppendCallback(Note("start"))
                               .Append(Slide(4))
                               .Join(Tween::ScaleX(box, 3, 0.5f).OnComplete(Note("scaled")))
                               .AppendInterval(1)
                               .Append(Slide(8))
                               .AppendCallback(Note("end"))
                               .Loops(3);
    // A loop lasts 3 seconds, since Join runs beside the first Slide. At 2.5 the second Slide is
    // half way from 4 to 8.
    Run(2.5);
    EXPECT_FLOAT_EQ(X(), 6);
    // Now 3.25 seconds in, the second loop starts again from 0 and is a quarter of the way to 4.
    Run(0.75);
    EXPECT_FLOAT_EQ(X(), 1);
    EXPECT_THAT(notes, ElementsAre("start", "scaled", "end", "start"));
    sequence.Complete();
    EXPECT_EQ(X(), 8);
    // Complete runs the callbacks still due: two from the second loop and three from the third, on
    // top of the four above.
    EXPECT_EQ(notes.size(), 9u);
}

TEST_F(TweenTest, PauseAndTimeScale) {
    // Stops game time, so the plain ScaleX never moves while the RealTime tween does.
    Time::SetScale(0);
    Tween::ScaleX(box, 5, 1);
    const Tween tween = Slide(4).RealTime();
    Run(0.5);
    tween.Pause();
    Run(1);
    EXPECT_FLOAT_EQ(X(), 2);
    tween.Play();
    Run(1);
    EXPECT_EQ(X(), 4);
    EXPECT_EQ(box.LocalScale().x, 1);
}

TEST_F(TweenTest, WaysPassTheirMiddleAndEnd) {
    // Checks a one-second way at its half and its end, then puts the box back at the origin, where
    // the next way has to start.
    const auto check = [&](Tween tween, Vec3 middle, Vec3 end) {
        tween.Ease(Easing::Linear);
        Run(0.5);
        EXPECT_LT(Distance(box.Position(), middle), 0.01f);
        Run(0.5);
        EXPECT_LT(Distance(box.Position(), end), 0.01f);
        box.SetPosition(Vec3(0));
    };
    // Speed is even along the length: half of 1 + 3 is 2, which is 1 past the corner.
    check(Tween::Path(box, {{1, 0, 0}, {1, 3, 0}}, 1), {1, 1, 0}, {1, 3, 0});
    check(Tween::Path(box, {{1, 1, 0}, {2, 0, 0}}, 1, PathShape::Smooth), {1, 1, 0}, {2, 0, 0});
    check(Tween::Jump(box, {4, 0, 0}, 3, 1, 1), {2, 3, 0}, {4, 0, 0});
    check(Tween::PunchPosition(box, {1, 0, 0}, 1, 1), {1, 0, 0}, Vec3(0));

    Tween::ShakePosition(box, {1, 1, 0}, 1);
    // More than a full turn is not shortened: half of 540 is 270.
    Tween::RotateBy(box, {0, 0, 540}, 1).Ease(Easing::Linear);
    Run(0.5);
    EXPECT_GT(Length(box.Position()), 0.1f);
    EXPECT_NEAR(box.Euler().z, 270, 0.01);
    Run(0.5);
    EXPECT_EQ(box.Position(), Vec3(0));
}

TEST(EasingTest, EveryEaseRunsWithoutJumpsFromZeroToOne) {
    for (const Easing easing : EnumValues<Easing>()) {
        // Step jumps by its nature, so the limit of 0.05 between neighbouring samples cannot hold
        // for it.
        if (easing == Easing::Step) continue;
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(Eased(easing, i / 1000.0f), Eased(easing, (i + 1) / 1000.0f), 0.05) << EnumName(easing) << i;
    }
}

TEST(CurveTest, WrapsOutsideItsKeys) {
    Curve curve = FromJsonText<Curve>("[[1, 0], [3, 8]]");
    // The keys span 2 seconds and 3.5 is 0.5 past the end. Loop reads at 1.5, giving 8 * 0.25 = 2,
    // and PingPong at 2.5, giving 8 * 0.75 = 6.
    for (const auto& [wrap, value] : {std::pair(CurveWrap::Clamp, 8), {CurveWrap::Loop, 2}, {CurveWrap::PingPong, 6}}) {
        curve.wrap = wrap;
        EXPECT_FLOAT_EQ(curve.Evaluate(3.5f), value);
    }
}

} // namespace
} // namespace kelp
