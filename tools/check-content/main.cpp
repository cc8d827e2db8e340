/*
 * Sets up a runtime on one content folder, with a scratch folder for the data it writes, then runs
 * the game's setup and each rule set under one Report. The fault count decides the exit code, so a
 * script can stop on a failure.
 */
#include "app/GameSetup.h"
#include "check-content/Rules.h"
#include "engine/Runtime.h"
#include "engine/assets/Content.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/Folders.h"
#include "engine/platform/ScratchFolder.h"

#include <cstdlib>

namespace CheckContent {
namespace {

int Run(const std::string& content) {
    // Declared before the runtime and so destroyed after it: the data folder outlives the runtime
    // that uses it.
    const Engine::ScratchFolder home;
    const Engine::Runtime runtime({.contentFolders = {content}, .dataFolder = home.Path()});
    Engine::RequireContent();

    Report report;
    report.Check(content, SetUpGame);
    for (const auto ruleSet : RuleSets) {
        // Catches what a rule set throws outside its own checks, so that the sets after it still
        // run.
        report.Check(content, [&] { ruleSet(report); });
    }
    const int faults = report.FaultCount();
    fmt::print("{} checks, {} {}\n", report.CheckCount(), faults, faults == 1 ? "fault" : "faults");
    return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace CheckContent

int main(int argc, char** argv) {
    std::string content = Engine::InstallFolder() + "/content";
    Engine::CommandLine line("check-content", "Loads all content, resolves every reference and prints each fault.");
    line.Add("--content DIR", "another copy of content/", [&](std::string_view value) { content = value; });
    return line.Run(argc, argv, [&] { return CheckContent::Run(content); });
}
