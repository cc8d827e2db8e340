#pragma once

#include "ui/battle/results/ResultView.h"

namespace Engine {
class Image;
} // namespace Engine

/// The fence has fallen for good: pays for the waves cleared and leads to another try.
class UIChapter_Lose final : public ResultView {
public:
    static void Describe(Engine::Schema<UIChapter_Lose>& schema);

    /// Starts the chapter again, which costs no stamina.
    void OnClick_Continue();

    /// Shows an interstitial.
    void OnGameLoseHandler();

private:
    void OnInit() override;
    void OnShow(Core::ViewCallback callBack, const Core::ViewParameters& parameters) override;

    void ShowProgress() const;
    void ShowContinue(bool shown) const;
    Engine::Routine Console();

    Engine::Ref<Engine::Text> m_TmpWave;
    Engine::Ref<Engine::Object> m_TextTapToContinue;
    Engine::Ref<Engine::Object> m_TapToContinue;
    Engine::Ref<Engine::Image> imgWave;
    Engine::Ref<Engine::Text> txtWave;
    Engine::Variable<int>* m_ChapterMaxWave = nullptr;
};
