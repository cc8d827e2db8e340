#pragma once

#include "engine/core/Delegate.h"
#include "framework/screen/PropertyOverriders.h"

#include <vector>

namespace Core {

enum class SafeAreaMethodType { CanvasBased, CameraBased };
BOOST_DESCRIBE_ENUM(SafeAreaMethodType, CanvasBased, CameraBased)

/// The moments at which a safe area can be applied. With `OnReciveMessage` alone, only `UpdateSafeArea` does it.
enum class AreaUpdateTiming { OnReciveMessage = 1, Awake = 2, OnEnable = 4, Start = 8, Update = 16, FixedUpdate = 32 };
BOOST_DESCRIBE_ENUM(AreaUpdateTiming, OnReciveMessage, Awake, OnEnable, Start, Update, FixedUpdate)

/// Keeps canvases or cameras clear of notches, and canvases also of the phone's navigation bar.
class SafeAreaMgr final : public Engine::Component {
public:
    static void Describe(Engine::Schema<SafeAreaMgr>& schema);

    void UpdateSafeArea() const;

    /// The screen pixels to leave free inside the safe area. They are 0 until the phone has told its bar's height,
    /// which then holds for the whole run.
    static Engine::Insets Offset();

    /// Whether it is applied at any of the moments whose bits are set in `mask`.
    bool HaveMask(AreaUpdateTiming mask) const;

    /// Returns at once.
    static void RunOnAndroidUiThread(Engine::Action action);

    /// Asks the phone for the height and keeps it. To be run through `RunOnAndroidUiThread`.
    static void GetNavigationBarHeight();

private:
    void OnValidate() const override;
    void OnCreate() override;
    void OnEnable() override { UpdateAt(AreaUpdateTiming::OnEnable); }
    void OnStart() override { UpdateAt(AreaUpdateTiming::Start); }
    void OnFrame() override { UpdateAt(AreaUpdateTiming::Update); }
    void OnPhysicsStep() override { UpdateAt(AreaUpdateTiming::FixedUpdate); }

    void UpdateAt(AreaUpdateTiming moment) const;

    SafeAreaMethodType m_ControlType = SafeAreaMethodType::CanvasBased;
    bool m_AddSoftkeyArea = false;
    std::vector<AreaUpdateTiming> m_UpdateTimming{AreaUpdateTiming::Awake};
    std::vector<Engine::Ref<CanvasPropertyOverrider>> m_CanvasPropertyOverriders;
    std::vector<Engine::Ref<CameraPropertyOverrider>> m_CameraPropertyOverriders;
};

} // namespace Core
