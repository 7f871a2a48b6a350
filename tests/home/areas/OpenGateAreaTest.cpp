/*
 * Takes a gate through closed, opening, closing and open by switching a car on and off inside its
 * trigger, while an Actor item that is there throughout leaves it shut.
 */
#include "home/areas/OpenGateArea.h"

#include "support/EngineTest.h"

namespace kelp {

namespace {

using OpenGateAreaTest = EngineTest;

TEST_F(OpenGateAreaTest, OpensForTheVehicleAndFinishesClosingFirst) {
    LoadObjects(R"([
        {"name": "Wall", "OpenGateArea": {"gateTran": "Gate"}, "CircleCollider": {"isTrigger": true}, "children": [{"name": "Gate"}]},
        {"name": "Walker", "GameItem": {"itemType": "Actor"}, "CircleCollider": {"isTrigger": true}},
        {"name": "Car", "active": false, "GameItem": {"itemType": "Car"}, "CircleCollider": {"isTrigger": true}}])");
    // Each call goes on from the state that the one before it left, so their order matters.
    const auto stateAfter = [this](bool isCarThere, double seconds) {
        At("Car").SetActive(isCarThere);
        Play(seconds);
        return At("Wall").Get<OpenGateArea>().wallGateState;
    };
    EXPECT_EQ(stateAfter(false, 1), WallGateState::Close);
    EXPECT_EQ(stateAfter(true, 1), WallGateState::Opening);
    EXPECT_EQ(stateAfter(false, 1), WallGateState::Closing);
    // About 3.5 s after the opening began, which needs at most 3.1: a leftover end of it would
    // show as Open here.
    EXPECT_EQ(stateAfter(true, 1.5), WallGateState::Closing) << "past the end of the interrupted opening";
    EXPECT_EQ(stateAfter(false, 1), WallGateState::Close);
    EXPECT_EQ(stateAfter(true, 3.1), WallGateState::Open);
    EXPECT_FLOAT_EQ(At("Wall/Gate").GetTransform().LocalPosition().y, 6.5f);
}

} // namespace

} // namespace kelp
