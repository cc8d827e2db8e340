#pragma once

#include <string>
#include <vector>

namespace Engine {

/// What is wrong with the translations, one line each with file and term: a term that a language lacks or that only it
/// has, a broken or differing placeholder, a broken tag, a character that the default font cannot draw.
std::vector<std::string> FindTermProblems();

} // namespace Engine
