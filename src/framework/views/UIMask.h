#pragma once

#include "engine/scene/Object.h"
#include "framework/views/UIType.h"

namespace Engine {
class Camera;
class Image;
} // namespace Engine

namespace Core {

class UIMgr;

/// The dimming sheet that lies directly under the topmost pop-up.
class UIMask {
public:
    /// The manager owns the mask, and has its canvas already.
    explicit UIMask(const UIMgr& manager);

    /// Brings the pop-up `ui` to the top, with the mask under it.
    void SetMask(Engine::Object& ui, UIMaskType maskType);
    void CancelMask();

    /// Moves the mask to the topmost pop-up of the active set, or cancels it when there is none.
    void RefreshMaskWindow();

private:
    const UIMgr& m_UIMgr;
    Engine::Ref<Engine::Object> m_CanvasGo;
    Engine::Ref<Engine::Object> m_MaskGo;
    Engine::Ref<Engine::Image> m_ImgMask;
    Engine::Ref<Engine::Camera> m_UICamera;
    float m_OriginalUICameralDepth = 0.0f;
};

} // namespace Core
