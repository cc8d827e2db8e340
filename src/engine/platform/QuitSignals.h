#pragma once

namespace Engine {

/// While this lives, SIGINT and SIGTERM only ask for the end. Let it outlive the `Runtime`, so that a second signal
/// cannot cut the last save short.
class QuitSignals {
public:
    QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;
    ~QuitSignals();

    static bool HasArrived();
};

} // namespace Engine
