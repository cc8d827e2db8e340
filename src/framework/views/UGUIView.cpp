/*
 * Ties touches to visibility: the canvas group found or added on creation blocks them from
 * `OnShow` until `OnHide`, each time after the base class has run.
 */
#include "framework/views/UGUIView.h"

namespace Core {

void UGUIView::OnCreate() {
    m_CanvasGroup = GetComponent<Engine::CanvasGroup>();
    if (!m_CanvasGroup) {
        m_CanvasGroup = GetObject().AddComponent<Engine::CanvasGroup>();
    }
}

void UGUIView::OnShow(ViewCallback callBack, const ViewParameters& parameters) {
    UIView::OnShow(std::move(callBack), parameters);
    m_CanvasGroup->SetBlocksTouches(true);
}

void UGUIView::OnHide() {
    UIView::OnHide();
    m_CanvasGroup->SetBlocksTouches(false);
}

} // namespace Core
