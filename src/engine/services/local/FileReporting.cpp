/*
 * Passes analytics and attribution events on to an `EventFile`, which does the writing and handles
 * the failures.
 */
#include "engine/services/local/FileReporting.h"

#include "engine/core/Log.h"
#include "engine/services/ServiceQueue.h"

namespace Engine {

void FileAnalytics::CheckDependencies(Delegate<void(DependencyStatus)> onChecked) {
    ServiceQueue::Get().Post(onChecked, DependencyStatus::Available);
}

void FileAnalytics::LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) {
    m_File.Append(name, parameters);
}

// Events sent before `Start` are dropped, not kept for later. The pairs are copied into a vector
// because `EventFile` takes parameters in the form that analytics uses.
void FileAttribution::SendEvent(std::string_view name, const Values& values) {
    if (!m_IsStarted) {
        return;
    }
    if (m_IsDebug) {
        Log::Info("attribution event \"{}\"", name);
    }
    std::vector<EventParameter> parameters;
    for (const auto& [key, value] : values) {
        parameters.push_back({key, value});
    }
    m_File.Append(name, parameters);
}

} // namespace Engine
