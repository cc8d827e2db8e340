/*
 * Turns each event into one line of JSON and appends it to a file of bounded size. The helpers
 * throw when something fails, and `Append` is where that ends, as a warning at most. When a line
 * would not fit, `AppendLine` first has `KeepNewest` cut the file down.
 */
#include "engine/services/local/EventFile.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace Engine {
namespace {

namespace fs = std::filesystem;

std::string ToLine(std::string_view event, const std::vector<EventParameter>& parameters) {
    nlohmann::ordered_json line = {{"event", event}, {"parameters", nlohmann::ordered_json::object()}};
    for (const EventParameter& parameter : parameters) {
        std::visit([&](const auto& value) { line["parameters"][parameter.name] = value; }, parameter.value);
    }
    // Invalid UTF-8 is replaced, because the library's exception is no `std::runtime_error` and
    // would pass through `Append`. Line breaks inside a text are escaped, so an event stays on one
    // line.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
}

void WriteText(const std::string& path, const std::string& text, std::ios::openmode mode) {
    if (!(std::ofstream(path, mode) << text << std::flush)) {
        Fail("{}", std::strerror(errno));
    }
}

} // namespace

void EventFile::Append(std::string_view event, const std::vector<EventParameter>& parameters) {
    try {
        AppendLine(ToLine(event, parameters));
        m_IsFailing = false;
    } catch (const std::runtime_error& error) {
        if (!std::exchange(m_IsFailing, true)) {
            Log::Warning("cannot add \"{}\" to {}: {}", event, m_Path, error.what());
        }
    }
}

void EventFile::AppendLine(const std::string& line) const {
    // With a limit of 1000 a line may have 500 bytes. A file of 900 and a line of 200 are too
    // much, so at most 500 old bytes stay and the result is 700 or less. This check also makes a
    // file that must be cut longer than the half it keeps, so the seek stays inside it.
    if (line.size() > m_ByteLimit / 2) {
        Fail("the event is too large");
    }
    if (fs::exists(m_Path) && fs::file_size(m_Path) + line.size() > m_ByteLimit) {
        KeepNewest(m_ByteLimit / 2);
    }
    WriteText(m_Path, line, std::ios::app);
}

void EventFile::KeepNewest(std::uintmax_t bytes) const {
    std::ifstream file(m_Path);
    file.seekg(-static_cast<std::streamoff>(bytes), std::ios::end);
    std::string cutLine;
    std::string wholeLines;
    // The seek may land in the middle of a line, so everything up to the next line break is
    // dropped.
    std::getline(file, cutLine);
    std::getline(file, wholeLines, '\0');

    // The old file stays whole until the rename, so a failed write costs no earlier events.
    const std::string draft = m_Path + ".new";
    WriteText(draft, wholeLines, std::ios::trunc);
    fs::rename(draft, m_Path);
}

} // namespace Engine
