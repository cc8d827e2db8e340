/*
 * Starts the game with a default `Launch`: the first scene, no overlays and no further set-up.
 */
#include "app/Desktop.h"

int main(int argc, char** argv) {
    return RunOnDesktop(argc, argv);
}
