/*
 * Plays a small door animation written as JSON and checks the pose of its Panel, the current state
 * and the events raised on the way. The fixture spawns an object but tests a copy of it, so the
 * tracks have to move the copy's own parts. Triggers, parameters and the end of a state lead from
 * one state to the next.
 */
#include "engine/tween/Animator.h"

#include "support/EngineTest.h"

namespace kelp {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        WriteContent("animations/Door.json", R"({
            "parameters": {"State": 0},
            "states": {
                "Idle": {},
                "Show": {"tracks": [{"path": "Panel", "relative": true, "scale": [[0, 0.5], [1, 1]]}],
                         "events": [[0.5, "Half"]], "next": "Idle"},
                "Run": {"loop": true, "tracks": [{"path": "Panel", "position": [[0, [1, 0]], [1, [3, 0]]]}],
                        "events": [[0, "Step"]]}
            },
            "transitions": [{"to": "Show", "trigger": "Show"}, {"from": "Idle", "to": "Run", "when": "State", "is": 1},
                            {"from": "Run", "to": "Idle", "when": "State", "below": 1}]
        })");
        SceneObject& original = Spawn(R"({"Animator": {"animation": "Door"},
            "children": [{"name": "Frame", "children": [{"name": "Panel", "scale": 4}]}]})");
        animator = &Instantiate(original.Get<Animator>());
        // The tracks say just "Panel" although it lies below Frame: a part is found by name on a
        // deeper level too.
        panel = animator->GetTransform().Find("Frame/Panel");
        animator->OnEvent.Subscribe(Owner(), [this](const std::string& name) { events.push_back(name); });
    }

    Animator* animator;
    Transform* panel;
    std::vector<std::string> events;
};

TEST_F(AnimatorTest, TriggerShowsTheFirstPoseAtOnceAndTheEndLeadsOn) {
    animator->SetTrigger("Show");
    // A relative scale multiplies the 4 that Panel had: 4 * 0.5 = 2 now, and 4 * 0.875 = 3.5 after
    // 0.75 seconds.
    EXPECT_EQ(panel->LocalScale().x, 2);
    Play(0.75);
    EXPECT_NEAR(panel->LocalScale().x, 3.5, 0.05);
    Play(0.5);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    // Idle has no track for Panel, which therefore returns to its own scale.
    EXPECT_EQ(panel->LocalScale().x, 4);
    EXPECT_THAT(events, ElementsAre("Half"));
}

TEST_F(AnimatorTest, ParametersPickStatesAndEnablingStartsAfresh) {
    animator->speed = 2;
    animator->SetInt("State", 1);
    Play(0.75);
    // At double speed 0.75 seconds make 1.5 of animation, half way through the second loop. Step
    // sits at time 0 and so comes once for each loop begun.
    EXPECT_NEAR(panel->LocalPosition().x, 2, 0.1);
    EXPECT_THAT(events, ElementsAre("Step", "Step"));
    animator->SetInt("State", 0);
    EXPECT_EQ(panel->LocalPosition().x, 0);

    animator->SetInt("State", 1);
    animator->Object().SetActive(false);
    animator->Object().SetActive(true);
    // The state and the pose start over although State was 1 before the object went inactive.
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_EQ(panel->LocalPosition().x, 0);
}

TEST_F(AnimatorTest, AnEventMaySwitchTheObjectOff) {
    // Switches the animator off from inside its own advance. An inactive animator is in no state,
    // so its name is empty.
    animator->OnEvent.Subscribe(Owner(), [this] { animator->Object().SetActive(false); });
    animator->Play("Show");
    Play(2);
    EXPECT_EQ(animator->CurrentState(), "");
}

TEST_F(AnimatorTest, MistakesInDataAreFaults) {
    for (const auto& [animation, complaint] :
         {std::pair(R"("Door")", "\"Panel\" leads nowhere"),
          {R"({"states": {"A": {"next": "B"}}})", "no state \"B\""},
          {R"({"states": {"A": {"tracks": [{"alpha": [[0, 1]]}]}}})", "no Alpha"},
          {R"({"states": {"A": {"tracks": [{"scale": [[1, 1], [0, 2]]}]}}})", "order of time"}}) {
        // The first row names the animation file of the fixture; the others write the animation in
        // place.
        Spawn(std::string(R"({"Animator": {"animation": )") + animation + "}}");
        Frames();
        EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr(complaint)));
    }
}

} // namespace
} // namespace kelp
