#pragma once

#include "framework/types/CurrencyType.h"

#include <string>

namespace CurrencyExtension {

/// The message for a refused purchase, in the current language.
std::string NotEnough(CurrencyType currency);

} // namespace CurrencyExtension
