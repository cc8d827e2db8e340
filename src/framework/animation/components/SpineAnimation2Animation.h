#pragma once

#include "engine/animation/animator/StateBehaviour.h"

/// On a state of an `Animator`: entering the state starts an animation on the world skeleton of the animator's object,
/// or else on the first interface skeleton there or below.
class SpineAnimation2Animation final : public Engine::StateBehaviour {
public:
    static void Describe(Engine::Schema<SpineAnimation2Animation>& schema);

    void OnStateEnter(Engine::Animator& animator) override;

private:
    std::string m_Name;
    bool m_IsLoop = false;
};
