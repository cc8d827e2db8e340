#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Engine {

/// Which part of the world fills which part of the screen.
struct CameraView {
    Rect world;
    /// In screen pixels.
    Rect screen;

    Affine WorldToScreen() const;
    Vec2 WorldToScreen(Vec2 point) const { return WorldToScreen().Point(point); }
    Vec2 ScreenToWorld(Vec2 point) const { return WorldToScreen().Inverse().Point(point); }
};

/// An upright, orthographic view centred on its object.
class Camera final : public Component {
public:
    /// The 1080 x 1920 reference screen.
    static constexpr float ReferenceSize = 9.6f;
    static constexpr float ReferenceAspect = 9.0f / 16.0f;

    static void Describe(Schema<Camera>& schema);

    /// The first enabled camera that is marked as main, or null.
    static Camera* Main();

    /// The view of `camera`; for null the main camera's, or without one the reference screen around the origin.
    static CameraView ViewOf(const Camera* camera);
    static CameraView MainView() { return ViewOf(nullptr); }

    /// Without the shake, so that neither touches nor the interface are thrown about.
    CameraView View() const;
    Vec2 WorldToScreen(Vec2 point) const { return View().WorldToScreen(point); }
    Vec2 ScreenToWorld(Vec2 point) const { return View().ScreenToWorld(point); }

    /// Half the view's height, in world units. Anything but a positive number is an `Error`.
    float OrthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float size);

    /// In fractions of the screen, from its bottom left.
    const Rect& Viewport() const { return m_Viewport; }
    void SetViewport(const Rect& viewport) { m_Viewport = viewport; }

    /// What a deeper camera shows is drawn later.
    float Depth() const { return m_Depth; }
    void SetDepth(float depth) { m_Depth = depth; }

    /// It lies under everything that any camera shows.
    Color BackgroundColor() const { return m_Background; }
    void SetBackgroundColor(Color color) { m_Background = color; }

    LayerMask CullingMask() const { return m_CullingMask; }
    void SetCullingMask(LayerMask mask) { m_CullingMask = mask; }

    bool IsMain() const { return m_Main; }

    /// How far the view is thrown while the world is drawn, in world units.
    Vec2 ShakeOffset() const { return m_ShakeOffset; }
    void SetShakeOffset(Vec2 offset) { m_ShakeOffset = offset; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnValidate() const override;

    float m_OrthographicSize = ReferenceSize;
    /// Whether a screen narrower than 9:16 shows more height rather than less width.
    bool m_KeepWidth = true;
    bool m_Main = true;
    Rect m_Viewport{Vec2(0.0f), Vec2(1.0f)};
    float m_Depth = 0.0f;
    Color m_Background = Color::Clear();
    LayerMask m_CullingMask = LayerMask::All();
    Vec2 m_ShakeOffset{0.0f};
};

} // namespace Engine
