/*
 * Turns the texts of a row's reward column into LootParams, in their order, and stops at the first
 * that does not parse.
 */
#include "data/tables/LootColumn.h"

#include "engine/core/Error.h"
#include "framework/text/StringExtension.h"

std::vector<LootParams> ReadLootColumn(const Engine::Row& row) {
    constexpr std::string_view column = "LootParams";
    std::vector<LootParams> rewards;
    for (const std::string& text : row.Get<std::vector<std::string>>(column)) {
        try {
            rewards.push_back(StringExtension::ParseLootParams(text));
        } catch (const Engine::Error& error) {
            // Each earlier text has added one reward, so the size is the index of the bad one,
            // from 0: a bad third text is reported at 2.
            Engine::Fail("{}/{}: {}", row.Place(column), rewards.size(), error.what());
        }
    }
    return rewards;
}
