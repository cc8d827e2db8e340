#pragma once

#include "framework/views/UIView.h"

/// Stands in for a neighbouring view, and remembers what it was shown with.
class BlankView : public Core::UIView {
public:
    void CloseUI() override { UIMgr().Close(GetObject().Name()); }

    Core::ViewParameters shownWith;
    int shows = 0;

private:
    void OnShow(Core::ViewCallback callBack, const Core::ViewParameters& parameters) override {
        UIView::OnShow(std::move(callBack), parameters);
        shownWith = parameters;
        ++shows;
    }
};
