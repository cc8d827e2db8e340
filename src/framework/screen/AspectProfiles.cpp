/*
 * Registers the values each kind of profile holds and applies them to a camera, a canvas scaler or
 * an object's position or scale. Each profile class only carries data, and the matching
 * component's `OnApplyProfile` writes that data to its target. The values replace what the target
 * had instead of adding to it, so applying one profile repeatedly does not accumulate.
 */
#include "framework/screen/AspectProfiles.h"

#include "engine/scene/Scenes.h"

namespace Zeph {

void CameraProfile::Describe(Engine::Schema<CameraProfile>& schema) {
    schema.Extends<Profile>();
    schema.Field("orthographicSize", &CameraProfile::orthographicSize);
}

void CameraOrthographicSizeProfile::Describe(Engine::Schema<CameraOrthographicSizeProfile>& schema) {
    schema.Extends<BaseProfile>();
    // Registered as required because `OnApplyProfile` uses the camera without a null check. The
    // other target references below follow the same rule.
    schema.Required("camera", &CameraOrthographicSizeProfile::m_Camera);
}

void CameraOrthographicSizeProfile::OnApplyProfile(const CameraProfile& profile) {
    // In any other active scene the profile is passed over and the camera keeps its size.
    if (Engine::Scenes::Get().ActiveName() == "Game") {
        const float size = profile.orthographicSize;
        // The size shrinks by the share of the screen below the viewport: 10 with a lower edge at
        // 0.25 gives 7.5. It starts from the profile's size, not the camera's present one, so
        // repeated calls do not shrink it further.
        m_Camera->SetOrthographicSize(size - size * m_Camera->Viewport().min.y);
    }
}

void AspectProfile::Describe(Engine::Schema<AspectProfile>& schema) {
    schema.Extends<Profile>();
    schema.Field("screenMatchMode", &AspectProfile::screenMatchMode);
    schema.Field("match", &AspectProfile::match);
}

void CanvasScalerProfile::OnApplyProfile(const AspectProfile& profile) {
    // The scaler is looked up on this component's own object, so unlike the other targets it needs
    // no schema entry.
    auto& canvasScaler = RequireComponent<Engine::CanvasScaler>();
    canvasScaler.SetMatchMode(profile.screenMatchMode);
    canvasScaler.SetMatch(profile.match);
}

void LocalPositionProfile::Describe(Engine::Schema<LocalPositionProfile>& schema) {
    schema.Extends<Profile>();
    schema.Field("localPos", &LocalPositionProfile::localPos);
}

void RectTransformProfile::Describe(Engine::Schema<RectTransformProfile>& schema) {
    schema.Extends<BaseProfile>();
    schema.Required("myRectTransform", &RectTransformProfile::m_MyRectTransform);
}

void RectTransformProfile::OnApplyProfile(const LocalPositionProfile& profile) {
    // The position is relative to the parent, so the same profile puts the object elsewhere under
    // a parent that has moved.
    m_MyRectTransform->GetObject().SetLocalPosition(profile.localPos);
}

void PositionProfile::Describe(Engine::Schema<PositionProfile>& schema) {
    schema.Extends<Profile>();
    schema.Field("position", &PositionProfile::position);
}

void TransformPositionProfile::Describe(Engine::Schema<TransformPositionProfile>& schema) {
    schema.Extends<BaseProfile>();
    schema.Required("transform", &TransformPositionProfile::m_Transform);
}

void TransformPositionProfile::OnApplyProfile(const PositionProfile& profile) {
    m_Transform->SetPosition(profile.position);
}

void ScaleProfile::Describe(Engine::Schema<ScaleProfile>& schema) {
    schema.Extends<Profile>();
    schema.Field("localScale", &ScaleProfile::localScale);
}

void TransformScaleProfile::Describe(Engine::Schema<TransformScaleProfile>& schema) {
    schema.Extends<BaseProfile>();
    schema.Required("transform", &TransformScaleProfile::m_Transform);
}

void TransformScaleProfile::OnApplyProfile(const ScaleProfile& profile) {
    // Overwrites the scale: applying 0.5 twice leaves 0.5, not 0.25.
    m_Transform->SetLocalScale(profile.localScale);
}

} // namespace Zeph
