#pragma once

#include "engine/assets/Content.h"
#include "services/App.h"
#include "support/PlayerTest.h"

#include <filesystem>
#include <sstream>

/// A new player's game, in which a test may replace a service before it calls `StartServices`.
class ServicesTest : public PlayerTest {
protected:
    /// As the menu does, and on until the stand-ins have answered.
    void StartServices() {
        App::S()->Init();
        ChangeScene();
        Step(4);
    }

    /// What the stand-in of that name has been told since the last call, each as `name {parameters}`.
    std::vector<std::string> TakeEvents(std::string_view service = "analytics") const {
        const std::string file = fmt::format("{}/{}.jsonl", DataFolder(), service);
        std::istringstream lines(std::filesystem::exists(file) ? Engine::ReadFile(file) : "");
        std::filesystem::remove(file);
        std::vector<std::string> events;
        for (std::string line; std::getline(lines, line);) {
            const Engine::Json event = Engine::Json::Parse(line, file);
            events.push_back(event["event"].AsText() + ' ' + event["parameters"].Dump());
        }
        return events;
    }
};
