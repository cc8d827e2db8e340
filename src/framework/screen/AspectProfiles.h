/*
 * Pairs each kind of authored values with a component that applies it to its target. `BaseProfile`
 * does the choosing: at start it takes the entry whose aspect ratio is nearest the screen's and
 * passes it to `OnApplyProfile`, the step that each class here supplies. With entries of 1.78 and
 * 2.17, a landscape screen of 2400 by 1080 (2.22) gets the second. A screen that changes shape
 * later is followed only when `Fix` is called again.
 */
#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Widget.h"
#include "framework/screen/BaseProfile.h"

namespace Zeph {

struct CameraProfile : Profile {
    static void Describe(Engine::Schema<CameraProfile>& schema);

    // Begins at the camera's reference size, since a size of 0 would show no height of the world.
    float orthographicSize = Engine::Camera::ReferenceSize;
};

/// Sizes a camera, less the share of the screen below its viewport. It acts in the scene "Game" only.
class CameraOrthographicSizeProfile final : public BaseProfile<CameraProfile> {
public:
    static void Describe(Engine::Schema<CameraOrthographicSizeProfile>& schema);

private:
    void OnApplyProfile(const CameraProfile& profile) override;

    Engine::Ref<Engine::Camera> m_Camera;
};

struct AspectProfile : Profile {
    static void Describe(Engine::Schema<AspectProfile>& schema);

    Engine::ScreenMatchMode screenMatchMode = Engine::ScreenMatchMode::MatchWidthOrHeight;
    float match = 1.0f;
};

/// Sets the `CanvasScaler` on its object.
class CanvasScalerProfile final : public BaseProfile<AspectProfile> {
    // The returned component is dropped; the call is made for its check alone, as this class keeps
    // no reference to a scaler.
    void OnValidate() const override { RequireComponent<Engine::CanvasScaler>(); }
    void OnApplyProfile(const AspectProfile& profile) override;
};

struct LocalPositionProfile : Profile {
    static void Describe(Engine::Schema<LocalPositionProfile>& schema);

    Engine::Vec2 localPos{0.0f};
};

/// Offsets a widget from its anchors.
class RectTransformProfile final : public BaseProfile<LocalPositionProfile> {
public:
    static void Describe(Engine::Schema<RectTransformProfile>& schema);

private:
    void OnApplyProfile(const LocalPositionProfile& profile) override;

    Engine::Ref<Engine::Widget> m_MyRectTransform;
};

struct PositionProfile : Profile {
    static void Describe(Engine::Schema<PositionProfile>& schema);

    // Carries x and y only, so a profile holds no depth.
    Engine::Vec2 position{0.0f};
};

/// Places an object in the world.
class TransformPositionProfile final : public BaseProfile<PositionProfile> {
public:
    static void Describe(Engine::Schema<TransformPositionProfile>& schema);

private:
    void OnApplyProfile(const PositionProfile& profile) override;

    Engine::Ref<Engine::Object> m_Transform;
};

struct ScaleProfile : Profile {
    static void Describe(Engine::Schema<ScaleProfile>& schema);

    // A factor for each axis. It begins at 1, because 0 would shrink the object to nothing.
    Engine::Vec2 localScale{1.0f};
};

/// Scales an object.
class TransformScaleProfile final : public BaseProfile<ScaleProfile> {
public:
    static void Describe(Engine::Schema<TransformScaleProfile>& schema);

private:
    void OnApplyProfile(const ScaleProfile& profile) override;

    Engine::Ref<Engine::Object> m_Transform;
};

} // namespace Zeph
