#pragma once

#include "engine/scene/Calls.h"
#include "meta/badges/INotifiable.h"
#include "meta/badges/NotifyCondition.h"

namespace Engine {
class Image;
} // namespace Engine

class NotifyMgr;

/// A badge whose image is enabled while any of its conditions holds. It is unlit until the host next has it validated.
class NotifiableMono final : public Engine::Component, public INotifiable {
public:
    static void Describe(Engine::Schema<NotifiableMono>& schema);

    /// Asks the conditions in order, and none after the first that holds.
    void Validate(BaseScene& scene) override;

    bool IsNotify() const;

private:
    void OnCreate() override;
    void OnDestroy() override { Unregister(); }

    void Register();
    void Unregister();

    std::vector<Engine::Ref<NotifyCondition>> m_Conditions;
    Engine::Ref<Engine::Image> m_NotiImage;
    /// Runs when it goes from unlit to lit.
    Engine::Calls<> m_OnLit;

    Engine::Ref<NotifyMgr> m_NotifyMgr;
};
