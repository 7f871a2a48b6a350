/*
 * Exercises scene elements through one sample, Race: its state machine, its place in the registry
 * and the components attached to it. Registering a race fills its rival and runs OnInit, which
 * adds the states and the allowed transitions. From then on a change in the state model drives the
 * machine, and the states write what they see into the race's steps. Most checks compare those
 * steps and the error lines collected from the log.
 */
#include "core/elements/ElementBehavior.h"
#include "core/elements/GenericSceneElement.h"
#include "core/elements/SceneElementManager.h"
#include "support/EngineTest.h"

namespace kelp {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// OnInit adds no state for Unmapped, so the model can take this value while the machine can't
// follow.
KELP_ENUM(RacePhase, Null, Ready, Running, Done, Unmapped);

class Race : public GenericSceneElement<Race, RacePhase> {
public:
    // Asks for the Race whose ID is "rival" to be put into the member of that name.
    std::vector<InjectElementAttribute> InjectedMembers() override { return {{rival, "rival"}}; }
    void Free() override { steps.push_back("free"); }

    Ref<Race> rival;
    // Records whether the rival was there during OnInit, which can't be told from the member
    // afterwards.
    bool hadRivalAtInit = false;
    std::vector<std::string> steps;

private:
    // Defined below the states, because it creates them and their bodies need Race to be complete.
    void OnInit(const std::any&) override;
};
KELP_COMPONENT(Race);

struct Running : PhaseState<Race> {
    void begin() override { _context->steps.push_back("run"); }
};
struct Ready : PhaseState<Race> {
    // Changes the model again from inside the change that led here, so Ready ends before the outer
    // SetCurrentState has returned.
    void begin() override { _context->StateModel().SetCurrentState(RacePhase::Running); }
    // The next state is already known while this one ends, just as Done can still ask for the
    // previous one when it begins.
    void end() override { _context->steps.push_back(_machine->isNextInState<Running>() ? "to run" : "elsewhere"); }
};
struct Done : PhaseState<Race> {
    void begin() override { _context->steps.push_back(_machine->isPreviouslyInState<Running>() ? "ran" : "idled"); }
};

void Race::OnInit(const std::any&) {
    hadRivalAtInit = static_cast<bool>(rival);
    AddState(std::make_shared<Ready>(), RacePhase::Ready);
    AddState(std::make_shared<Running>(), RacePhase::Running);
    AddState(std::make_shared<Done>(), RacePhase::Done);
    // These two are the whole table: the machine refuses Done to Running, for example.
    AddStateTransition<Ready, Running>();
    AddStateTransition<Running, Done>();
}

class SceneElementTest : public EngineTest {
protected:
    SceneElementTest() {
        Log::OnMessage().Subscribe({}, [this](LogLevel level, const std::string& text) {
            if (level == LogLevel::Error) errors.push_back(text);
        });
    }
    // The handler captures this fixture and was subscribed without an owner, so it has to be
    // removed before errors is destroyed.
    ~SceneElementTest() override { Log::OnMessage().Clear(); }

    // Sets the ID before registering, since the registry goes by it. When the ID is taken, the
    // manager logs an error and the new, unregistered race is returned all the same.
    Race& Register(const std::string& id) {
        Race& race = SceneObject::Create(id).Add<Race>();
        race.ID = id;
        manager.RegisterElement(race);
        return race;
    }

