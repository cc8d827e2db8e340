/*
 * Tests how a brain turns yes and no answers into changes of state, when it asks, and how the
 * decisions themselves judge an actor. Decisions are assets loaded by name: "Yes" and "No" answer
 * with a fixed value and count how often they were asked, while states write their names into the
 * object's tag. A test builds rules from these as JSON, steps the game and compares the tag or the
 * counts. Since loading a name again gives the same decision, the counts can be read from outside
 * the brain.
 */
#include "battle/units/CombatTest.h"
#include "battle/units/ai/BrainDecision.h"

using namespace Engine;

namespace {

class Fixed final : public BrainDecision {
public:
    static void Describe(Schema<Fixed>& schema) { schema.Field("answer", &Fixed::answer); }

    // The method is const, so the count it keeps has to be mutable.
    bool Decide(Actor&) const override {
        ++asked;
        return answer;
    }

    bool answer = false;
    mutable int asked = 0;
};

/// Adds its class's name to the object's tag whenever it is entered.
class TracedState : public FsmState {
    // The initial state is entered too, so each expected path below begins with "A".
    void OnEnter(IFsm&) override { GetObject().SetTag(GetObject().Tag() + std::string(GetClass().name)); }
};

class A final : public TracedState {};
class B final : public TracedState {};
class C final : public TracedState {};

class BrainTest : public CombatTest {
protected:
    BrainTest() {
        // The classes must be known before content that names them is loaded. "No" leaves out its
        // answer and so keeps the default, false.
        Register<Fixed, A, B, C>();
        WriteContent("assets/Yes.json", R"({"class": "Fixed", "answer": true})");
        WriteContent("assets/No.json", R"({"class": "Fixed"})");
    }

    Actor& MakeThinker(std::string_view brain) {
        return MakeFighter({}, fmt::format(R"("Fsm": {{"initStateType": "A"}}, "A": {{}}, "B": {{}}, "C": {{}},
                                              "Brain": {{{}}})",
                                           brain));
    }

    const BrainDecision& Decision(std::string_view json) {
        // A new number for each call, since a name used before could bring back the earlier
        // decision.
        const std::string name = fmt::format("Decision{}", ++m_Decisions);
        WriteContent("assets/" + name + ".json", json);
        return Assets::Get().Load<BrainDecision>(name);
    }

    static int TimesAsked(std::string_view name) { return Assets::Get().Load<Fixed>(name).asked; }

private:
    int m_Decisions = 0;
};

TEST_F(BrainTest, OneEvaluation_RunsTheGlobalRulesAndThenThoseOfTheState) {
    // A global rule that names a state for its answer ends the global round. After a yes nothing
    // more runs, even if that state is already active; after a no the rules of the state now
    // active follow, but only for an actor steered by AI. In the third row No leads to B, the next
    // global rule is not reached, and B's own rule leads on to C: "ABC".
    const struct {
        const char* what;
        const char* global;
        const char* inA;
        bool isSteered;
        const char* entered;
    } cases[] = {
        {"a global yes settles it", R"({"decision": "Yes", "trueState": "B"}, {"decision": "Yes", "trueState": "C"})",
         "", true, "AB"},
        {"also for the current state", R"({"decision": "Yes", "trueState": "A"})",
         R"({"decision": "Yes", "trueState": "B"})", true, "A"},
        {"a global no goes on to the new state's rules",
         R"({"decision": "No", "falseState": "B"}, {"decision": "Yes", "trueState": "A"})", "", true, "ABC"},
        {"but not without AI", R"({"decision": "No", "falseState": "B"})", "", false, "AB"},
        {"an answer without a state is passed over",
         R"({"decision": "Yes", "falseState": "B"}, {"decision": "No", "trueState": "B"})",
         R"({"decision": "No", "falseState": "C"})", true, "AC"},
        {"all of one state's rules run, and only those", "",
         R"({"decision": "Yes", "trueState": "C"}, {"decision": "No", "falseState": "C"},
            {"decision": "Yes", "trueState": "B"})",
         true, "ACB"},
    };
    // B always has a rule that leads to C, so a path that ends in B shows that B's own rules did
    // not run in the same evaluation.
    for (const auto& [what, global, inA, isSteered, entered] : cases) {
        Actor& actor = MakeThinker(fmt::format(R"("updateInterval": 0, "globalTransitions": [{}], "localTransitions": [
            {{"state": "A", "transitions": [{}]}},
            {{"state": "B", "transitions": [{{"decision": "Yes", "trueState": "C"}}]}}])",
                                               global, inA));
        actor.SetAI(isSteered);
        Step();
        EXPECT_EQ(actor.GetObject().Tag(), entered) << what;
    }
    // Two rows name the state that is already active. The brain has to notice this itself, or the
    // state machine would log a complaint.
    EXPECT_THAT(LogLines(), Not(Contains(testing::HasSubstr("already the active State"))));
}

