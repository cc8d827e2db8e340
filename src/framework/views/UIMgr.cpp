/*
 * Loads views from templates, caches them by name, and opens and closes them. `Show` goes one of
 * two ways by the view's mode: `ReverseChange` views are pushed on a stack, where each new one
 * frees the one below, and the others join the active list. `Close` undoes this, and both then
 * fire an event. `OnInit` has to run before a view can be loaded, as it makes the canvas and finds
 * the layers that views are cloned into.
 */
#include "framework/views/UIMgr.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TouchReceiver.h"
#include "framework/core/ModuleMgr.h"
#include "framework/events/EventMgr.h"
#include "framework/resources/ResMgr.h"
#include "framework/views/UIView.h"

#include <algorithm>
#include <chrono>

namespace Core {

UIMgr::UIMgr() : m_Event(ModuleMgr::GetModule<EventMgr>()), m_Res(ModuleMgr::GetModule<ResMgr>()) {}

void UIMgr::OnInit() {
    constexpr std::string_view canvasName = "UICanvas";
    const Engine::Template<> source = m_Res->LoadGameObjectSync(canvasName);
    if (!source) {
        Engine::Fail(R"(there is no template "{}")", canvasName);
    }
    Engine::Object& canvas = Engine::Instantiate(source);
    m_MainCanvas = canvas.RequireComponent<Engine::Canvas>();
    m_GraphicRaycaster = canvas.GetComponent<Engine::TouchReceiver>();
    // Each `UIType` member needs a child of its own name, because `LoadView` picks a view's parent
    // by its type.
    for (const auto& [name, type] : Engine::EnumMembers<UIType>) {
        m_Layers[type] = canvas.Find(name);
        if (!m_Layers[type]) {
            Engine::Fail(R"({} has no child "{}")", canvasName, name);
        }
    }
    m_Mask.emplace(*this);
}

void UIMgr::OnClose() {
    m_AllUIView.clear();
    m_ActiveUIView.clear();
    m_UIStack.clear();
}

Engine::Camera* UIMgr::UICamera() const {
    return m_MainCanvas ? m_MainCanvas->WorldCamera() : Engine::Camera::Main();
}

// Showing and closing

UIView* UIMgr::Show(std::string_view uiName, ViewCallback callBack, ViewParameters parameters) {
    UIView* view = uiName.empty() ? nullptr : FindOrLoadView(uiName);
    if (!view) {
        return nullptr;
    }
    parameters.m_ViewName = uiName;
    if (view->ShowMode() == UIShowMode::ReverseChange) {
        Push(*view, std::move(callBack), parameters);
    } else if (!IsActive(*view)) {
        Activate(*view, std::move(callBack), parameters);
    }
    m_UiEnterArgs->UIView = view;
    m_Event->Fire(this, m_UiEnterArgs);
    return view;
}

// `Show` alone leaves an active view as it is. Closing it first makes `OnShow` run again, with the
// new callback and parameters. For a name that is not loaded yet, `Close` does nothing.
UIView* UIMgr::ForceShow(std::string_view uiName, ViewCallback callBack, ViewParameters parameters) {
    Close(uiName);
    return Show(uiName, std::move(callBack), std::move(parameters));
}

void UIMgr::Close(std::string_view uiName) {
    UIView* view = GetView(uiName);
    if (!view) {
        return;
    }
    if (view->ShowMode() == UIShowMode::ReverseChange) {
        Pop();
    } else if (IsActive(*view)) {
        Deactivate(*view);
    }
    m_UiExitArgs->UIView = view;
    m_Event->Fire(this, m_UiExitArgs);
}

void UIMgr::Activate(UIView& view, ViewCallback callBack, const ViewParameters& parameters) {
    if (view.ShowMode() == UIShowMode::HideOther) {
        // Runs before the view joins the active list, or the view would be among those hidden.
        // `Deactivate` likewise removes it before the others reshow.
        for (const Engine::Ref<UIView>& other : OpenViews()) {
            other->OnHide();
        }
    }
    m_ActiveUIView.emplace_back(view);
    view.OnShow(std::move(callBack), parameters);
}

void UIMgr::Deactivate(UIView& view) {
    std::erase(m_ActiveUIView, Engine::Ref<UIView>(view));
    view.OnHide();
    if (view.ShowMode() == UIShowMode::HideOther) {
        for (const Engine::Ref<UIView>& other : OpenViews()) {
            other->OnReshow();
        }
    }
}

void UIMgr::Push(UIView& view, ViewCallback callBack, const ViewParameters& parameters) {
    if (!m_UIStack.empty()) {
        m_UIStack.back()->OnFree();
    }
    view.OnShow(std::move(callBack), parameters);
    m_UIStack.emplace_back(view);
}

void UIMgr::Pop() {
    if (m_UIStack.empty()) {
        return;
    }
    // Copied, because `pop_back` destroys the element. The stack is already shorter when `OnHide`
    // runs: with A below B, B is hidden and then A is shown again.
    const Engine::Ref<UIView> top = m_UIStack.back();
    m_UIStack.pop_back();
    top->OnHide();
    if (!m_UIStack.empty()) {
        m_UIStack.back()->OnReshow();
    }
}

// Loading

void UIMgr::Preload(std::span<const std::string_view> uiNames) {
    if (!m_MainCanvas) {
        return;
    }
    for (const std::string_view uiName : uiNames) {
        // Caught inside the loop, so that one bad template does not keep the remaining names from
        // being read.
        try {
            m_Res->LoadGameObjectSync(fmt::format("UI/{}", uiName));
        } catch (const Engine::Error& error) {
            // Showing it will say so again, where it matters.
            Engine::Log::Warning("{} cannot be read ahead: {}", uiName, error.what());
        }
    }
}

UIView* UIMgr::FindOrLoadView(std::string_view uiName) {
    if (UIView* cached = GetView(uiName)) {
        return cached;
    }
    UIView* view = LoadView(uiName);
    if (view) {
        // Set before `OnInit`, so that the view can reach its manager there. A cached view has
        // returned above and is not initialised twice.
        view->m_UIMgr = this;
        view->OnInit();
    }
    return view;
}

UIView* UIMgr::LoadView(std::string_view uiName) {
    const auto start = std::chrono::steady_clock::now();
    // Without a canvas there is no layer to clone into, so an empty template takes the same error
    // path as a missing one.
    const Engine::Template<> source =
        m_MainCanvas ? m_Res->LoadGameObjectSync(fmt::format("UI/{}", uiName)) : Engine::Template<>();
    if (!source) {
        Engine::Log::Error("CanvasTransform==null Or clonePrefab==null!!, Please Check!, UIName= {}", uiName);
        Engine::Log::Error("Error!!!, UIName= {}", uiName);
        return nullptr;
    }
    const UIView* prototype = source->GetComponent<UIView>();
    if (!prototype) {
        Engine::Log::Error("ViewBase==null! UIName: {}", uiName);
        return nullptr;
    }

    // Cloned in its place, so that its create callbacks see its true size.
    UIView& view = Engine::Instantiate(*prototype, {.parent = &*m_Layers[prototype->Type()]});
    view.GetObject().SetActive(false);
    // Overwrites on purpose: `GetView` also gives null for a known name whose reference is empty,
    // and a plain insert would keep that old entry.
    m_AllUIView.insert_or_assign(std::string(uiName), Engine::Ref<UIView>(view));

    const std::chrono::duration<float> spent = std::chrono::steady_clock::now() - start;
    Engine::Log::Info("The time it takes to instantiate {0}: {1}s", uiName, spent.count());
    return &view;
}

// Finding

UIView* UIMgr::GetView(std::string_view uiName) const {
    const auto found = m_AllUIView.find(uiName);
    return found == m_AllUIView.end() ? nullptr : found->second.Get();
}

UIView* UIMgr::GetActiveView(std::string_view uiName) const {
    UIView* view = GetView(uiName);
    return view && IsActive(*view) ? view : nullptr;
}

// Looks in the active list alone, so a view on the stack does not count as active, and
// `GetActiveView` gives null for it.
bool UIMgr::IsActive(const UIView& view) const {
    return std::ranges::find(m_ActiveUIView, &view, &Engine::Ref<UIView>::Get) != m_ActiveUIView.end();
}

std::vector<UIView*> UIMgr::ActivePopupView() const {
    std::vector<UIView*> popups;
    for (const Engine::Ref<UIView>& view : m_ActiveUIView) {
        if (view->Type() == UIType::Popup) {
            popups.push_back(view.Get());
        }
    }
    return popups;
}

UIMgr::Views UIMgr::OpenViews() const {
    // A copy, so callbacks that open or close views cannot upset the caller's loop. The stack
    // follows from the top down: active A and B with a stack of C under D give A, B, D, C.
    Views views = m_ActiveUIView;
    views.insert(views.end(), m_UIStack.rbegin(), m_UIStack.rend());
    return views;
}

void UIMgr::FailToCast(const UIView& view, std::string_view wanted) {
    // `typeid` of the reference gives the view's actual class, not `UIView`.
    Engine::Fail("the view {} is a {}, not a {}", view.GetObject().Path(), Engine::TypeName(typeid(view)), wanted);
}

} // namespace Core