    SceneElementManager& manager = SceneElementManager::Instance();
    std::vector<std::string> errors;
};

TEST_F(SceneElementTest, TheMachineFollowsTheModelAlongAllowedChangesOnly) {
    Race& race = Register("race");
    std::vector<std::string> changes;
    race.StateModel().OnStateChange.Subscribe(
        race, [&](RacePhase from, RacePhase to) { changes.push_back(Format("{0}>{1}", from, to)); });

    using enum RacePhase;
    for (const RacePhase phase : {Ready, Running, Done, Running, Unmapped}) race.StateModel().SetCurrentState(phase);

    EXPECT_THAT(race.steps, ElementsAre("to run", "run", "ran"));
    // Ready moves on to Running before this listener hears of the first change, so it sees
    // Ready>Running twice and never the step into Ready. Done>Running is listed although the
    // machine refused it: the model changes regardless, and steps shows no second "run".
    EXPECT_THAT(changes,
                ElementsAre("Ready>Running", "Ready>Running", "Running>Done", "Done>Running", "Running>Unmapped"));
    EXPECT_THAT(errors, ElementsAre(HasSubstr("StateMachine not`t have transition from "),
                                    "Failed to change state to [Unmapped] because it's not added in StateMachine."));
}

TEST_F(SceneElementTest, RevertingAndLeavingAllStatesBypassTheTable) {
    PhaseMachine<Race> machine(Register("race"), std::make_shared<Running>());
    machine.addState(std::make_shared<Done>());
    int changes = 0;
    machine.onStateChanged.Subscribe({}, [&] { ++changes; });

    // With no earlier state to go back to, reverting stays in Running; changing to the current
    // state is no change either, so the count remains 0.
    EXPECT_EQ(machine.revertToPreviousState(), &machine.getState<Running>());
    machine.changeState<Running>();
    EXPECT_EQ(changes, 0);

    machine.AddStateTransition<Running, Done>();
    machine.changeState<Done>();
    // The table has no way from Done to Running, but reverting doesn't consult it. A second revert
    // returns to Done, the state just left.
    EXPECT_EQ(machine.revertToPreviousState(), &machine.getState<Running>());
    EXPECT_EQ(machine.revertToPreviousState(), &machine.getState<Done>());
    machine.changeNullState();
    machine.changeState<Running>();
    EXPECT_TRUE(machine.isInState<Running>());
    // Done, back to Running, back to Done, no state, and Running again make five. The last needs
    // no transition because the machine was in no state.
    EXPECT_EQ(changes, 5);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(SceneElementTest, TheRegistryResolvesByClassAndIdAndRefusesADuplicate) {
    Race& first = Register("first");
    // While a single Race is registered it answers to any ID. With two, an unknown ID gives null,
    // and asking by class alone gives the first.
    EXPECT_EQ(manager.Resolve(typeid(Race), "other"), &first);
    Race& second = Register("second");
    EXPECT_EQ(manager.Resolve<Race>(), &first);
    EXPECT_EQ(manager.Resolve(typeid(Race), "other"), nullptr);

    // The inner call makes another race with a taken ID, which is refused; unregistering that one
    // fails as well and leaves the registered "second" in place.
    manager.UnregisterElement(Register("second"));
    EXPECT_EQ(manager.Resolve(typeid(Race), "second"), &second);
    EXPECT_THAT(errors, ElementsAre("An element with the same id [second] already exists.",
                                    "Element manager doesn't contain an element with ID [second]"));

    manager.UnregisterElement(first);
    EXPECT_THAT(first.steps, ElementsAre("free"));
    // A destroyed element leaves the registry by itself, once a frame has passed.
    second.Object().Destroy();
    Frames();
    EXPECT_EQ(manager.Resolve<Race>(), nullptr);
}

TEST_F(SceneElementTest, AConfigFillsItsElementsBeforeInitAndUnregistersThem) {
    LoadObjects(R"([{"name": "A", "Race": {"ID": "a"}}, {"name": "B", "Race": {"ID": "rival"}},
                    {"name": "Config", "SceneElementConfig": {"_elements": ["/A", "/B"]}}])");
    const Race& race = At("A").Get<Race>();
    // A comes first in the list and still has B at its init, so the references are filled before
    // the first OnInit runs.
    EXPECT_TRUE(race.hadRivalAtInit);
    EXPECT_EQ(race.rival.Get(), &At("B").Get<Race>());

    // Only the config object is destroyed; A and B stay in the scene but are no longer registered.
    At("Config").Destroy();
    Frames();
    EXPECT_EQ(manager.Resolve<Race>(), nullptr);
}

TEST_F(SceneElementTest, ComponentsGetTheirElementAndFindEachOther) {
    struct Steering : ElementComponent<Race> {
        void OnActivate() override { Context().steps.push_back("on"); }
        void OnDeactivate() override { Context().steps.push_back("off"); }
    };
    Race& race = Register("race");
    SceneObject& board = SceneObject::Create("Board");
    auto& panel = SceneObject::Create("Panel", &board.GetTransform()).Add<ElementSubUI<Race>>();
    // The panel is closed before the board is tied to a race, and still finds its element through
    // the board above it.
    panel.CloseUI();
    race.Views().Add(&board.Add<ElementUI<Race>>());
    race.Views().Add(std::make_shared<Steering>());
    EXPECT_EQ(&panel.Context(), &race);

    Steering& steering = race.GetView<ElementUI<Race>>().Get<Steering>();
    steering.Deactivate();
    steering.Activate();
    steering.Activate();
    for (const auto& view : race.Views().Components()) view->Deactivate();
    // Adding a component doesn't activate it. The first Deactivate and the second Activate change
    // nothing and so run no hook, which leaves one "on" and one "off".
    EXPECT_THAT(race.steps, ElementsAre("on", "off"));
    EXPECT_FALSE(board.IsActiveSelf());

    race.Views().Remove(&steering);
    EXPECT_FALSE(race.Views().Contains<Steering>());
    EXPECT_THROW(race.GetView<Steering>(), std::logic_error);
}

} // namespace
} // namespace kelp
