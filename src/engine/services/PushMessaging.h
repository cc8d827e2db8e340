#pragma once

#include "engine/core/Facility.h"
#include "engine/core/Signal.h"

#include <string>

namespace Engine {

/// The push-messaging service. By itself it is a device without one, which never gets a token.
class PushMessaging : public Facility<PushMessaging> {
public:
    virtual ~PushMessaging() = default;

    /// Every new registration token, on the main thread.
    Signal<const std::string&> onToken;
};

} // namespace Engine
