/*
 * Steps small physics scenes and compares what listeners hear with the contacts that geometry
 * predicts. Put spawns an object from JSON and usually adds an Ear, which writes each contact as
 * "name verb other" into the fixture's notes. Steps runs frames of exactly one fixed step and
 * hands over the notes heard since its last call, so each expectation covers just that stretch.
 * Events come once for each listening side, and their order within a step is part of what several
 * tests check.
 */
#include <set>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/SmoothMotion.h"
#include "support/EngineTest.h"

namespace kelp {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Writes down what it hears.
struct Ear : Component, ContactListener {
    void Note(const char* what, Collider& other) { notes->push_back(Object().Name() + what + other.Object().Name()); }
    void OnTriggerEnter(Collider& other) override {
        Note(" meets ", other);
        // Runs after the note is written, so a handler that throws or switches its object off
        // cannot lose the record.
        Invoke(onEnter);
    }
    // Only counted, as a note for each step would swamp the enters and exits.
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { Note(" leaves ", other); }
    void OnCollisionEnter(Collider& other) override { Note(" hits ", other); }
    void OnCollisionExit(Collider& other) override { Note(" frees ", other); }

    std::vector<std::string>* notes = nullptr;
    Action onEnter;
    int stays = 0;
};

class PhysicsTest : public EngineTest {
protected:
    static constexpr const char* Trigger = R"("CircleCollider": {"isTrigger": true})";
    static constexpr const char* Ball = R"("Body": {}, "CircleCollider": {})";

    // The notes are destroyed before the base class's members, so the engine goes first in case
    // listeners still hear exits while it shuts down.
    ~PhysicsTest() override { engine.reset(); }

    SceneObject& Put(const std::string& name, const std::string& keys, bool listens = true) {
        SceneObject& object = Spawn("{\"name\": \"" + name + "\", " + keys + "}");
        if (listens) object.Add<Ear>().notes = &notes;
        return object;
    }
    /// What was heard since the last call, up to the end of these steps.
    std::vector<std::string> Steps(int count = 1) {
        for (int i = 0; i < count; ++i) engine->Frame(Time::FixedStep);
        // Handing over empties the list, so no note is reported twice.
        return std::exchange(notes, {});
    }

    std::vector<std::string> notes;
};

TEST_F(PhysicsTest, TriggersFollowPositionScaleRotationAndLayer) {
    SceneObject& beam = Put("beam", R"("BoxCollider": {"isTrigger": true, "size": [4, 0.2], "offset": [2, 0]})");
    SceneObject& dot = Put("dot", Trigger, false);
    dot.GetTransform().SetPosition({0, 6, 0});
    beam.GetTransform().SetEuler({0, 0, 90});
    // The beam now points up and covers y from 0 to 4, while the dot at 6 reaches down to 5.5.
    EXPECT_THAT(Steps(), ElementsAre());
    beam.GetTransform().SetLocalScale(Vec3(2));
    // Doubled, the beam reaches y = 8. The first of the three steps is the enter and the other two
    // are stays.
    EXPECT_THAT(Steps(3), ElementsAre("beam meets dot"));
    EXPECT_EQ(beam.Get<Ear>().stays, 2);
    // Nothing has moved, so the contact ends because of the layer alone.
    dot.SetLayer(17);
    EXPECT_THAT(Steps(), ElementsAre("beam leaves dot"));
}

TEST_F(PhysicsTest, ASpentBulletHurtsOneEnemyOnly) {
    SceneObject& bullet = Put("bullet", std::string(Trigger) + R"(, "layer": 14)");
    bullet.Get<Ear>().onEnter = [&] { bullet.SetActive(false); };
    Put("a", std::string(Ball) + R"(, "layer": 12, "position": [-0.7, 0])");
    Put("b", std::string(Ball) + R"(, "layer": 12, "position": [0.7, 0])");
    // The bullet overlaps both enemies, 0.7 away on either side. Switched off by its first
    // contact, it must never tell b, yet the contact with a still ends properly in the same step.
    EXPECT_THAT(Steps(), ElementsAre("bullet meets a", "a meets bullet", "bullet leaves a", "a leaves bullet"));
}

TEST_F(PhysicsTest, ReuseAndDestructionEndContacts) {
    Put("area", Trigger);
    SceneObject& ball = Put("ball", Ball, false);
    Steps();
    ball.SetActive(false);
    ball.SetActive(true);
    // Switching off and on tells nothing at once; the next step reports the old contact's end and
    // then a new one.
    EXPECT_THAT(notes, ElementsAre());
    EXPECT_THAT(Steps(), ElementsAre("area leaves ball", "area meets ball"));
    ball.Destroy();
    // The exit is told even for a destroyed object, and its name can still be read then.
    EXPECT_THAT(Steps(), ElementsAre("area leaves ball"));
}

TEST_F(PhysicsTest, AThrowingListenerSilencesNobodyElse) {
    Put("a", Trigger).Get<Ear>().onEnter = [] { throw std::runtime_error("boom"); };
    Put("b", Trigger);
    // The exception from a's handler must not keep b from hearing its side.
    EXPECT_THAT(Steps(), ElementsAre("a meets b", "b meets a"));
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("boom")));
}

