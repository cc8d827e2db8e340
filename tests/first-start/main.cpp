/*
 * Starts the desktop app with AddOnlooker as its set-up step.
 */
#include "app/Desktop.h"
#include "support/Onlooker.h"

int main(int argc, char** argv) {
    return RunOnDesktop(argc, argv, {.setUp = AddOnlooker});
}
