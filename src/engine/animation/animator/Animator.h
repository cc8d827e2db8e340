#pragma once

#include "engine/animation/animator/AnimatedObject.h"
#include "engine/animation/animator/ObjectClip.h"
#include "engine/animation/animator/StateBehaviour.h"
#include "engine/scene/Component.h"

#include <map>

namespace Engine {

/// A state machine whose states play clips on objects, and whose transitions wait for parameters that the game sets.
/// It enters its first state whenever it is enabled, and takes at most one transition a frame. Parameters can be set
/// at any time and outlast deactivation; an unknown one is an `Error`.
class Animator final : public Component {
public:
    static void Describe(Schema<Animator>& schema);

    bool GetBool(const std::string& name) const;
    void SetBool(const std::string& name, bool value);

    /// A trigger stays set until a transition uses it up or it is reset.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    const std::string& StateName() const { return m_States.at(m_Current).name; }

private:
    using Flags = std::map<std::string, bool>;

    struct State {
        static void Describe(Schema<State>& schema);

        std::string name;
        ObjectClip clip;
        bool loop = false;
        std::vector<AttachedBehaviour> behaviours;
    };

    struct Transition {
        static void Describe(Schema<Transition>& schema);

        /// Empty stands for every state but `to`.
        std::string from;
        std::string to;
        Flags when;
        bool atEnd = false;
        float fade = 0.0f;
    };

    void OnCreate() override;
    void OnEnable() override { Enter(0, 0.0f); }
    void OnFrame() override;
    void OnValidate() const override;

    void Require(const std::string& name, bool asTrigger) const;
    bool IsTrigger(const std::string& name) const;
    std::size_t IndexOf(const std::string& state) const;
    std::vector<AnimatedObject> FindObjects() const;
    bool IsSet(const std::string& name) const;
    bool IsDue(const Transition& transition, bool isAtEnd) const;
    void Take(const Transition& transition);
    void Enter(std::size_t state, float fade);
    void Show();

    /// With their present values.
    Flags m_Bools;
    std::vector<std::string> m_Triggers;
    std::vector<State> m_States;
    std::vector<Transition> m_Transitions;
    bool m_IsRealTime = false;

    Flags m_TriggerValues;
    std::vector<AnimatedObject> m_Objects;
    std::size_t m_Current = 0;
    float m_Time = 0.0f;
    float m_Fade = 0.0f;
    float m_FadeLeft = 0.0f;
};

} // namespace Engine