TEST_F(PhysicsTest, ManyTriggersEachFindTheirOwnPartner) {
    for (int i = 0; i < 60; ++i) {
        // 37 and 60 share no factor, so each of the 60 places, 3 units apart, is used once in
        // mixed order: i = 2 gives 74 % 60 = 14 and x = 42.
        const Vec3 place(i * 37 % 60 * 3, 0, 0);
        Put("shot", std::string(Trigger) + R"(, "layer": 14)").GetTransform().SetPosition(place + Vec3(0.9f, 0, 0));
        Put("enemy", std::string(Ball) + R"(, "layer": 12)", false).GetTransform().SetPosition(place);
    }
    // Each shot is 0.9 from its own enemy and 2.1 from the next, and discs one unit across touch
    // below 1. Enemies do not listen, so there is one note a pair.
    EXPECT_EQ(Steps().size(), 60u);
}

// Many contacts come and go, and colliders are switched off and on, in every step.
TEST_F(PhysicsTest, EachContactOfAShiftingCrowdIsToldOnceAsItBeginsAndOnceAsItEnds) {
    constexpr int Count = 120;
    constexpr float Side = 12; // of the square they are put in, in units; each is a disc one unit across
    std::vector<SceneObject*> crowd;
    const std::string carried = std::string(R"("Body": {}, )") + Trigger;
    // Every third member has a body, so contacts with and without one are mixed.
    for (int i = 0; i < Count; ++i) crowd.push_back(&Put(std::to_string(i), i % 3 == 0 ? carried : Trigger));
    std::uint32_t seed = 12345;
    const auto next = [&seed](int below) {
        // A fixed sequence, the same in each run: the product wraps at 32 bits, and the shift
        // drops the weak low bits and keeps the result from being negative.
        return static_cast<int>((seed = seed * 1664525 + 1013904223) >> 8) % below;
    };
    std::set<std::pair<std::string, std::string>> heard; // who is touching whom, from what the listeners were told
    for (int step = 0; step < 60; ++step) {
        for (SceneObject* member : crowd) {
            if (next(10) == 0) member->SetActive(!member->IsActiveSelf());
            // On a grid whose points are never one unit apart, so that no pair is a close call.
            constexpr float Grid = 0.3f;
            // 40 points a side. The distances nearest to one unit are 0.3 * sqrt(10) = 0.95, which
            // touches, and 0.3 * sqrt(13) = 1.08, which does not.
            constexpr int Points = static_cast<int>(Side / Grid);
            if (next(2) == 0) member->GetTransform().SetPosition(Vec3(next(Points), next(Points), 0) * Grid);
        }
        for (const std::string& note : Steps()) {
            const std::size_t space = note.find(' '), last = note.rfind(' ');
            // The names are plain numbers, so the first and last space bound them.
            const std::pair pair(note.substr(0, space), note.substr(last + 1));
            const bool meets = note.find(" meets ") != std::string::npos;
            // A pair may begin only if it is not yet touching and end only if it is, which catches
            // doubled and stray events.
            EXPECT_EQ(heard.count(pair), meets ? 0u : 1u) << note << " in step " << step;
            if (meets)
                heard.insert(pair);
            else
                heard.erase(pair);
        }
        // Worked out afresh from positions alone and in both orders, since both members of a pair
        // listen.
        std::set<std::pair<std::string, std::string>> touching;
        for (const SceneObject* a : crowd)
            for (const SceneObject* b : crowd)
                if (a != b && a->IsActiveSelf() && b->IsActiveSelf() &&
                    Distance(a->GetTransform().Position(), b->GetTransform().Position()) < 1)
                    touching.insert({a->Name(), b->Name()});
        ASSERT_EQ(heard, touching) << "after step " << step;
    }
}

TEST_F(PhysicsTest, WallsStopBodiesOnTheGroundAndTransformsTeleportThem) {
    Put("fence", R"("EdgeCollider": {"plane": "XZ", "points": [[-5, 3], [0, 3], [5, 3]]})", false);
    SceneObject& cart = Put("cart", R"("position": [0, 2, 0], "Body": {"plane": "XZ"}, "CircleCollider": {})");
    cart.Get<Body>().SetVelocity({0, 9, 20});
    EXPECT_THAT(Steps(20), ElementsAre("cart hits fence"));
    // The fence is at z = 3 and the cart's radius is 0.5, so it stops at 2.5. Its height stays 2
    // because a body in the XZ plane ignores the upward 9.
    EXPECT_LT(Distance(cart.GetTransform().Position(), Vec3(0, 2, 2.5f)), 0.03f);
    cart.GetTransform().SetPosition({0, 2, 8});
    EXPECT_THAT(Steps(), ElementsAre("cart frees fence"));
    // Setting the position jumps past the fence, and the body must not pull the cart back.
    EXPECT_NEAR(cart.GetTransform().Position().z, 8, 0.01);
}

