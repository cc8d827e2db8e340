/*
 * Switches the menu between its pages. `ChangeStatus` remembers the chosen tab, opens its page and
 * the top bar, closes the other pages and then lets each button adjust its look. The buttons call
 * back into it, for which `OnInit` hands them this view.
 */
#include "ui/menu/UIMain_TabView.h"

#include "framework/widgets/UIToast_Message.h"
#include "ui/menu/bars/TabItem.h"
#include "ui/menu/bars/UIMain_TabAsset.h"

#include <algorithm>

namespace {

struct Page {
    TabViewStatus tab;
    std::string_view view;
};

constexpr Page Pages[] = {
    {TabViewStatus::Battle, "UIMain_Main"},
    {TabViewStatus::Manage, "UIMain_Manage"},
    {TabViewStatus::Shop, "UIMain_Shop"},
};

void CloseOtherPages(Core::UIMgr& views, TabViewStatus current) {
    for (const Page& page : Pages) {
        // A page may have no view at the moment, in which case there is nothing to close.
        Core::UIView* view = views.GetView(page.view);
        if (view && page.tab != current) {
            view->CloseUI();
        }
    }
}

} // namespace

void UIMain_TabView::Describe(Engine::Schema<UIMain_TabView>& schema) {
    schema.Extends<UIView>();
    schema.Field("tabItems", &UIMain_TabView::tabItems);
}

void UIMain_TabView::OnInit() {
    for (const Engine::Ref<TabItem>& item : tabItems) {
        item->Set(this);
    }
}

void UIMain_TabView::ChangeStatus(TabViewStatus status, Core::ViewCallback callBack, Core::ViewParameters parameters) {
    if (status == TabViewStatus::None) {
        Core::UIToast_Message::ShowTerm("General/Coming soon");
        return;
    }
    // `m_Status` starts as `None`, which never gets this far, so the first real choice always
    // passes.
    if (status == m_Status) {
        return;
    }
    // Set before the page opens, so that a call for the same tab made meanwhile returns early.
    m_Status = status;
    if (const Page* page = std::ranges::find(Pages, status, &Page::tab); page != std::end(Pages)) {
        OpenUI(page->view, std::move(callBack), std::move(parameters));
        OpenUI<UIMain_TabAsset>();
        CloseOtherPages(UIMgr(), status);
    }
    for (const Engine::Ref<TabItem>& item : tabItems) {
        item->Active(status);
    }
}
