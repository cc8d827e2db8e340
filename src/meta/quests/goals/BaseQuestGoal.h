#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "framework/text/EnumExtensions.h"

#include <optional>
#include <string>

class Quest;

/// The part of a quest that counts. It listens between `Activate` and `Deactivate`.
class BaseQuestGoal : public Engine::Component {
public:
    static void Describe(Engine::Schema<BaseQuestGoal>& schema);

    /// Sets the target, the filter and the count so far. It reports nothing, even with the count at the target.
    void Prepare(::Quest& quest, int goal, std::string params, float tracker);

    void Activate() { OnActivate(); }
    void Deactivate() { OnDeactivate(); }

    /// Reports the count to the quest, and a completion too whenever that leaves it at or above the target.
    void AddValueToTracker(float valueTracker);

    /// Its place among the goals of the quest's record.
    int TrackerIndex() const { return m_TrackerIndex; }

    float Goal() const { return m_Goal; }

    /// Never clamped to the target.
    float Tracker() const { return m_Tracker; }

    /// The row's `Param`: values between commas, whose meaning each kind of goal gives.
    const std::string& Params() const { return m_Params; }

    /// True from the first completion in this scene on.
    bool Success() const { return m_Success; }
    Engine::Signal<>& OnSuccess() { return m_OnSuccess; }

protected:
    virtual void OnActivate() = 0;
    virtual void OnDeactivate() = 0;

    /// Raises the count to that number in single steps. It never lowers it.
    void Recount(int count);

    /// One value of `Params`. One that is missing or unreadable is logged and none, and the goal then counts nothing.
    std::optional<int> IntParam(int index) const;

    /// The first value, or with `isWhole` the whole text, as a name or a number of the enum.
    template <class E>
    std::optional<E> EnumParam(bool isWhole = false) const {
        const std::optional<E> value = EnumExtensions::TryToEnum<E>(isWhole ? m_Params : Param(0));
        if (!value) {
            LogUnreadableParams();
        }
        return value;
    }

private:
    std::string Param(int index) const;
    void LogUnreadableParams() const;

    int m_TrackerIndex = 0;
    Engine::Ref<::Quest> m_Quest;
    float m_Goal = 0.0f;
    float m_Tracker = 0.0f;
    std::string m_Params;
    bool m_Success = false;
    Engine::Signal<> m_OnSuccess;
};
