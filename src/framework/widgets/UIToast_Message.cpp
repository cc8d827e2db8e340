#include "framework/widgets/UIToast_Message.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace Core {
namespace {

constexpr float StaySeconds = 1.0f;
constexpr float FadeSeconds = 1.0f;

} // namespace

void UIToast_Message::Describe(Engine::Schema<UIToast_Message>& schema) {
    schema.Extends<UIView>();
    schema.Required("canvasGroup", &UIToast_Message::m_CanvasGroup);
    schema.Required("tmpMessage", &UIToast_Message::m_TmpMessage);
}

void UIToast_Message::OnShow(ViewCallback callBack, const ViewParameters& parameters) {
    UIView::OnShow(std::move(callBack), parameters);
    m_FadeTween.Kill();
    m_CanvasGroup->SetAlpha(1.0f);
    m_TmpMessage->SetText(parameters.Text(0));
    m_CloseRoutine = StartRoutine(HideAfterAWhile());
}

void UIToast_Message::OnHide() {
    UIView::OnHide();
    m_FadeTween.Kill();
    m_CloseRoutine.Stop();
}

Engine::Routine UIToast_Message::HideAfterAWhile() {
    co_await Engine::RealSeconds(StaySeconds);
    Hiding();
}

void UIToast_Message::Hiding() {
    m_FadeTween = Engine::Tween::Fade(*m_CanvasGroup, 0.0f, FadeSeconds)
                      .SetEase(Engine::Ease::OutQuart)
                      .SetRealTime()
                      .OnComplete({this, &UIToast_Message::CloseUI});
}

} // namespace Core
