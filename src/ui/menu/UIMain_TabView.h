#pragma once

#include "framework/views/UIView.h"

enum class TabViewStatus { None = -1, Battle = 0, Manage = 1, Shop = 2 };
BOOST_DESCRIBE_ENUM(TabViewStatus, None, Battle, Manage, Shop)

/// The menu's bar of tabs.
class UIMain_TabView final : public Core::UIView {
public:
    TabViewStatus Status() const { return m_Status; }
    void ChangeStatus(TabViewStatus status) { m_Status = status; }

private:
    TabViewStatus m_Status = TabViewStatus::None;
};
