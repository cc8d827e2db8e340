#pragma once

#include "engine/core/Signal.h"

namespace Engine {
struct HttpResponse;
} // namespace Engine

/// The two attribution flags of the studio's server, kept in the preferences between fetches.
class AdjustRemoteConfig final : public Engine::Tracked {
public:
    AdjustRemoteConfig();

    /// `OnFetchSuccess` tells how it went, in a later frame.
    void Fetch();

    bool Start() const { return m_Start == 1; }
    bool Sandbox() const { return m_Sandbox == 1; }

    /// After a failure both flags are as they were.
    Engine::Signal<bool /*success*/, int /*start*/, int /*sandbox*/> OnFetchSuccess;

private:
    void OnResponse(const Engine::HttpResponse& response);

    /// An `Error`, with neither flag changed, unless the reply has come and has the right shape.
    void TakeFlags(const Engine::HttpResponse& response);

    int m_Start;
    int m_Sandbox;
};
