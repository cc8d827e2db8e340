/*
 * Copies the stored preferences into the state under their own keys.
 */
#include "engine/storage/Preferences.h"

#include "playtest/State.h"

#include <nlohmann/json.hpp>

namespace Playtest {

void DescribePreferences(Json& state) {
    Json& preferences = state["preferences"] = Json::object();
    for (const auto& [key, value] : Engine::Preferences::All()) {
        // The value is a variant, and the visit turns whichever type it holds into the matching
        // JSON type.
        preferences[key] = std::visit([](const auto& held) { return Json(held); }, value);
    }
}

} // namespace Playtest
