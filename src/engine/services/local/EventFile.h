#pragma once

#include "engine/services/Analytics.h"

namespace Engine {

/// A file of `{"event": ..., "parameters": {...}}` lines that never outgrows its limit: the older half makes room.
class EventFile {
public:
    EventFile(std::string path, std::uintmax_t byteLimit) : m_Path(std::move(path)), m_ByteLimit(byteLimit) {}

    /// An event that cannot be written is lost, with one warning for a run of such failures.
    void Append(std::string_view event, const std::vector<EventParameter>& parameters);

private:
    void AppendLine(const std::string& line) const;
    void KeepNewest(std::uintmax_t bytes) const;

    std::string m_Path;
    std::uintmax_t m_ByteLimit;
    bool m_IsFailing = false;
};

} // namespace Engine
