#pragma once

#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/time/DateTime.h"

#include <memory>
#include <string>

namespace Core {

/// One line of the `LogWindow`.
struct LogNode {
    static Engine::Color ColorOf(Engine::Log::Level type);

    /// "[12:30:05.250][frame] message", in the tags of its colour.
    std::string ToString() const;

    /// The message alone, bold and in its colour.
    std::string Headline() const;

    /// Local time.
    Engine::DateTime LogTime;
    std::int64_t LogFrameCount = 0;
    /// Never `Assert`, which is kept as `Error`.
    Engine::Log::Level LogType = Engine::Log::Level::Info;
    std::string LogMessage;
    /// Where it happened, as far as the log knows.
    std::string StackTrack;
};

/// Reuses the nodes of dropped lines, and the memory of their texts.
namespace LogNodePool {

/// A node of this moment.
std::unique_ptr<LogNode> Get(const Engine::Log::Message& message);
void Release(std::unique_ptr<LogNode> logNode);

} // namespace LogNodePool

} // namespace Core
