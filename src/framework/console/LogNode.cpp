/*
 * Turns log messages into nodes that can be shown as coloured text, and reuses the nodes.
 * LogNodePool::Get fills a spare node, or a new one when there is none, and Release puts it back
 * on the shared list of spares.
 */
#include "framework/console/LogNode.h"

#include "engine/core/Facility.h"
#include "engine/core/Math.h"
#include "engine/core/Quote.h"
#include "engine/time/Time.h"

using Engine::Color;
using Engine::Log::Level;

namespace Core {
namespace {

struct SpareNodes : Engine::Facility<SpareNodes> {
    std::vector<std::unique_ptr<LogNode>> nodes;
};

// Each channel from 0 to 1 becomes two hex digits, so opaque yellow gives ffff00ff. The zero
// padding keeps the digits of the later channels in their places.
std::string Colored(Color color, std::string_view text) {
    const auto byte = [](float channel) { return Engine::RoundToInt(channel * 255.0f); };
    return fmt::format("<color=#{:02x}{:02x}{:02x}{:02x}>{}</color>", byte(color.r), byte(color.g), byte(color.b),
                       byte(color.a), text);
}

std::unique_ptr<LogNode> SpareOrNewNode() {
    auto& spares = SpareNodes::Get().nodes;
    if (spares.empty()) {
        return std::make_unique<LogNode>();
    }
    // Moved out first, because pop_back destroys the element and would take the node with it.
    std::unique_ptr<LogNode> node = std::move(spares.back());
    spares.pop_back();
    return node;
}

} // namespace

Color LogNode::ColorOf(Level type) {
    // Relies on the order of the levels: whatever ranks at or above Error is red.
    if (type >= Level::Error) {
        return {1.0f, 0.0f, 0.0f};
    }
    return type == Level::Warning ? Color{1.0f, 1.0f, 0.0f} : Color::White();
}

std::string LogNode::ToString() const {
    // The line begins like [09:05:07.042][120], the local time and the frame, followed by the
    // message.
    return Colored(ColorOf(LogType), fmt::format("[{:02}:{:02}:{:02}.{:03}][{}] {}", LogTime.Hour(), LogTime.Minute(),
                                                 LogTime.Second(), LogTime.Millisecond(), LogFrameCount, LogMessage));
}

std::string LogNode::Headline() const {
    return Colored(ColorOf(LogType), fmt::format("<b>{}</b>", LogMessage));
}

std::unique_ptr<LogNode> LogNodePool::Get(const Engine::Log::Message& message) {
    // A spare node still holds its previous message, so a field left unset here would show old
    // data.
    std::unique_ptr<LogNode> node = SpareOrNewNode();
    node->LogTime = Engine::DateTime::SystemNow().UtcToLocal();
    node->LogFrameCount = Engine::Time::Frame();
    // Asserts are filed as errors, so no node filled here has the level Assert.
    node->LogType = message.level == Level::Assert ? Level::Error : message.level;
    // On one line, as the log prints it.
    node->LogMessage = Engine::Escape(message.text);
    node->StackTrack = Engine::Escape(message.place);
    return node;
}

void LogNodePool::Release(std::unique_ptr<LogNode> logNode) {
    SpareNodes::Get().nodes.push_back(std::move(logNode));
}

} // namespace Core
