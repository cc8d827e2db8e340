/*
 * Turns the answers of configured decisions into state changes, one round per interval. Global
 * rules go first, and local rules follow unless a global yes has settled the state. Decisions may
 * act on the actor as they answer, so the order of the rules matters.
 */
#include "battle/units/ai/Brain.h"

#include "battle/units/actors/Actor.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace {

/// Answers whether the transition names a state for this answer, be it the current one or not.
bool Follow(const BrainTransition& transition, bool answer, IFsm& fsm) {
    const StateClass state = answer ? transition.TrueState : transition.FalseState;
    // Skipping the current state keeps a rule that still holds from entering it anew each round.
    if (state && !fsm.IsCurrentState(state)) {
        fsm.ChangeState(state);
    }
    return static_cast<bool>(state);
}

} // namespace

void BrainTransition::Describe(Engine::Schema<BrainTransition>& schema) {
    schema.Required("decision", &BrainTransition::Decision);
    schema.Field("trueState", &BrainTransition::TrueState);
    schema.Field("falseState", &BrainTransition::FalseState);
}

void BrainLocalTransition::Describe(Engine::Schema<BrainLocalTransition>& schema) {
    schema.Required("state", &BrainLocalTransition::StateType);
    schema.Field("transitions", &BrainLocalTransition::Transitions);
}

void Brain::Describe(Engine::Schema<Brain>& schema) {
    schema.Field("updateInterval", &Brain::m_UpdateInterval);
    schema.Field("globalTransitions", &Brain::m_GlobalTransitions);
    schema.Field("localTransitions", &Brain::m_LocalTransitions);
}

void Brain::OnUpdate() {
    // The lock also halts the timer, so time gathered before it still counts afterwards.
    if (m_Lock) {
        return;
    }
    m_AiTimer += Engine::Time::Delta();
    if (m_AiTimer < m_UpdateInterval) {
        return;
    }
    // The overshoot is dropped, not carried over: with an interval of 0.1 and frames of 0.04, a
    // round comes every third frame, after 0.12 seconds. A long frame still gives one round.
    m_AiTimer = 0.0f;
    Actor& actor = *Owner();
    if (!CheckGlobalTransitions(actor) && actor.AI()) {
        CheckLocalTransitions(actor);
    }
}

bool Brain::CheckGlobalTransitions(Actor& actor) const {
    for (const BrainTransition& transition : m_GlobalTransitions) {
        const bool answer = transition.Decision->Decide(actor);
        if (Follow(transition, answer, actor.Fsm())) {
            // A no that names a state ends this list too but returns false, so the local rules
            // then run against the state just entered.
            return answer;
        }
    }
    return false;
}

void Brain::CheckLocalTransitions(Actor& actor) const {
    IFsm& fsm = actor.Fsm();
    // The rules are chosen once, by the state at this moment. A change made in the loop below does
    // not switch to the new state's rules until the next round.
    const auto rules = std::ranges::find_if(
        m_LocalTransitions, [&fsm](const BrainLocalTransition& local) { return fsm.IsCurrentState(local.StateType); });
    if (rules == m_LocalTransitions.end()) {
        return;
    }
    for (const BrainTransition& transition : rules->Transitions) {
        Follow(transition, transition.Decision->Decide(actor), fsm);
    }
}
