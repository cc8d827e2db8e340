#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Facility.h"

#include <map>
#include <optional>
#include <string>

namespace Engine {

/// Values that a server may change after the game has shipped. Every callback comes in a later frame.
class RemoteConfiguration : public Facility<RemoteConfiguration> {
public:
    enum class FetchStatus { NotFetched, Pending, Success, Failure };

    virtual ~RemoteConfiguration() = default;

    /// What a key reads as while the server has not named it.
    virtual void SetDefaults(std::map<std::string, int> defaults, Action onSet) = 0;

    /// Asks the server every time; nothing is cached. `LastFetchStatus` tells how it went.
    virtual void Fetch(Action onFinished) = 0;
    virtual FetchStatus LastFetchStatus() const = 0;

    /// Puts the fetched values in force; the callback hears whether there were any.
    virtual void Activate(Delegate<void(bool)> onFinished) = 0;

    /// Finite, but of any size. None when the key is unknown or the server's value is no number.
    virtual std::optional<double> Number(const std::string& key) const = 0;
};

} // namespace Engine
