#pragma once

#include "ui/menu/UIMain_TabView.h"

namespace Engine {
class LayoutElement;
class Text;
} // namespace Engine

/// One button of the tab bar. The current tab's is wider, highlighted and named, and lifts its icon.
class TabItem final : public Engine::Component {
public:
    static void Describe(Engine::Schema<TabItem>& schema);

    void Set(Engine::Ref<UIMain_TabView> owner) { tabView = owner; }
    void OnClick() const { tabView->ChangeStatus(status); }

    /// Until its tab has first been the current one, the button looks as its template made it.
    void Active(TabViewStatus current);

private:
    void OnCreate() override;

    TabViewStatus status = TabViewStatus::None;
    bool isActive = false;
    Engine::Ref<Engine::Object> icon;
    Engine::Ref<Engine::Text> txtName;
    Engine::Ref<Engine::Object> mask;
    Engine::Ref<UIMain_TabView> tabView;
    Engine::Ref<Engine::LayoutElement> layoutElement;
};
