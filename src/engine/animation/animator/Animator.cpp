/*
 * Runs a state machine over keyed clips and applies the current clip to its objects. Creation
 * gathers one AnimatedObject for each target and claims the keyed channels, which must precede the
 * first Enter. Each frame advances the clip and the fade, shows the result if anything could have
 * changed, and then looks for a due transition. Taking one clears the triggers it names and enters
 * the new state, which shows its first pose at once.
 */
#include "engine/animation/animator/Animator.h"

#include "engine/animation/Names.h"
#include "engine/core/Quote.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

// Finds the entry for the target or appends one. An append can move the vector's elements, so the
// reference is good only until the next call; the callers use it at once.
AnimatedObject& Obtain(std::vector<AnimatedObject>& objects, const Ref<Object>& target) {
    const auto found = std::ranges::find_if(objects, [&](const AnimatedObject& object) { return object.Is(target); });
    return found == objects.end() ? objects.emplace_back(*target) : *found;
}

} // namespace

void Animator::State::Describe(Schema<State>& schema) {
    schema.Required("name", &State::name);
    schema.Field("clip", &State::clip);
    schema.Field("loop", &State::loop);
    schema.Field("behaviours", &State::behaviours);
}

void Animator::Transition::Describe(Schema<Transition>& schema) {
    schema.Field("from", &Transition::from);
    schema.Required("to", &Transition::to);
    schema.Field("when", &Transition::when);
    schema.Field("atEnd", &Transition::atEnd);
    schema.Field("fade", &Transition::fade);
}

void Animator::Describe(Schema<Animator>& schema) {
    schema.Extends<Component>();
    schema.Field("bools", &Animator::m_Bools);
    schema.Field("triggers", &Animator::m_Triggers);
    schema.Required("states", &Animator::m_States);
    schema.Field("transitions", &Animator::m_Transitions);
    schema.Field("realTime", &Animator::m_IsRealTime);
    schema.Operation("SetTrigger", &Animator::SetTrigger);
    schema.Operation("ResetTrigger", &Animator::ResetTrigger);
}

void Animator::OnValidate() const {
    for (const State& state : m_States) {
        // IndexOf yields one state per name, so of two states with the same name one finds an
        // address other than its own.
        if (&m_States[IndexOf(state.name)] != &state) {
            Fail("there are two states {}", Quote(state.name));
        }
    }
    for (const Transition& transition : m_Transitions) {
        // Called only for its failure on an unknown name; the index is not needed here.
        IndexOf(transition.to);
        if (!transition.from.empty()) {
            IndexOf(transition.from);
        }
        // With neither condition the transition would be due in the first frame spent in a state
        // it leaves.
        if (transition.when.empty() && !transition.atEnd) {
            Fail(R"(the transition to {} needs "when" or "atEnd")", Quote(transition.to));
        }
        for (const auto& [name, value] : transition.when) {
            // A name that is not a bool has to be a trigger, so a condition on an undeclared
            // parameter fails here.
            Require(name, !m_Bools.contains(name));
        }
    }
    // The list is dropped; building it checks that each target still exists and can show its keyed
    // channels.
    FindObjects();
}

bool Animator::GetBool(const std::string& name) const {
    Require(name, false);
    return IsSet(name);
}

void Animator::SetBool(const std::string& name, bool value) {
    Require(name, false);
    m_Bools[name] = value;
}

void Animator::SetTrigger(const std::string& name) {
    Require(name, true);
    m_TriggerValues[name] = true;
}

void Animator::ResetTrigger(const std::string& name) {
    Require(name, true);
    m_TriggerValues[name] = false;
}

void Animator::Require(const std::string& name, bool asTrigger) const {
    if (asTrigger ? !IsTrigger(name) : !m_Bools.contains(name)) {
        Fail("the animator of {} has no {} {}", GetObject().Path(), asTrigger ? "trigger" : "bool", Quote(name));
    }
}

bool Animator::IsTrigger(const std::string& name) const {
    return std::ranges::find(m_Triggers, name) != m_Triggers.end();
}

bool Animator::IsSet(const std::string& name) const {
    // A name declared both ways counts as a trigger. A trigger that was not set yet has no entry
    // and reads as false.
    const Flags& flags = IsTrigger(name) ? m_TriggerValues : m_Bools;
    const auto found = flags.find(name);
    return found != flags.end() && found->second;
}

