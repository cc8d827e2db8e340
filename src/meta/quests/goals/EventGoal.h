#pragma once

#include "framework/core/GameCore.h"
#include "framework/events/EventMgr.h"
#include "meta/quests/goals/BaseQuestGoal.h"

/// A goal that hears one class of event. Left as it is, it counts each of them once.
template <class Args>
class EventGoal : public BaseQuestGoal {
protected:
    void OnActivate() override { GameCore::Event().Subscribe(this, &EventGoal::OnEvent); }
    void OnDeactivate() override { GameCore::Event().Unsubscribe(this, &EventGoal::OnEvent); }

    virtual bool Counts(const Args& /*args*/) const { return true; }

    virtual void OnEvent(const Args& args) {
        if (Counts(args)) {
            AddValueToTracker(1.0f);
        }
    }
};
