#pragma once

#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

/// Runs the built programs as a user would: from a shell, in a fresh folder, without a display.
class Shell : public testing::Test {
protected:
    struct Result {
        int status = 0;
        std::vector<std::string> output;
        std::vector<std::string> errors;
    };

    /// The programs and the scripts of tools/ are on the path. $BUILD and $SOURCE name those two folders.
    Result Run(const std::string& command, std::string_view input = {}) const;

    void Write(std::string_view file, std::string_view text) const { m_Folder.Write(file, text); }
    std::string PathOf(std::string_view file) const { return m_Folder.Path() + '/' + std::string(file); }

    /// The command fails, with nothing but one line on standard error, which contains `text`.
    void ExpectRefusal(const std::string& command, const std::string& text) const;

private:
    TempFolder m_Folder;
};
