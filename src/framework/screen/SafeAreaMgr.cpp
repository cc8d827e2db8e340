/*
 * Decides when the safe area is applied, and to what. The lifecycle callbacks pass their moment to
 * `UpdateAt`, which goes on to `UpdateSafeArea` only if that moment was chosen; the control type
 * then selects the canvases or the cameras. The navigation bar's height comes by a separate way,
 * through the phone's UI thread, into one `Phone` that all managers share and `Offset` reads.
 */
#include "framework/screen/SafeAreaMgr.h"

#include "engine/services/PhoneBridge.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace Core {
namespace {

struct Phone : Engine::Facility<Phone> {
    int navigationBarHeight = 0;
};

} // namespace

void SafeAreaMgr::Describe(Engine::Schema<SafeAreaMgr>& schema) {
    schema.Field("controlType", &SafeAreaMgr::m_ControlType);
    schema.Field("addSoftkeyArea", &SafeAreaMgr::m_AddSoftkeyArea);
    schema.Field("updateTimming", &SafeAreaMgr::m_UpdateTimming);
    schema.Field("canvasPropertyOverriders", &SafeAreaMgr::m_CanvasPropertyOverriders);
    schema.Field("cameraPropertyOverriders", &SafeAreaMgr::m_CameraPropertyOverriders);
    schema.Operation("UpdateSafeArea", &SafeAreaMgr::UpdateSafeArea);
}

void SafeAreaMgr::OnValidate() const {
    // Only canvases are sorted relative to one on this object, so cameras need none here.
    if (m_ControlType == SafeAreaMethodType::CanvasBased) {
        RequireComponent<Engine::Canvas>();
    }
}

void SafeAreaMgr::OnCreate() {
    if (m_AddSoftkeyArea) {
        // This does not wait for the answer, so the `Awake` update below may still see a height of
        // 0. The bar then counts from the next update on.
        RunOnAndroidUiThread(&GetNavigationBarHeight);
    }
    UpdateAt(AreaUpdateTiming::Awake);
}

void SafeAreaMgr::UpdateAt(AreaUpdateTiming moment) const {
    if (HaveMask(moment)) {
        UpdateSafeArea();
    }
}

void SafeAreaMgr::UpdateSafeArea() const {
    switch (m_ControlType) {
    case SafeAreaMethodType::CanvasBased:
        for (const auto& overrider : m_CanvasPropertyOverriders) {
            // The order of this object's canvas is the base: 10 here and an additional 2 on the
            // overrider sort the nested canvas at 12.
            overrider->UpdateCanvasProperty(RequireComponent<Engine::Canvas>().SortingOrder(), Offset());
        }
        break;
    case SafeAreaMethodType::CameraBased:
        for (const auto& overrider : m_CameraPropertyOverriders) {
            overrider->UpdateCameraProperty();
        }
        break;
    }
}

Engine::Insets SafeAreaMgr::Offset() {
    return {.bottom = static_cast<float>(Phone::Get().navigationBarHeight)};
}

// The moments are separate bits, so a mask can join several: 2 | 16 = 18 matches a list with
// `Awake` or `Update`. An empty list matches nothing.
bool SafeAreaMgr::HaveMask(AreaUpdateTiming mask) const {
    return std::ranges::any_of(m_UpdateTimming, [mask](AreaUpdateTiming moment) {
        return (static_cast<int>(moment) & static_cast<int>(mask)) != 0;
    });
}

void SafeAreaMgr::RunOnAndroidUiThread(Engine::Action action) {
    Engine::PhoneBridge::Get().RunOnUiThread(std::move(action));
}

void SafeAreaMgr::GetNavigationBarHeight() {
    // Without an answer the height stays as it was, which is 0 at first.
    if (const std::optional<int> height = Engine::PhoneBridge::Get().SystemDimension("navigation_bar_height")) {
        Phone::Get().navigationBarHeight = *height;
    }
}

} // namespace Core
