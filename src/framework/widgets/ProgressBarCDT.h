#pragma once

#include "engine/tween/Tween.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

/// Counts real seconds down, from the start each time it is enabled. Destroyed on the way, it does not call back.
class ProgressBarCDT final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ProgressBarCDT>& schema);

    /// For the next countdown. `maxTime` is the number of seconds that fills the bar.
    void Set(int time, int maxTime, Engine::Action callback);

    void Pause() { m_Cdt.Pause(); }
    void Resume() { m_Cdt.Play(); }

private:
    void OnEnable() override;
    void OnDisable() override { Pause(); }

    void ShowRemaining(float seconds);
    void OnComplete() { m_Callback(); }

    Engine::Ref<Engine::Image> m_ImgBar;
    Engine::Ref<Engine::Text> m_TxtNumber;
    int m_Time = 0;
    int m_MaxTime = 0;

    Engine::Action m_Callback;
    Engine::Tween m_Cdt;
};
