#pragma once

#include "engine/core/Signal.h"
#include "framework/statistics/BaseStatisticTracker.h"

namespace Core {

class FloatValueTracker : public BaseStatisticTracker {
public:
    virtual float Value() const { return m_Value; }

    /// Tells no listener.
    virtual void SetValue(float value) { m_Value = value; }

    Engine::Signal<float>& OnValueChange() { return m_OnValueChange; }

    void ChangeToAmount(float newAmount);
    void AddAmount(float newAmount) { ChangeToAmount(Value() + newAmount); }
    void SendChangeEvents(float value) const { m_OnValueChange(value); }

    /// With as many digits as it takes to load the same value again.
    std::string SaveValue() const override;

    /// Also reads a book-keeper's numbers, such as "¤ 1,234.5", "12-" and "(12)"; the last two are negative.
    void LoadValue(std::string_view data) override;

    /// "Value: 2.5"
    std::string ToString() const;

private:
    float m_Value = 0.0f;
    Engine::Signal<float> m_OnValueChange;
};

} // namespace Core
