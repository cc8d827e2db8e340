/*
 * Renders a reward as rich text: a heading, the loot type, then the parameters in their order,
 * separated by spaces.
 */
#include "framework/types/LootParams.h"

#include "engine/text/Format.h"

std::string LootParams::ToString() const {
    std::string text = "<b>--- Loot Params ---</b>\n";
    Engine::AppendFormat(text, "<b>LootType:</b> {0}\n", m_LootType);
    for (const std::string& parameter : m_Params) {
        Engine::AppendFormat(text, "<b>Param:</b> {0} ", parameter);
    }
    return text + '\n';
}
