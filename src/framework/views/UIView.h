#pragma once

#include "engine/scene/Component.h"
#include "framework/views/UIMgr.h"

namespace Core {

/// A screen, pop-up, toast or guide: the component on the root of the template "UI/<its class's name>".
class UIView : public Engine::Component {
public:
    static void Describe(Engine::Schema<UIView>& schema);

    UIType Type() const { return m_Type; }
    UIShowMode ShowMode() const { return m_ShowMode; }
    UIMaskType MaskType() const { return m_MaskType; }

    /// Reports to whoever opened the view. Does nothing once the view is hidden.
    virtual void Call(const std::string& data) { m_CallBack(data); }

    /// Closes the view that goes by this one's class name.
    virtual void CloseUI();

    /// See `UIMgr::Show`.
    UIView* OpenUI(std::string_view uiName, ViewCallback callBack = {}, ViewParameters parameters = {}) const {
        return UIMgr().Show(uiName, std::move(callBack), std::move(parameters));
    }

    template <class T>
    T* OpenUI(ViewCallback callBack = {}, ViewParameters parameters = {}) const {
        return UIMgr().Show<T>(std::move(callBack), std::move(parameters));
    }

    /// The manager that loaded the view, or else the running one.
    Core::UIMgr& UIMgr() const;

protected:
    /// Once a scene, after the view is loaded and before it is first shown. Its object is inactive.
    virtual void OnInit() {}

    /// Activates the object and masks what lies under a pop-up. An override calls it first.
    virtual void OnShow(ViewCallback callBack, const ViewParameters& parameters);

    /// Drops the callback and deactivates the object. An override calls it too.
    virtual void OnHide();

    /// The view that covered this one has closed. A hidden view shows again only if it does so here.
    virtual void OnReshow() {}

    /// Another view is about to be stacked on this one.
    virtual void OnFree() {}

private:
    friend class Core::UIMgr;

    /// Null unless this is a pop-up that a manager has loaded.
    UIMask* Mask() const;

    UIType m_Type = UIType::Normal;
    UIShowMode m_ShowMode = UIShowMode::Normal;
    UIMaskType m_MaskType = UIMaskType::NoOpacity;

    ViewCallback m_CallBack;
    Engine::Ref<Core::UIMgr> m_UIMgr;
};

} // namespace Core
