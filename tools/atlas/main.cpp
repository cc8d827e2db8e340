#include "atlas/Build.h"

#include <fmt/format.h>

#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: atlas ART_FOLDER OUTPUT_FOLDER\n");
        return EXIT_FAILURE;
    }
    try {
        for (const std::string& name : Atlas::BuildAtlases(argv[1], argv[2])) {
            fmt::print("Packed the atlas {}\n", name);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "atlas: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
