/*
 * Switches a view's object on and off, with its callback and the pop-up mask following. Only views
 * of type `Popup` touch the mask.
 */
#include "framework/views/UIView.h"

#include "framework/core/GameCore.h"

namespace Core {

void UIView::Describe(Engine::Schema<UIView>& schema) {
    schema.Field("type", &UIView::m_Type);
    schema.Field("showMode", &UIView::m_ShowMode);
    schema.Field("maskType", &UIView::m_MaskType);
    schema.Operation("Call", &UIView::Call);
    schema.Operation("CloseUI", &UIView::CloseUI);
}

void UIView::OnShow(ViewCallback callBack, const ViewParameters&) {
    m_CallBack = std::move(callBack);
    GetObject().SetActive(true);
    if (UIMask* mask = Mask()) {
        mask->SetMask(GetObject(), m_MaskType);
    }
}

void UIView::OnHide() {
    m_CallBack = nullptr;
    GetObject().SetActive(false);
    if (UIMask* mask = Mask()) {
        mask->RefreshMaskWindow();
    }
}

void UIView::CloseUI() {
    // `typeid(*this)` yields the most derived class, so a `UIToast_Message` closes under its own
    // name and not as "UIView".
    UIMgr().Close(Engine::TypeName(typeid(*this)));
}

Core::UIMgr& UIView::UIMgr() const {
    return m_UIMgr ? *m_UIMgr : GameCore::UI();
}

// Unlike `UIMgr()`, this does not fall back to the running manager, so a pop-up without `m_UIMgr`
// gets no mask.
UIMask* UIView::Mask() const {
    return m_Type == UIType::Popup && m_UIMgr && m_UIMgr->m_Mask ? &*m_UIMgr->m_Mask : nullptr;
}

} // namespace Core
