#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/Anchors.h"

/// What a `SafeAreaMgr` drives.
namespace Core {

/// Fits the nested canvas on its object into the safe area, and sorts it relative to the outer one.
class CanvasPropertyOverrider final : public Engine::Component {
public:
    static void Describe(Engine::Schema<CanvasPropertyOverrider>& schema);

    /// `offset` is in screen pixels. A canvas that is not safe keeps its anchors, and is only sorted.
    void UpdateCanvasProperty(int rootSortingOrder, const Engine::Insets& offset) const;

private:
    void OnValidate() const override;

    bool m_IsSafeCanvas = true;
    int m_AdditionalSortingOrder = 0;
};

/// Fits a camera's viewport to the safe area. Its rectangles are fractions of the screen.
class CameraPropertyOverrider final : public Engine::Component {
public:
    static void Describe(Engine::Schema<CameraPropertyOverrider>& schema);

    void UpdateCameraProperty() const;

    /// The viewport that it starts from: the whole screen, or else the camera's present one.
    Engine::Rect RectSize() const;

    /// The safe area, measured against `RectSize`.
    Engine::Rect SafeSize() const;

private:
    void OnValidate() const override { MyCamera(); }

    Engine::Camera& MyCamera() const;

    bool m_IsSafeAreaCamera = true;
    bool m_UseFullSize = true;
    /// None is the one on its object.
    Engine::Ref<Engine::Camera> m_MyCamera;
};

} // namespace Core
