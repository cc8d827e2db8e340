/*
 * Folds a list of terms into one answer. No operator binds tighter than another: A with `NONE`, B
 * with `OR` and C with `AND` give (A or B) and C.
 */
#include "battle/units/ai/BrainDecisionGroup.h"

void BrainDecisionGroup::DecisionOperator::Describe(Engine::Schema<DecisionOperator>& schema) {
    schema.Required("decision", &DecisionOperator::Decision);
    schema.Field("operator", &DecisionOperator::Operator);
    schema.Field("isNot", &DecisionOperator::IsNot);
}

void BrainDecisionGroup::Describe(Engine::Schema<BrainDecisionGroup>& schema) {
    schema.Field("decisionOperators", &BrainDecisionGroup::m_DecisionOperators);
}

bool BrainDecisionGroup::Decide(Actor& actor) const {
    bool answer = false;
    for (const DecisionOperator& term : m_DecisionOperators) {
        // `!=` flips the answer when `IsNot` is set. It is worked out ahead of the switch, so `&&`
        // and `||` cannot skip a decision.
        const bool value = term.Decision->Decide(actor) != term.IsNot;
        switch (term.Operator) {
        case BooleanOperator::AND: answer = answer && value; break;
        case BooleanOperator::OR: answer = answer || value; break;
        case BooleanOperator::NONE: answer = value; break;
        }
    }
    return answer;
}
