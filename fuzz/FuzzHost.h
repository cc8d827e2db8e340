#pragma once

#include "engine/assets/Json.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

/// The engine that every fuzz target runs on: started once for the whole run, with the game's classes and the shipped
/// content, a scratch data folder and no log but errors.
void StartFuzzHost();

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Hands the bytes, as the content file of that name, to a reader that must take them or refuse them with an `Error`.
void ReadAsContent(const std::uint8_t* data, std::size_t size, std::string file,
                   const std::function<void(const Engine::Json&)>& read);
