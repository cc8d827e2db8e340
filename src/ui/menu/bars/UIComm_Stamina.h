#pragma once

#include "engine/scene/Component.h"

class GameData;

namespace Engine {
class Text;
} // namespace Engine

/// The stamina counter: the amount against the capacity, which it can exceed, and the rate at which it recharges.
class UIComm_Stamina final : public Engine::Component {
public:
    static void Describe(Engine::Schema<UIComm_Stamina>& schema);

    void OnClick_AddMore() const;

private:
    void OnStart() override;
    void OnDestroy() override;

    void OnChangedValue(float value);
    /// Also at each change of language.
    void ShowRecharge() const;

    Engine::Ref<Engine::Text> m_TmpAmount;
    Engine::Ref<Engine::Text> m_TmpRecharge;

    Engine::Ref<GameData> m_GameData;
    int m_Capacity = 0;
    int m_RechargeAmount = 0;
    int m_RechargeTime = 0;
};
