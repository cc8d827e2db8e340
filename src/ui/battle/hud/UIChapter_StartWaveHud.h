#pragma once

#include "engine/ui/Image.h"
#include "ui/battle/hud/UIChapter_View.h"

/// After a wave the start button refills, in game time, and then pulses once. It can be pressed all the while.
class UIChapter_StartWaveHud final : public UIChapter_View {
public:
    static void Describe(Engine::Schema<UIChapter_StartWaveHud>& schema);

    void Show(UIChapter_Main& hub) override;

private:
    void OnRefilled();

    Engine::Ref<Engine::Object> m_StartWaveBtnOn;
    Engine::Ref<Engine::Object> m_StartWaveBtnOff;
    Engine::Ref<Engine::Image> m_ImgFilled;
    Engine::Vec2 m_CompleteScale{1.1f};
};
