#pragma once

/// Makes the running engine Timberhold's: registers the classes that content may name and chooses the outside services.
/// Every program calls it once, before it loads any content.
void SetUpGame();
