#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasContents.h"

namespace Engine {

class CanvasScaler;

enum class CanvasMode { Screen, World };
BOOST_DESCRIBE_ENUM(CanvasMode, Screen, World)

/// Draws the graphics on and below its object, and lays them out. Disabling it hides them all.
///
/// A screen canvas moves, scales and sizes its object to cover its camera's view, so that its widgets have true world
/// positions. A world canvas leaves its object alone. A canvas inside another follows the outermost one, and is drawn
/// as a part of the one around it unless it overrides the sorting.
class Canvas final : public Renderer {
public:
    static void Describe(Schema<Canvas>& schema);

    /// Moves an object in a screen canvas from the default layer to "UI", so that no template has to say so.
    static void JoinInterfaceLayer(Object& object);

    /// For a canvas made in code, before its object is first active: a screen canvas takes the object over at once.
    void SetMode(CanvasMode mode) { m_Mode = mode; }

    /// The nearest canvas above its object, or null.
    Canvas* ParentCanvas() const { return m_Parent.Get(); }
    const Canvas& RootCanvas() const { return m_Parent ? m_Parent->RootCanvas() : *this; }

    /// With it a nested canvas is drawn by its own sorting order, outside the clips above it, and takes touches only
    /// with a `TouchReceiver` of its own.
    bool OverridesSorting() const { return m_OverridesSorting; }
    void SetOverridesSorting(bool overrides);

    /// The outermost canvas's camera: the one that was set, or else the main one. Null when there is neither.
    Camera* WorldCamera() const;

    /// The view through which it is seen and touched.
    CameraView View() const { return Camera::ViewOf(ScreenCamera()); }

    bool IsScreenSpace() const override { return RootCanvas().m_Mode == CanvasMode::Screen; }
    const Camera* ScreenCamera() const override { return IsScreenSpace() ? RootCanvas().m_Camera.Get() : nullptr; }
    Rect WorldBounds() const override;
    void Draw(DrawList& list) override;

    /// Follows the camera and settles the layouts. The frame does it after the late updates.
    void UpdateLayout();

    /// What it draws itself; null while it is hidden or is a part of the canvas around it.
    const CanvasContents* Contents();

private:
    void OnPlaced() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

    void FindParent();
    void ReparentNested() const;
    bool IsShown() const { return IsActiveAndEnabled() && (!m_Parent || m_Parent->IsShown()); }

    /// Brings the contents up to date, and answers whether it draws them itself.
    bool Refresh();
    void CoverView();

    CanvasMode m_Mode = CanvasMode::Screen;
    Ref<Camera> m_Camera;
    bool m_OverridesSorting = false;

    Ref<Canvas> m_Parent;
    Ref<Widget> m_Widget;
    Ref<CanvasScaler> m_Scaler;
    CanvasContents m_Contents;
    /// The revision of the outermost canvas's object when the contents were collected.
    std::optional<std::uint32_t> m_Revision;
};

} // namespace Engine
