#pragma once

#include "engine/core/TypeName.h"
#include "framework/core/Module.h"
#include "framework/views/UIEvents.h"
#include "framework/views/UIMask.h"
#include "framework/views/ViewParameters.h"

#include <map>
#include <optional>
#include <span>

class BaseScene;

namespace Engine {
class Canvas;
class TouchReceiver;
} // namespace Engine

namespace Core {

class EventMgr;
class ResMgr;
class UIView;

/// Owns the scene's canvas, and shows and closes the views on it.
///
///     GameCore::UI().Show<UIMain_Offer>({this, &OfferCard::OnChoice}, {offerId});
///
/// A view goes by its class's name. It is cloned from the template "UI/<name>" when it is first shown, and is then
/// kept, with all its fields, until the scene ends.
class UIMgr final : public Module {
public:
    UIMgr();

    void OnInit() override;

    /// Forgets the views. Their objects go with the scene.
    void OnClose() override;

    /// Null, with a logged error, when the view cannot be loaded. An open view is left as it is, unless it stacks.
    UIView* Show(std::string_view uiName, ViewCallback callBack = {}, ViewParameters parameters = {});

    /// Closes the view first, so that an open one starts afresh.
    UIView* ForceShow(std::string_view uiName, ViewCallback callBack = {}, ViewParameters parameters = {});

    /// Reads the views' templates now, behind a scene's load, so that the first showing of each only makes the view
    /// and does not stall its frame. Nothing is shown or made, and a broken template is only warned of.
    void Preload(std::span<const std::string_view> uiNames);

    void Close(std::string_view uiName);

    /// Null unless the scene has loaded it.
    UIView* GetView(std::string_view uiName) const;

    /// Null unless it is in the active set: shown and not closed since, and not stacked.
    UIView* GetActiveView(std::string_view uiName) const;

    // The same by class. A view of another class under that name is an `Error`.

    template <class T>
    T* Show(ViewCallback callBack = {}, ViewParameters parameters = {}) {
        return As<T>(Show(Engine::TypeName<T>(), std::move(callBack), std::move(parameters)));
    }

    template <class T>
    T* ForceShow(ViewCallback callBack = {}, ViewParameters parameters = {}) {
        return As<T>(ForceShow(Engine::TypeName<T>(), std::move(callBack), std::move(parameters)));
    }

    template <class T>
    void Close() {
        Close(Engine::TypeName<T>());
    }

    template <class T>
    T* GetView() const {
        return As<T>(GetView(Engine::TypeName<T>()));
    }

    template <class T>
    T* GetActiveView() const {
        return As<T>(GetActiveView(Engine::TypeName<T>()));
    }

    int ViewCount() const { return static_cast<int>(m_AllUIView.size()); }
    int ActiveViewCount() const { return static_cast<int>(m_ActiveUIView.size()); }
    int StackViewCount() const { return static_cast<int>(m_UIStack.size()); }

    /// The pop-ups of the active set, in the order in which they were shown.
    std::vector<UIView*> ActivePopupView() const;

    /// None before the module is initialised.
    const Engine::Ref<Engine::Canvas>& MainCanvas() const { return m_MainCanvas; }
    const Engine::Ref<Engine::TouchReceiver>& GraphicRaycaster() const { return m_GraphicRaycaster; }

    /// The canvas's camera, or else the main one. Null when the scene has none.
    Engine::Camera* UICamera() const;

    /// The host through which views reach the scene's services. None until its mode has started.
    const Engine::Ref<BaseScene>& SceneController() const { return m_SceneController; }
    void SetSceneController(Engine::Ref<BaseScene> controller) { m_SceneController = controller; }

private:
    friend class UIView;

    using Views = std::vector<Engine::Ref<UIView>>;

    template <class T>
    static T* As(UIView* view) {
        T* typed = dynamic_cast<T*>(view);
        if (view && !typed) {
            FailToCast(*view, Engine::TypeName<T>());
        }
        return typed;
    }
    [[noreturn]] static void FailToCast(const UIView& view, std::string_view wanted);

    UIView* FindOrLoadView(std::string_view uiName);
    UIView* LoadView(std::string_view uiName);

    bool IsActive(const UIView& view) const;

    /// The active set in its order, then the stack from the top down: a copy, since the views' hooks may change both.
    Views OpenViews() const;

    void Activate(UIView& view, ViewCallback callBack, const ViewParameters& parameters);
    void Deactivate(UIView& view);
    void Push(UIView& view, ViewCallback callBack, const ViewParameters& parameters);
    void Pop();

    Engine::Ref<Engine::Canvas> m_MainCanvas;
    Engine::Ref<Engine::TouchReceiver> m_GraphicRaycaster;
    Engine::Ref<BaseScene> m_SceneController;
    std::shared_ptr<EventMgr> m_Event;
    std::shared_ptr<ResMgr> m_Res;
    std::shared_ptr<UIEnterEventArgs> m_UiEnterArgs = UIEnterEventArgs::Create();
    std::shared_ptr<UIExitEventArgs> m_UiExitArgs = UIExitEventArgs::Create();
    std::optional<UIMask> m_Mask;
    std::map<std::string, Engine::Ref<UIView>, std::less<>> m_AllUIView;
    /// Views that a `HideOther` view has hidden stay in it.
    Views m_ActiveUIView;
    Views m_UIStack;
    std::map<UIType, Engine::Ref<Engine::Object>> m_Layers;
};

} // namespace Core