// The rider's body steps before the cart's, which then carries it along: the gate must see it where it is taken.
TEST_F(PhysicsTest, ABodyOnAMovingBodyMeetsWhereThatOneTakesIt) {
    SceneObject& rider = Put("rider", Ball, false);
    SceneObject& cart = Put("cart", R"("Body": {})", false);
    rider.GetTransform().SetParent(&cart.GetTransform());
    Put("gate", std::string(Trigger) + R"(, "position": [2.5, 0])");
    cart.Get<Body>().SetVelocity({1 / Time::FixedStep, 0, 0}); // a unit a step
    // After one step the rider is at 1, still 1.5 from the gate; after two it is at 2 and
    // overlaps. Tested before the cart carries it, it would be found a step late.
    EXPECT_THAT(Steps(), ElementsAre());
    EXPECT_THAT(Steps(), ElementsAre("gate meets rider"));
    EXPECT_NEAR(rider.GetTransform().Position().x, 2, 1e-4);
}

TEST_F(PhysicsTest, ForcesImpulsesAndMovesCountWithTheMass) {
    SceneObject& ball = Put("ball", R"("Body": {"mass": 4}, "CircleCollider": {})");
    Body& body = ball.Get<Body>();
    body.AddForce({200, 0, 0});
    body.AddImpulse({0, 8, 0});
    Steps(2);
    // The force lasts for one step, 200 / 4 * 0.02 = 1, although two were run; the impulse gives 8
    // / 4 = 2 at once.
    EXPECT_LT(Distance(body.Velocity(), Vec3(1, 2, 0)), 1e-4f);
    // Takes away the velocity, which would otherwise carry the ball on past its target.
    body.Sleep();
    body.MoveTo({1, 1, 0});
    Steps(3);
    // The move wakes the body, and the steps after its arrival must leave it there.
    EXPECT_LT(Distance(ball.GetTransform().Position(), Vec3(1, 1, 0)), 1e-4f);
}

TEST_F(PhysicsTest, AKinematicBodyPushesAndTripsTriggersButNothingStopsIt) {
    SceneObject& ram = Put("ram", R"("Body": {"kind": "Kinematic", "mass": 2}, "CircleCollider": {})");
    SceneObject& ball = Put("ball", std::string(Ball) + R"(, "position": [1.5, 0.6])", false);
    Put("wall", R"("position": [4, -0.5], "BoxCollider": {})", false);
    Put("line", std::string(Trigger) + R"(, "position": [6, -0.5])", false);
    Body& body = ram.Get<Body>();
    body.SetVelocity({6, 0, 0});
    body.AddImpulse({0, 50, 0});
    body.AddForce({0, 50, 0});
    // No note names the wall: the ram passes through it unhindered and unheard.
    EXPECT_THAT(Steps(50), ElementsAre("ram hits ball", "ram frees ball", "ram meets line"));
    // 50 steps of 0.02 at speed 6 make exactly 6, so neither the push nor the impulse nor the
    // force had any effect.
    EXPECT_LT(Distance(ram.GetTransform().Position(), Vec3(6, 0, 0)), 1e-3f);
    EXPECT_GT(ball.GetTransform().Position().y, 1);

    body.SetKind(BodyKind::Dynamic);
    body.AddForce({-600, 0, 0});
    Steps();
    // Once dynamic, the body answers to forces: -600 / 2 * 0.02 = -6 cancels the velocity it kept.
    EXPECT_NEAR(body.Velocity().x, 0, 1e-3);
}

TEST_F(PhysicsTest, ASmoothedBodyIsShownMovingEvenlyInEveryFrame) {
    SceneObject& ball = Put("ball", R"("Body": {}, "SmoothMotion": {}, "CircleCollider": {})");
    ball.Get<Body>().SetVelocity({6, 0, 0});
    Frames(3);
    for (int i = 0; i < 12; ++i) {
        const float before = SmoothMotion::ShownPosition(ball.GetTransform()).x;
        Frames();
        // At 6 units a second, a frame of 1/60 is 0.1. Steps of 0.02 do not line up with frames,
        // so the unsmoothed position would move by 0.12 in some and not at all in others.
        EXPECT_NEAR(SmoothMotion::ShownPosition(ball.GetTransform()).x - before, 0.1, 1e-3);
    }
}

} // namespace
} // namespace kelp
