#pragma once

#include <string_view>

constexpr std::string_view FirstScene = "Main";

/// Makes the running engine Timberhold's: registers the classes that content may name and chooses the outside services.
/// Every program calls it once, before it loads any content.
void SetUpGame();

/// Has that scene open in the first frame. An `Error` here and now when it is missing or broken.
void StartAtScene(std::string_view name);
