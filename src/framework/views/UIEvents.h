#pragma once

#include "framework/events/BaseEventArgs.h"

// `UIMgr` reuses one object of each class, so all that it queues in one frame name the last view of that frame.

namespace Core {

class UIView;

/// Queued by every `Show`, also of a view that is open already.
struct UIEnterEventArgs : BaseEventArgs<UIEnterEventArgs> {
    Engine::Ref<Core::UIView> UIView;
};

/// Queued by every `Close` of a view that the scene has loaded, open or not.
struct UIExitEventArgs : BaseEventArgs<UIExitEventArgs> {
    Engine::Ref<Core::UIView> UIView;
};

} // namespace Core
