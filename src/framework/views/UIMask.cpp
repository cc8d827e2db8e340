/*
 * Keeps a dark sheet under the topmost pop-up by reordering siblings. `RefreshMaskWindow` picks
 * the active pop-up with the highest sibling index and passes it to `SetMask`, or calls
 * `CancelMask` when there is none. Both also move the whole canvas among its siblings and change
 * the camera's depth, if there is a camera.
 */
#include "framework/views/UIMask.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/views/UIView.h"

namespace Core {
namespace {

/// None when the mask is off.
std::optional<float> AlphaOf(UIMaskType maskType) {
    switch (maskType) {
    case UIMaskType::NoOpacity: return 0.0f;
    case UIMaskType::Opacity50: return 50.0f / 255.0f;
    case UIMaskType::Opacity200: return 200.0f / 255.0f;
    case UIMaskType::Opacity220: return 220.0f / 255.0f;
    case UIMaskType::Opacity255: return 1.0f;
    case UIMaskType::Penetrate: break;
    }
    // `Penetrate` ends here. It differs from `NoOpacity`, whose mask is invisible but still
    // active.
    return std::nullopt;
}

} // namespace

UIMask::UIMask(const UIMgr& manager)
    : m_UIMgr(manager),
      m_CanvasGo(manager.MainCanvas()->GetObject()),
      m_MaskGo(m_CanvasGo->Find("Popup/UIMask")),
      m_UICamera(manager.UICamera()) {
    if (!m_MaskGo) {
        Engine::Fail(R"({} has no child "Popup/UIMask")", m_CanvasGo->Path());
    }
    m_ImgMask = m_MaskGo->RequireComponent<Engine::Image>();
    if (m_UICamera) {
        m_OriginalUICameralDepth = m_UICamera->Depth();
    }
}

void UIMask::SetMask(Engine::Object& ui, UIMaskType maskType) {
    m_CanvasGo->SetAsLastSibling();
    const std::optional<float> alpha = AlphaOf(maskType);
    m_MaskGo->SetActive(alpha.has_value());
    if (alpha) {
        m_ImgMask->SetColor({0.0f, 0.0f, 0.0f, *alpha});
    }
    // The order matters: the mask goes last, then the pop-up goes last after it, which leaves the
    // mask directly beneath.
    m_MaskGo->SetAsLastSibling();
    ui.SetAsLastSibling();
    if (m_UICamera) {
        // Adds up over calls: from a depth of 5, two calls give 7, and `CancelMask` returns to 5.
        m_UICamera->SetDepth(m_UICamera->Depth() + 1.0f);
    }
}

void UIMask::CancelMask() {
    m_CanvasGo->SetAsFirstSibling();
    m_MaskGo->SetActive(false);
    if (m_UICamera) {
        m_UICamera->SetDepth(m_OriginalUICameralDepth);
    }
}

void UIMask::RefreshMaskWindow() {
    const UIView* top = nullptr;
    for (const UIView* popup : m_UIMgr.ActivePopupView()) {
        if (!top || popup->GetObject().SiblingIndex() >= top->GetObject().SiblingIndex()) {
            top = popup;
        }
    }
    if (top) {
        SetMask(top->GetObject(), top->MaskType());
    } else {
        CancelMask();
    }
}

} // namespace Core