std::size_t Animator::IndexOf(const std::string& state) const {
    const std::optional<int> index = Names::IndexOf(m_States, state);
    if (!index) {
        Fail("there is no state {}", Quote(state));
    }
    return *index;
}

std::vector<AnimatedObject> Animator::FindObjects() const {
    std::vector<AnimatedObject> objects;
    for (const State& state : m_States) {
        for (const Track& track : state.clip.Keys().tracks) {
            const Ref<Object>& target = state.clip.Targets()[track.target];
            if (!target) {
                Fail("the state {} moves an object that has been removed", Quote(state.name));
            }
            // States that move the same object share one entry, so its claims are the union of
            // what they key.
            Obtain(objects, target).Claim(track.channel);
        }
    }
    return objects;
}

void Animator::OnCreate() {
    m_Objects = FindObjects();
}

void Animator::OnFrame() {
    const State& state = m_States.at(m_Current);
    const float length = state.clip.Keys().length;
    // Judged before the time advances, so the frame that reaches the end is still shown. After
    // that a clip that does not loop costs no further Show.
    const bool isMoving = m_Time < length || m_FadeLeft > 0.0f;
    const float seconds = m_IsRealTime ? Time::RealDelta() : Time::Delta();
    // In a looping state this holds only in a frame that wraps: with length 1, time 0.9 and a step
    // of 0.2 it is true and the time becomes 0.1. Without the loop the time stops at 1 and this
    // stays true.
    const bool isAtEnd = m_Time + seconds >= length;
    m_Time = state.loop && length > 0.0f ? std::fmod(m_Time + seconds, length) : std::min(m_Time + seconds, length);
    m_FadeLeft = std::max(m_FadeLeft - seconds, 0.0f);
    if (isMoving) {
        Show();
    }

    // The first due transition in list order wins. Show can switch objects on and off, hence the
    // check that the animator is still active.
    const auto due = std::ranges::find_if(m_Transitions, [&](const Transition& next) { return IsDue(next, isAtEnd); });
    if (due != m_Transitions.end() && IsActiveAndEnabled()) {
        Take(*due);
    }
}

bool Animator::IsDue(const Transition& transition, bool isAtEnd) const {
    // An explicit `from` may equal `to`, which restarts the state; an empty one leaves out the
    // target so that it is not entered again and again.
    const bool leavesHere = transition.from.empty() ? transition.to != StateName() : transition.from == StateName();
    const auto holds = [this](const auto& condition) { return IsSet(condition.first) == condition.second; };
    return leavesHere && (isAtEnd || !transition.atEnd) && std::ranges::all_of(transition.when, holds);
}

void Animator::Take(const Transition& transition) {
    // Clears only the triggers this transition names, and does so before Enter, so that a trigger
    // set by a behaviour in OnStateEnter survives.
    for (auto& [name, isSet] : m_TriggerValues) {
        isSet = isSet && !transition.when.contains(name);
    }
    Enter(IndexOf(transition.to), transition.fade);
}

void Animator::Enter(std::size_t state, float fade) {
    m_Current = state;
    m_Time = 0.0f;
    m_Fade = m_FadeLeft = fade;
    // Has to come before Show, which overwrites the values that the fade starts from.
    for (AnimatedObject& object : m_Objects) {
        object.BeginFade();
    }
    Show();
    // Behaviours run last, when StateName already gives the new state and its first pose is in
    // place.
    for (const AttachedBehaviour& behaviour : m_States[state].behaviours) {
        behaviour->OnStateEnter(*this);
    }
}

void Animator::Show() {
    const ObjectClip& clip = m_States.at(m_Current).clip;
    for (AnimatedObject& object : m_Objects) {
        object.Rest();
    }
    for (const Track& track : clip.Keys().tracks) {
        // A target can be removed while the animator runs; its tracks are then skipped.
        if (const Ref<Object>& target = clip.Targets()[track.target]) {
            Obtain(m_Objects, target).Set(track.channel, track.ValueAt(m_Time));
        }
    }
    for (AnimatedObject& object : m_Objects) {
        // The weight of the old values falls from 1 to 0: with a fade of 0.4 seconds and 0.1 left
        // it is 0.25. The test also avoids a division by zero when there is no fade.
        object.Show(m_FadeLeft > 0.0f ? m_FadeLeft / m_Fade : 0.0f);
    }
}

} // namespace Engine
