/*
 * Adds the framework's concrete classes to the registry that it is given, grouped by their area.
 * Each is passed as a template argument, so its header has to be included above, and a misspelt
 * name fails to compile.
 */
#include "framework/RegisterFramework.h"

#include "engine/scene/schema/ClassRegistry.h"
#include "framework/animation/adapters/Animation.h"
#include "framework/animation/components/FollowerSpineBoneGraphic.h"
#include "framework/animation/components/ManualUpdateSkeleton.h"
#include "framework/animation/components/PlaySpine.h"
#include "framework/animation/components/PlaySpineOnEnable.h"
#include "framework/animation/components/SpineAnimation2Animation.h"
#include "framework/animation/components/SpineListeners.h"
#include "framework/audio/components/AudioSourcePlayer.h"
#include "framework/audio/components/PlaySound.h"
#include "framework/audio/components/SoundButton.h"
#include "framework/core/SOResetVariable.h"
#include "framework/hosts/MainScene.h"
#include "framework/icons/IconDatabase.h"
#include "framework/pools/TimeDespawner.h"
#include "framework/screen/AspectProfiles.h"
#include "framework/screen/RaycastArea.h"
#include "framework/screen/SafeAreaMgr.h"
#include "framework/tasks/TaskRunner.h"
#include "framework/views/UILoading.h"
#include "framework/widgets/BarViewTextMeshPro.h"
#include "framework/widgets/MotionPopup.h"
#include "framework/widgets/PopButton.h"
#include "framework/widgets/ProgressBarCDT.h"
#include "framework/widgets/UIToast_Message.h"

using namespace Core;

void RegisterFrameworkClasses(Engine::ClassRegistry& registry) {
    // Hosts
    registry.Add<MainScene, SOResetVariable>();

    // Views and widgets
    registry.Add<UILoading, UIToast_Message, BarViewTextMeshPro, MotionPopup, PopButton, ProgressBarCDT>();

    // Screen adaptation
    registry.Add<SafeAreaMgr, CanvasPropertyOverrider, CameraPropertyOverrider, RaycastArea>();
    // The using directive opens only `Core`, so these need their namespace spelled out.
    registry.Add<Zeph::CameraOrthographicSizeProfile, Zeph::CanvasScalerProfile, Zeph::RectTransformProfile,
                 Zeph::TransformPositionProfile, Zeph::TransformScaleProfile>();

    // Pools and tasks
    registry.Add<TimeDespawner, Task, TaskRunner>();

    // Audio
    registry.Add<AudioSourcePlayer, PlaySound, SoundButton>();

    // Animation
    registry.Add<Animation, GroupAnimation>();
    // No include is named after `PlaySpineGraphic` or `PlayClipSpineGraphic`; they arrive through
    // another header, so look there before removing an include that seems unneeded.
    registry.Add<PlaySpine, PlaySpineGraphic, PlayClipSpineGraphic, PlaySpineOnEnable, PlaySpineGraphicOnEnable>();
    registry.Add<PlaySpineEvent, SpineDespawner, TestListenerAnimation, SpineAnimation2Animation>();
    registry.Add<ManualUpdateSkeletonAnimation, ManualUpdateSkeletonGraphic>();
    // `BoneFollower` is not added itself; `FollowerSpineBoneGraphic` takes over its fields through
    // `Extends`.
    registry.Add<FollowerSpineBoneGraphic, TextFollowerSpineBoneGraphic>();

    // Icons and tags
    registry.Add<IconDatabase>();
}
