#pragma once

/// What the report of a victory needs of the battle's fence, which it finds in the scene by this interface.
class IFenceHealth {
public:
    virtual ~IFenceHealth() = default;

    /// From 0 to 1.
    virtual float HealthFraction() const = 0;
};
