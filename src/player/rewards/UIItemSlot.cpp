/*
 * Passes text, pictures and clicks on to the parts of one reward slot. The parts are wired up from
 * content, and the optional ones are tested before use, so the same calls work on a template that
 * has no icon, frame or button.
 */
#include "player/rewards/UIItemSlot.h"

#include "engine/scene/schema/Schema.h"

namespace {

void ShowSprite(const Engine::Ref<Engine::Image>& image, const Engine::Sprite* sprite) {
    if (image) {
        // An image without a sprite would be a white square.
        image->SetEnabled(sprite != nullptr);
        image->SetSprite(sprite);
    }
}

} // namespace

void UIItemSlot::Describe(Engine::Schema<UIItemSlot>& schema) {
    schema.Required("object", &UIItemSlot::m_Object);
    schema.Field("icon", &UIItemSlot::m_Icon);
    schema.Field("frame", &UIItemSlot::m_Frame);
    schema.Required("tmp", &UIItemSlot::m_Tmp);
    schema.Field("button", &UIItemSlot::m_Button);
    schema.Field("greysOut", &UIItemSlot::m_GreysOut);
}

void UIItemSlot::OnCreate() {
    if (m_Button) {
        // The button is bound once, to the method and not to the action. `m_OnClick` is looked up
        // at the click, so `SetOnClickAction` and `Reset` take effect without touching the button.
        m_Button->OnClick().Add({this, &UIItemSlot::OnClick});
    }
}

void UIItemSlot::SetIcon(const Engine::Sprite* sprite) const {
    ShowSprite(m_Icon, sprite);
}

void UIItemSlot::SetFrame(const Engine::Sprite* sprite) const {
    ShowSprite(m_Frame, sprite);
}

void UIItemSlot::SetIconScale(Engine::Vec2 scale) const {
    if (m_Icon) {
        m_Icon->GetObject().SetLocalScale(scale);
    }
}

void UIItemSlot::Gray(bool isGray) const {
    for (const Engine::Ref<Engine::Image>& image : {m_Frame, m_Icon}) {
        // Either image may be missing on its own; the other is still greyed.
        if (image && m_GreysOut) {
            image->SetGrey(isGray);
        }
    }
}

void UIItemSlot::OnClick() {
    m_OnClick();
}
