/*
 * Formats a list of values once both pointers are known to be set; if both are null, the exception
 * names the format.
 */
#include "framework/text/Text.h"

std::string Core::Utility::Text::FormatList(const char* format, const std::vector<std::string>* args) {
    if (!format || !args) {
        throw CoreException(format ? "Args is invalid." : "Format is invalid.");
    }
    return Engine::FormatList(format, *args);
}
