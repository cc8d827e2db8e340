#pragma once

#include "framework/views/UIView.h"

#include <vector>

class TabItem;

enum class TabViewStatus { None = -1, Battle = 0, Manage = 1, Shop = 2 };
BOOST_DESCRIBE_ENUM(TabViewStatus, None, Battle, Manage, Shop)

/// The menu's bar of tabs. Each tab's page is a view of its own, which keeps its state while another is shown.
class UIMain_TabView final : public Core::UIView {
public:
    static void Describe(Engine::Schema<UIMain_TabView>& schema);

    TabViewStatus Status() const { return m_Status; }

    /// Shows that tab's page, with the callback and the parameters, and the top bar. Choosing the current tab does
    /// nothing, whatever the parameters; `None` only says "coming soon".
    void ChangeStatus(TabViewStatus status, Core::ViewCallback callBack = {}, Core::ViewParameters parameters = {});

private:
    void OnInit() override;

    std::vector<Engine::Ref<TabItem>> tabItems;
    TabViewStatus m_Status = TabViewStatus::None;
};
