/*
 * Spawns effects from inline JSON, lets simulated time pass with Play (seconds) or Frames (a
 * count), then reads the transform, mesh or animator state they left behind. Where a delay or a
 * lifetime is tested, checks fall on both sides of the deadline, so the durations within one test
 * add up. The gradient and geometry cases need no clock and call the effect's methods directly.
 */
#include "engine/render/MeshView.h"
#include "engine/tween/Animator.h"
#include "support/EngineTest.h"
#include "ui/effects/CameraShake.h"
#include "ui/effects/LightningBolt2D.h"
#include "ui/effects/TextGradientColor.h"

namespace kelp {
namespace {

using EffectsTest = EngineTest;

TEST_F(EffectsTest, OverlappingShakesLeaveTheCameraWhereItWas) {
    auto& shaker = Spawn(R"({"position": [1, 2, 3], "CameraShake": {"cameraTran": "."}})").Get<CameraShake>();
    shaker.Shake();
    Frames(4);
    EXPECT_NE(shaker.GetTransform().Position(), Vec3(1, 2, 3));
    // Starts while the first shake still holds the camera off its place. Taking that position as
    // the one to return to would leave the camera displaced for good.
    shaker.Shake();
    Play(0.6);
    EXPECT_EQ(shaker.GetTransform().Position(), Vec3(1, 2, 3));
}

TEST_F(EffectsTest, DelaysStartAgainWithEachActivation) {
    const Ref<SceneObject> object = Spawn(R"({"DelayShowWithAction": {}, "DelayToDestroy": {"delayTime": 5}})");
    Play(3.5);
    object->SetActive(false);
    object->SetActive(true);
    // 3.5 + 2.9 = 6.4 seconds since the spawn, past the delay of 5, yet the object lives: the
    // switch off and on restarted both delays. It appears by 4.1 seconds after the restart and is
    // gone by 5.1.
    Play(2.9);
    EXPECT_EQ(object->GetTransform().LocalScale(), Vec3(0));
    Play(1.2);
    EXPECT_EQ(object->GetTransform().LocalScale(), Vec3(1));
    Play(1);
    EXPECT_FALSE(object);
}

TEST_F(EffectsTest, BreathingAndSpinningNeverStick) {
    const Transform& object =
        Spawn(R"({"ObjectScaleBreath": {}, "ObjectRotator": {"PreFrameAngles": [7, 0, 0]}})").GetTransform();
    Frames(100);
    EXPECT_NEAR(object.LocalScale().x, 1.1f, 0.31f);
    // 100 frames of 7 degrees make 700. Comparing directions instead of angles keeps whole turns
    // out of the result.
    EXPECT_LT(Distance(object.Up(), AngleAxis(700, AxisRight) * AxisUp), 0.01f);
}

// AutoShowPopup is listed before the Animator it triggers, so the trigger must not depend on the
// order of the keys.
TEST_F(EffectsTest, APopupShowsWhereverItsAnimatorStandsInTheFile) {
    const SceneObject& object = Spawn(R"({"AutoShowPopup": {}, "Animator": {"animation": {
        "states": {"Idle": {}, "Shown": {}}, "transitions": [{"to": "Shown", "trigger": "Show"}]}}})");
    EXPECT_EQ(object.Get<Animator>().CurrentState(), "Shown");
}

TEST_F(EffectsTest, AGradientCutsACharacterAtItsInnerKeys) {
    const auto& effect = Spawn(R"({"TextGradientColor": {"isMultiplyTextColor": true,
        "gradientColor": [[0, "#ffffff"], [0.25, "#800000"], [1, "#000000"]]}})")
                             .Get<TextGradientColor>();
    UiMesh quad = UiMesh::Quad({0, 0, 10, 100}, Color::White());
    effect.ModifyQuad(quad);
    std::vector<std::pair<float, int>> heightsAndReds;
    for (const DrawVertex& v : quad.vertices) heightsAndReds.emplace_back(v.position.y, RoundToInt(v.color.r * 255));
    // Key 0 is the top edge, so the key at 0.25 cuts the 100 high quad at 100 - 25 = 75. Both
    // halves share that row: six vertices, four triangles.
    EXPECT_EQ(heightsAndReds, (decltype(heightsAndReds){{100, 254}, {100, 254}, {75, 127}, {75, 127}, {0, 0}, {0, 0}}));
    EXPECT_EQ(quad.indices.size(), 12u);
}

TEST_F(EffectsTest, AnArcJoinsItsEndsAndKeepsItsShapeUntilItsLifeIsOver) {
    auto& bolt = Spawn(R"({"LightningBolt2D": {"startPoint": [1, 1], "endPoint": [5, 3], "jitter": 0, "bendSpeed": 0,
                                               "arcLifetimeMin": 1, "isPlaying": false}})")
                     .Get<LightningBolt2D>();
    const MeshView& view = bolt.Object().Get<MeshView>();
    EXPECT_TRUE(view.Vertices().empty());
    bolt.FireOnce();
    // A copy, because the arc is replaced further down and the old shape is still needed for
    // comparison.
    const std::vector<Vec2> points = bolt.Arcs().at(0).points;
    EXPECT_EQ(bolt.GetTransform().PointToWorld(Vec3(points.front(), 0)), Vec3(1, 1, 0));
    EXPECT_EQ(bolt.GetTransform().PointToWorld(Vec3(points.back(), 0)), Vec3(5, 3, 0));
    Play(0.9);
    EXPECT_EQ(bolt.Arcs()[0].points, points);
    EXPECT_EQ(view.Vertices().size(), 3u * 2 * 20);
    Play(0.2);
    EXPECT_TRUE(view.Vertices().empty());

    bolt.isPlaying = true;
    Frames();
    EXPECT_EQ(bolt.Arcs()[0].points.size(), 20u);
    EXPECT_NE(bolt.Arcs()[0].points, points);
}

TEST(LightningGeometryTest, AnglesGoRightRoundAndParallelLinesDoNotMeet) {
    using Bolt = LightningBolt2D;
    for (const float angle : {0.0f, 30.0f, 135.0f, 270.0f})
        EXPECT_NEAR(Bolt::Vector2Angle(Bolt::Angle2Vector(angle, 3)), angle, 0.001f);
    // The lines y = x and x + y = 4 meet at (2, 2), beyond both pairs of points: they count as
    // endless lines, not segments. Nearly parallel lines, and a line whose two points coincide,
    // give no result.
    EXPECT_EQ(Bolt::LineIntersectionPoint({0, 0}, {1, 1}, {4, 0}, {3, 1}), Vec2(2, 2));
    EXPECT_FALSE(Bolt::LineIntersectionPoint({0, 0}, {100, 0}, {0, 1}, {100, 1.001f}));
    EXPECT_FALSE(Bolt::LineIntersectionPoint({1, 1}, {1, 1}, {0, 0}, {1, 0}));
}

} // namespace
} // namespace kelp
