#pragma once

#include "battle/units/ai/BrainDecision.h"
#include "engine/core/Enum.h"

/// Combines decisions strictly from left to right, starting from no. Every one of them is asked every time.
class BrainDecisionGroup final : public BrainDecision {
public:
    /// `NONE` replaces the answer so far, which is how a group begins.
    enum class BooleanOperator { AND = 0, OR = 1, NONE = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(BooleanOperator, AND, OR, NONE)

    struct DecisionOperator {
        static void Describe(Engine::Schema<DecisionOperator>& schema);

        BrainDecision* Decision = nullptr;
        BooleanOperator Operator = BooleanOperator::AND;
        bool IsNot = false;
    };

    static void Describe(Engine::Schema<BrainDecisionGroup>& schema);

    bool Decide(Actor& actor) const override;

private:
    std::vector<DecisionOperator> m_DecisionOperators;
};
