#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// One reward in a list: an icon in a frame, with its amount. The icon, the frame and the button are optional.
class UIItemSlot final : public Engine::Component {
public:
    static void Describe(Engine::Schema<UIItemSlot>& schema);

    /// Drops the click action.
    void Reset() { m_OnClick = nullptr; }

    void SetActive(bool active) const { m_Object->SetActive(active); }
    void SetText(std::string_view text) const { m_Tmp->SetText(text); }

    /// A null sprite hides the image.
    void SetIcon(const Engine::Sprite* sprite) const;
    void SetFrame(const Engine::Sprite* sprite) const;

    void SetIconScale(Engine::Vec2 scale) const;

    /// Greys the frame and the icon, or gives them back their colours.
    void Gray(bool isGray) const;

    void SetOnClickAction(Engine::Action action) { m_OnClick = std::move(action); }
    void OnClick();

private:
    void OnCreate() override;

    Engine::Ref<Engine::Object> m_Object;
    Engine::Ref<Engine::Image> m_Icon;
    Engine::Ref<Engine::Image> m_Frame;
    Engine::Ref<Engine::Text> m_Tmp;
    Engine::Ref<Engine::Button> m_Button;
    /// Without it `Gray` does nothing.
    bool m_GreysOut = true;

    Engine::Action m_OnClick;
};
