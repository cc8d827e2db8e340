#pragma once

#include "engine/core/Delegate.h"

/// Keeps the save's configuration in step with the server's. The game reads only the saved values, so it plays the
/// same without a connection. Only keys that contain "ab" take part.
class RemoteConfigSync final : public Engine::Tracked {
public:
    /// Makes the saved values the service's defaults, so that a key which the server does not name keeps its value.
    void SetDefaults(Engine::Action onSet) const;

    /// A fetch that fails changes nothing.
    void Fetch() const;

private:
    void OnFetched() const;
    void OnActivated(bool hasNewValues) const;
};
