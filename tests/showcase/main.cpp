/*
 * Launches the desktop program in scene "Showcase", with an overlay folder and the onlooker.
 */
#include "app/Desktop.h"
#include "support/Onlooker.h"

int main(int argc, char** argv) {
    return RunOnDesktop(argc, argv, {.startScene = "Showcase", .overlays = {OVERLAY_FOLDER}, .setUp = AddOnlooker});
}
