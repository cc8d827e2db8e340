/*
 * Runs a command line in the test's folder and collects its exit status and its two streams
 * through hidden files there.
 */
#include "app/Shell.h"

#include "engine/assets/Content.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

namespace {

std::vector<std::string> LinesOf(const std::string& file) {
    std::vector<std::string> lines;
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

} // namespace

Shell::Result Shell::Run(const std::string& command, std::string_view input) const {
    Write(".input", input);
    // The source folder is found through the link $BUILD/content, whose target lies in it. The
    // brackets around the command make the redirections cover all of it, even several programs
    // joined by &&.
    const std::string script = fmt::format(R"sh(
        cd '{}'
        BUILD='{}'
        SOURCE=$(dirname "$(readlink "$BUILD/content")")
        export PATH="$BUILD/bin:$SOURCE/tools:$PATH" XDG_DATA_HOME="$PWD/share" SDL_AUDIODRIVER=dummy
        unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
        ({}) <.input >.output 2>.errors)sh",
                                           m_Folder.Path(), Engine::InstallFolder(), command);
    const int status = std::system(script.c_str());
    return {WEXITSTATUS(status), LinesOf(PathOf(".output")), LinesOf(PathOf(".errors"))};
}

void Shell::ExpectRefusal(const std::string& command, const std::string& text) const {
    SCOPED_TRACE(command);
    const Result result = Run(command);
    // Other statuses are no refusal: the shell gives 127 for a program that it cannot find, and
    // more than 128 for one killed by a signal.
    EXPECT_THAT(result.status, testing::AnyOf(1, 2));
    EXPECT_THAT(result.output, testing::IsEmpty());
    EXPECT_THAT(result.errors, testing::ElementsAre(testing::HasSubstr(text)));
}