TEST_F(BrainTest, Timer_DropsWhatIsLeftOver_AndStandsStillWhileLocked) {
    // The rule names no state, so the actor stays where it is and the rule only counts
    // evaluations. Carrying the rest of each interval over would bring more than four of them in
    // these steps.
    Actor& actor = MakeThinker(R"("updateInterval": 0.04, "globalTransitions": [{"decision": "Yes"}])");
    Step(14);
    EXPECT_EQ(TimesAsked("Yes"), 4);
    actor.Brain().SetLock(true);
    Step(10);
    // The time gathered before the lock still counts, so a single step is enough for the fifth
    // question; the ten locked steps asked nothing.
    actor.Brain().SetLock(false);
    Step();
    EXPECT_EQ(TimesAsked("Yes"), 5);
}

TEST_F(BrainTest, Group_FoldsFromTheLeft_AndAsksEveryDecision) {
    // The fold starts from false, which is why a lone Yes with "AND" gives false. "NONE" takes the
    // term's own answer, turned round by "isNot". In the last row Yes OR Yes gives true, and the
    // closing No still makes it false.
    const std::pair<const char*, bool> cases[] = {
        {"", false},
        {R"({"decision": "Yes", "operator": "AND"})", false},
        {R"({"decision": "No", "operator": "NONE", "isNot": true}, {"decision": "Yes"})", true},
        {R"({"decision": "Yes", "operator": "OR"}, {"decision": "No", "operator": "OR"})", true},
        {R"({"decision": "Yes", "operator": "NONE"}, {"decision": "Yes", "operator": "OR"}, {"decision": "No"})",
         false},
    };
    Actor& actor = MakeFighter();
    for (const auto& [terms, answer] : cases) {
        const std::string group = fmt::format(R"({{"class": "BrainDecisionGroup", "decisionOperators": [{}]}})", terms);
        EXPECT_EQ(Decision(group).Decide(actor), answer) << terms;
    }
    // These are all the terms of the table, so no decision is left out even where the result was
    // already settled, as in Yes OR No.
    EXPECT_EQ(TimesAsked("Yes"), 5);
    EXPECT_EQ(TimesAsked("No"), 3);
}

TEST_F(BrainTest, HealthConditions_IncludeTheirThreshold_AndDeathIsMarkedForGood) {
    const BrainDecision& rages = Decision(R"({"class": "AIIsRageHealthThreshold", "rageHealthThreshold": 0.3})");
    const BrainDecision& dead = Decision(R"({"class": "AIDead"})");
    Actor& actor = MakeFighter();
    // Of 100 health, 31 is just above the threshold of 0.3 and 30 lies exactly on it, which
    // already counts.
    actor.Health().SetCurrentHealth(31.0f);
    EXPECT_FALSE(rages.Decide(actor));
    actor.Health().SetCurrentHealth(30.0f);
    EXPECT_TRUE(rages.Decide(actor));
    EXPECT_FALSE(dead.Decide(actor));

    actor.Health().Kill();
    EXPECT_TRUE(dead.Decide(actor));
    // Healing does not take the mark of death back, so the decision goes by the mark and not by
    // the health.
    actor.Health().Healing(50.0f);
    EXPECT_TRUE(dead.Decide(actor));
    EXPECT_TRUE(actor.IsDead());
}

} // namespace
