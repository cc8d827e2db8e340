#pragma once

#include "engine/ui/CanvasGroup.h"
#include "framework/views/UIView.h"

namespace Core {

/// A view with a canvas group, which takes touches while the view is shown.
class UGUIView : public UIView {
protected:
    /// Takes the object's group, or adds one. An override calls it first.
    void OnCreate() override;

    void OnShow(ViewCallback callBack, const ViewParameters& parameters) override;
    void OnHide() override;

    Engine::CanvasGroup& CanvasGroup() const { return *m_CanvasGroup; }

private:
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
};

} // namespace Core
