/*
 * Covers a change of scene with a progress bar. `OnShow` starts the fade and the loading routine,
 * which takes the scene's name from parameter 0, and then writes the save. The routine moves the
 * bar at most one step a frame and lets the scene activate once the bar is full; a load that is
 * done before that closes the view.
 */
#include "framework/views/UILoading.h"

#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/GameCore.h"
#include "player/save/SaveMgr.h"

namespace Core {
namespace {

/// A hundred of these fall just short of 1, so the bar takes 101 frames however fast the load is.
constexpr float ProgressPerFrame = 0.01f;

constexpr float FadeInSeconds = 0.2f;

} // namespace

void UILoading::Describe(Engine::Schema<UILoading>& schema) {
    schema.Extends<UIView>();
    schema.Required("progress", &UILoading::m_Progress);
    schema.Required("tmpPercentage", &UILoading::m_TmpPercentage);
    schema.Required("canvasGroup", &UILoading::m_CanvasGroup);
    schema.Required("runners", &UILoading::m_Runners);
}

void UILoading::OnShow(ViewCallback callBack, const ViewParameters& parameters) {
    UIView::OnShow(std::move(callBack), parameters);
    FadeIn();
    const bool hasBegun = StartRoutine(LoadingSceneAsync(parameters.Text(0))).IsRunning();
    GameCore::Save().Save();
    if (!hasBegun) {
        CloseUI();
    }
}

void UILoading::FadeIn() {
    m_CanvasGroup->SetAlpha(0.0f);
    Engine::Tween::Fade(*m_CanvasGroup, 1.0f, FadeInSeconds).SetRealTime().SetLifetime(WhileActive());
}

Engine::Routine UILoading::LoadingSceneAsync(std::string sceneName) {
    float displayed = 0.0f;
    ShowProgress(displayed);
    const std::shared_ptr<Engine::SceneOperation> load = Engine::Scenes::Get().LoadAsync(sceneName);
    load->SetAllowActivation(false);

    while (displayed < 1.0f) {
        // The scene is broken, as the log says. The player keeps the old one.
        if (load->IsDone()) {
            CloseUI();
            co_return;
        }
        // Until the load is ready the bar only follows it: at a progress of 0.5 it climbs to the
        // first step that is not below 0.5 and waits there. Once ready, it moves on every frame.
        const bool isReady = load->Progress() >= Engine::SceneOperation::ReadyProgress;
        if (isReady || displayed < load->Progress()) {
            displayed += ProgressPerFrame;
            ShowProgress(displayed);
        }
        co_await Engine::EndOfFrame();
    }
    load->SetAllowActivation(true);
}

void UILoading::ShowProgress(float progress) {
    // The cast drops the fraction, so the last step, just under 1.01, reads 100%, and the one
    // before it 99%.
    m_TmpPercentage->SetFormat("{0}%", static_cast<int>(progress * 100.0f));
    m_Progress->SetFillAmount(progress);
    m_Runners->SetAnchor(Engine::Anchors::At({progress, 0.5f}));
}

} // namespace Core
