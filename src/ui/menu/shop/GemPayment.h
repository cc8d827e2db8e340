#pragma once

/// Takes the price out of the wallet. When gems are short it says so in a toast, takes nothing and answers false.
bool TryPayGems(int price);
