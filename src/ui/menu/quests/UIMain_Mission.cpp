/*
 * Opens the missions pop-up on its first tab and switches tabs through three parallel lists, in
 * which entries at the same index belong together.
 */
#include "ui/menu/quests/UIMain_Mission.h"

#include "engine/scene/schema/Schema.h"

void UIMain_Mission::Describe(Engine::Schema<UIMain_Mission>& schema) {
    schema.Extends<UIView>();
    schema.Required("tabTitles", &UIMain_Mission::m_TabTitles);
    schema.Required("tabContents", &UIMain_Mission::m_TabContents);
    schema.Required("tabFocus", &UIMain_Mission::m_TabFocus);
    schema.Operation("OnClick_MenuTab", &UIMain_Mission::OnClick_MenuTab);
}

void UIMain_Mission::OnShow(Core::ViewCallback callBack, const Core::ViewParameters& parameters) {
    UIView::OnShow(std::move(callBack), parameters);
    OnClick_MenuTab(0);
}

void UIMain_Mission::OnClick_MenuTab(int index) const {
    for (const auto* tabs : {&m_TabTitles, &m_TabContents, &m_TabFocus}) {
        // Each list is walked to its own length, so lists of different lengths are not read past
        // their ends.
        for (int entry = 0; entry < static_cast<int>(tabs->size()); ++entry) {
            (*tabs)[entry]->SetActive(entry == index);
        }
    }
}
