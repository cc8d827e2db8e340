#pragma once

#include "engine/core/Facility.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// The attribution service. Neither its key nor a token is ever logged.
class Attribution : public Facility<Attribution> {
public:
    using Values = std::vector<std::pair<std::string, std::string>>;

    virtual ~Attribution() = default;

    /// In debug mode the service logs what it sends.
    virtual void SetDebug(bool isOn) = 0;

    virtual void Initialize(std::string_view developerKey) = 0;

    /// Events before this are dropped.
    virtual void Start() = 0;

    virtual void SendEvent(std::string_view name, const Values& values) = 0;

    /// The push token by which the service notices an uninstallation.
    virtual void SetUninstallToken(std::string_view token) = 0;
};

} // namespace Engine
