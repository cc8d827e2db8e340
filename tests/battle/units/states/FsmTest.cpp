/*
 * Drives a state machine built from JSON and checks the order in which it calls its states' hooks.
 * The test states write each call to the shared Hooks list, which TakeCalls reads and empties, so
 * every expectation covers only what happened since the last take. Refused changes are checked by
 * their log lines, and faulty templates by the error they raise.
 */
#include "battle/units/states/Fsm.h"

#include "battle/units/states/UnitStates.h"
#include "support/BattleTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The machine's states come from JSON, so a test cannot hand them a list; they reach this one
// through Get().
struct Hooks : Engine::Facility<Hooks> {
    std::vector<std::string> calls;
};

class NotingState : public FsmState {
    void OnEnter(IFsm&) override { Note("enter"); }
    void OnUpdate(IFsm&) override { Note("update"); }
    void OnLeave(IFsm&) override { Note("leave"); }

    // GetClass() gives the concrete class, so one base serves both states and the notes still tell
    // them apart.
    void Note(std::string_view hook) const {
        Hooks::Get().calls.push_back(fmt::format("{} {}", hook, GetClass().name));
    }
};

class StateA final : public NotingState {};
class StateB final : public NotingState {};

class FsmTest : public BattleTest {
protected:
    // The JSON names these classes, so they must be registered before a machine is made.
    FsmTest() { Register<StateA, StateB>(); }

    // StateB sits on a child object, to show that states below the machine are gathered too. The
    // step starts the machine, which enters and updates its initial state.
    IFsm& MakeMachine(std::string_view json = R"({"Actor": {}, "Fsm": {"initStateType": "StateA"}, "StateA": {},
                                                  "children": {"States": {"StateB": {}}}})") {
        IFsm& fsm = Make(json).RequireComponent<Actor>().Fsm();
        Step();
        return fsm;
    }

    static std::vector<std::string> TakeCalls() { return std::exchange(Hooks::Get().calls, {}); }
};

TEST_F(FsmTest, Change_LeavesThenEntersAndRemembersTheWayBack) {
    IFsm& fsm = MakeMachine();
    EXPECT_THAT(TakeCalls(), ElementsAre("enter StateA", "update StateA"));
    EXPECT_EQ(fsm.FsmStateCount(), 2);

    // There is no previous state yet, so nothing is called.
    fsm.BackToPreviousState();
    EXPECT_THAT(TakeCalls(), ElementsAre());

    EXPECT_TRUE(fsm.ChangeState<StateB>());
    Step();
    fsm.BackToPreviousState();
    EXPECT_THAT(TakeCalls(),
                ElementsAre("leave StateA", "enter StateB", "update StateB", "leave StateB", "enter StateA"));
    // Going back is a change like any other: the state just left becomes the previous one.
    EXPECT_EQ(fsm.PreviousState(), fsm.GetState<StateB>());
    // With true a base class matches as well; without it only the exact class does.
    EXPECT_TRUE(fsm.IsCurrentState<NotingState>(true));
    EXPECT_FALSE(fsm.IsCurrentState<NotingState>());
}

TEST_F(FsmTest, ChangeToTheCurrentOrAnUnknownState_WarnsAndTouchesNothing) {
    IFsm& fsm = MakeMachine();
    // Drops the calls made at the start, so that the empty list below speaks for the refused
    // changes alone.
    TakeCalls();

    EXPECT_FALSE(fsm.ChangeState<StateA>());
    EXPECT_FALSE(fsm.ChangeState<Unit_Run_State>());

    EXPECT_THAT(TakeCalls(), ElementsAre());
    EXPECT_THAT(LogLines(), Contains(HasSubstr("StateA but it's already the active State.")));
    EXPECT_THAT(LogLines(), Contains(HasSubstr("Can't find State of type: Unit_Run_State")));
}

TEST_F(FsmTest, WithoutAnInitialState_RestsInTheNullState) {
    IFsm& fsm = MakeMachine(R"({"Actor": {}, "Fsm": {}, "StateA": {}})");
    EXPECT_TRUE(fsm.IsCurrentState<NullState>());

    fsm.ChangeState<StateA>();
    fsm.BackToDefaultState();
    EXPECT_TRUE(fsm.IsCurrentState<NullState>());
}

TEST_F(FsmTest, TemplateWithADoubledOrMissingState_IsRefusedWhenLoaded) {
    // Make runs inside a lambda so that the matcher can catch its error. No step follows, so the
    // refusal must come from loading itself.
    EXPECT_THAT([&] { Make(R"({"Fsm": {}, "StateA": {}, "children": {"More": {"StateA": {}}}})"); },
                FailsWith("has StateA twice"));
    EXPECT_THAT([&] { Make(R"({"Fsm": {"initStateType": "StateB"}, "StateA": {}})"); },
                FailsWith("lacks its initial state StateB"));
}

} // namespace
