/*
 * Runs the atlas packer or the icon printer, as the command line asks. Both report failure by
 * throwing, and `main` turns that into a message on stderr and a failing exit code.
 */
#include "atlas/Build.h"
#include "atlas/Sprite.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace {

constexpr char Usage[] = "usage: atlas ART_FOLDER OUTPUT_FOLDER\n"
                         "       atlas --icon SVG SIDE PNG\n";

void Pack(const char* art, const char* output) {
    for (const std::string& name : Atlas::BuildAtlases(art, output)) {
        fmt::print("Packed the atlas {}\n", name);
    }
}

void DrawIcon(const char* svg, std::string_view sideText, const char* png) {
    int side = 0;
    const auto [end, error] = std::from_chars(sideText.data(), sideText.data() + sideText.size(), side);
    // Parsing stops at the first character that does not belong to the number, so the end is
    // checked as well: `64px` reads as 64, but is rejected.
    if (error != std::errc() || end != sideText.data() + sideText.size() || side < 1 || side > 1024) {
        throw std::invalid_argument(fmt::format(R"(an icon's side is from 1 to 1024 texels, not "{}")", sideText));
    }
    Atlas::DrawIcon(svg, side).Save(png);
}

} // namespace

int main(int argc, char** argv) {
    // The count is tested first, so `argv[1]` is there to compare.
    const bool icon = argc == 5 && std::strcmp(argv[1], "--icon") == 0;
    if (argc != 3 && !icon) {
        fmt::print(stderr, "{}", Usage);
        return EXIT_FAILURE;
    }
    try {
        icon ? DrawIcon(argv[2], argv[3], argv[4]) : Pack(argv[1], argv[2]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "atlas: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
