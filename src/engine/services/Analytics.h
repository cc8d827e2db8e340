#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Enum.h"
#include "engine/core/Facility.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

struct EventParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;

    friend bool operator==(const EventParameter&, const EventParameter&) = default;
};

enum class DependencyStatus { Available, Disabled, Missing, Outdated };
BOOST_DESCRIBE_ENUM(DependencyStatus, Available, Disabled, Missing, Outdated)

/// The product-analytics service.
class Analytics : public Facility<Analytics> {
public:
    virtual ~Analytics() = default;

    /// Checks what the service needs on the device, and mends it where it can. Answers in a later frame.
    virtual void CheckDependencies(Delegate<void(DependencyStatus)> onChecked) = 0;

    /// The parameters keep their order.
    virtual void LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) = 0;
};

} // namespace Engine
