/*
 * Translates a message and the currency's name, whose key ends in the enum member's text, and puts
 * the one into the other.
 */
#include "framework/text/CurrencyExtension.h"

#include "engine/text/Format.h"
#include "engine/text/Localization.h"

std::string CurrencyExtension::NotEnough(CurrencyType currency) {
    return Engine::Format(Engine::Translate("General/Currency_Not_Enough"),
                          Engine::Translate("Currency/" + Engine::ToText(currency)));
}
