#pragma once

#include "framework/views/UIView.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
class Widget;
} // namespace Engine

namespace Core {

/// Changes the scene: it writes the save, and holds the new scene back until its bar is full.
///
///     GameCore::UI().Show<UILoading>(nullptr, {Constant::SCENE_GAME});
class UILoading final : public UIView {
public:
    static void Describe(Engine::Schema<UILoading>& schema);

private:
    void OnShow(ViewCallback callBack, const ViewParameters& parameters) override;

    void FadeIn();
    Engine::Routine LoadingSceneAsync(std::string sceneName);
    void ShowProgress(float progress);

    Engine::Ref<Engine::Image> m_Progress;
    Engine::Ref<Engine::Text> m_TmpPercentage;
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    /// They cross their parent as the bar fills.
    Engine::Ref<Engine::Widget> m_Runners;
};

} // namespace Core
