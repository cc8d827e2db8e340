#pragma once

#include "engine/services/Attribution.h"
#include "engine/services/local/EventFile.h"

// These write their events to a file, and send nothing anywhere.
namespace Engine {

class FileAnalytics : public Analytics {
public:
    explicit FileAnalytics(EventFile file) : m_File(std::move(file)) {}

    void CheckDependencies(Delegate<void(DependencyStatus)> onChecked) override;
    void LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) override;

private:
    EventFile m_File;
};

/// It needs no key, and has no use for a token.
class FileAttribution : public Attribution {
public:
    explicit FileAttribution(EventFile file) : m_File(std::move(file)) {}

    void SetDebug(bool isOn) override { m_IsDebug = isOn; }
    void Initialize(std::string_view) override {}
    void Start() override { m_IsStarted = true; }
    void SendEvent(std::string_view name, const Values& values) override;
    void SetUninstallToken(std::string_view) override {}

private:
    EventFile m_File;
    bool m_IsDebug = false;
    bool m_IsStarted = false;
};

} // namespace Engine
