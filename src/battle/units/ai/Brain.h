#pragma once

#include "battle/units/ai/BrainDecision.h"
#include "battle/units/parts/IBrain.h"
#include "battle/units/states/FsmState.h"

/// A question, and the states to enter on a yes and on a no. Either may be left out.
struct BrainTransition {
    static void Describe(Engine::Schema<BrainTransition>& schema);

    BrainDecision* Decision = nullptr;
    StateClass TrueState;
    StateClass FalseState;
};

/// The rules that apply in one state.
struct BrainLocalTransition {
    static void Describe(Engine::Schema<BrainLocalTransition>& schema);

    StateClass StateType;
    std::vector<BrainTransition> Transitions;
};

/// Switches its actor's state by the template's rules, every `updateInterval` seconds of game time.
class Brain final : public Engine::Component, public IBrain {
public:
    static void Describe(Engine::Schema<Brain>& schema);

    /// For every state. The first whose answer names a state ends the list, and on a yes the whole evaluation.
    const std::vector<BrainTransition>& GlobalTransitions() const { return m_GlobalTransitions; }

    /// Only while the actor's `AI` is set. All rules of the current state are tried, so the last change stands.
    const std::vector<BrainLocalTransition>& LocalTransitions() const { return m_LocalTransitions; }

    bool Lock() const override { return m_Lock; }
    void SetLock(bool locked) override { m_Lock = locked; }

    void OnUpdate() override;

private:
    /// Answers whether a yes has settled the state.
    bool CheckGlobalTransitions(Actor& actor) const;
    void CheckLocalTransitions(Actor& actor) const;

    bool m_Lock = false;
    float m_AiTimer = 0.0f;
    float m_UpdateInterval = 0.1f;
    std::vector<BrainTransition> m_GlobalTransitions;
    std::vector<BrainLocalTransition> m_LocalTransitions;
};
