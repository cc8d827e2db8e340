#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Engine {
class Text;
} // namespace Engine

/// One day's cell of the calendar.
class UIMain_DailyRewardDay final : public Engine::Component {
public:
    static void Describe(Engine::Schema<UIMain_DailyRewardDay>& schema);

    /// Counted from 0. The label counts from 1.
    int Day() const { return m_Day; }
    void SetDay(int day);

    /// Takes in an item slot.
    void SetReward(Engine::Object& reward) const;

    void SetFocus(bool isShown) const { m_Focus->SetActive(isShown); }
    void SetReceived(bool isShown) const { m_Received->SetActive(isShown); }
    void SetClaimable(bool isShown) const { m_ClaimArea->SetActive(isShown); }

    /// The cell was tapped, whatever the state of its day.
    Engine::Signal<const UIMain_DailyRewardDay&>& OnClaimReward() { return m_OnClaimReward; }

    void OnClick_Claim() { m_OnClaimReward(*this); }

private:
    void OnStart() override;
    void OnLocalize();

    int m_Day = 0;
    Engine::Ref<Engine::Text> m_TmpDay;
    Engine::Ref<Engine::Object> m_Holder;
    Engine::Ref<Engine::Object> m_Focus;
    Engine::Ref<Engine::Object> m_Received;
    Engine::Ref<Engine::Object> m_ClaimArea;

    Engine::Signal<const UIMain_DailyRewardDay&> m_OnClaimReward;
};
