#pragma once

#include "framework/views/UIView.h"

/// The missions pop-up: tab pages of which one is shown at a time, the daily quests first and the achievements
/// second. Showing a page activates the panel in it.
class UIMain_Mission final : public Core::UIView {
public:
    static void Describe(Engine::Schema<UIMain_Mission>& schema);

    /// Entry `index` of the titles, the contents and the focus marks is shown and every other hidden; an index
    /// beyond them all hides everything.
    void OnClick_MenuTab(int index) const;

private:
    void OnShow(Core::ViewCallback callBack, const Core::ViewParameters& parameters) override;

    std::vector<Engine::Ref<Engine::Object>> m_TabTitles;
    std::vector<Engine::Ref<Engine::Object>> m_TabContents;
    std::vector<Engine::Ref<Engine::Object>> m_TabFocus;
};
