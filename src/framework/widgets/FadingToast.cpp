/*
 * Takes a toast through its stay, its fade and its close. `OnShow` starts the waiting routine, the
 * routine starts the fade, and the fade's completion calls `CloseUI`. `OnHide` cancels whichever
 * of them is still pending.
 */
#include "framework/widgets/FadingToast.h"

#include "engine/ui/CanvasGroup.h"

namespace Core {
namespace {

constexpr float FadeSeconds = 1.0f;

} // namespace

void FadingToast::Describe(Engine::Schema<FadingToast>& schema) {
    schema.Extends<UIView>();
    schema.Required("canvasGroup", &FadingToast::m_CanvasGroup);
}

void FadingToast::OnShow(ViewCallback callBack, const ViewParameters& parameters) {
    UIView::OnShow(std::move(callBack), parameters);
    // A fade left running would go on lowering the alpha that the next line resets.
    m_FadeTween.Kill();
    m_CanvasGroup->SetAlpha(1.0f);
    Fill(parameters);
    m_CloseRoutine = StartRoutine(HideAfterAWhile());
}

void FadingToast::OnHide() {
    UIView::OnHide();
    m_FadeTween.Kill();
    // An early close has to end the wait too, or its fade could cut a later showing short.
    m_CloseRoutine.Stop();
}

Engine::Routine FadingToast::HideAfterAWhile() {
    co_await Engine::RealSeconds(m_StaySeconds);
    Hiding();
}

void FadingToast::Hiding() {
    m_FadeTween = Engine::Tween::Fade(*m_CanvasGroup, 0.0f, FadeSeconds)
                      .SetEase(Engine::Ease::OutQuart)
                      .SetRealTime()
                      .OnComplete({this, &FadingToast::CloseUI});
}

} // namespace Core
