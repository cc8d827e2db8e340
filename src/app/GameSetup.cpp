#include "app/GameSetup.h"

void SetUpGame() {}
