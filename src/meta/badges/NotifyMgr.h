#pragma once

#include "engine/core/Ref.h"
#include "framework/core/Module.h"
#include "meta/badges/INotifiable.h"

#include <vector>

/// The scene's badges. They are brought up to date only when the host asks.
class NotifyMgr final : public Core::Module, public Core::IUpdate {
public:
    void AddNotify(Engine::Ref<INotifiable> notify) { m_AllNotifies.push_back(notify); }

    /// Removes its first registration, if it has one.
    void RemoveNotify(const Engine::Ref<INotifiable>& notify);

    /// In the order of their registration.
    void ValidateAllNotifies(BaseScene& scene) const;

    void OnUpdate() override {}
    void OnClose() override { m_AllNotifies.clear(); }

private:
    std::vector<Engine::Ref<INotifiable>> m_AllNotifies;
};
