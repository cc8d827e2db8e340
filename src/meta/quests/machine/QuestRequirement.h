#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

class Quest;

/// What must hold before a quest's goals begin to count. It is active while the quest waits.
class BaseQuestRequirement : public Engine::Component {
public:
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual void Init(Engine::Ref<::Quest> quest) { m_Quest = quest; }

    const Engine::Ref<::Quest>& Quest() const { return m_Quest; }
    bool Passed() const { return m_Passed; }
    Engine::Signal<>& OnPassed() { return m_OnPassed; }

protected:
    void Pass() {
        m_Passed = true;
        m_OnPassed();
    }

private:
    Engine::Ref<::Quest> m_Quest;
    bool m_Passed = false;
    Engine::Signal<> m_OnPassed;
};

/// Passes at once.
class QuestRequirement final : public BaseQuestRequirement {
public:
    void Activate() override { Pass(); }
    void Deactivate() override {}
};
