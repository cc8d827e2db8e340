#pragma once

#include "framework/hosts/BaseScene.h"
#include "framework/views/UIMgr.h"

/// `UIMgr::Show` for a view that the menu can do without. Null when the content has no such view.
inline Core::UIView* ShowOptionalView(std::string_view name, Core::ViewCallback callBack = {},
                                      Core::ViewParameters parameters = {}) {
    return BaseScene::HasView(name) ? GameCore::UI().Show(name, std::move(callBack), std::move(parameters)) : nullptr;
}
