#include "check-content/rules/tables/Families.h"
#include "check-content/rules/tables/Lookups.h"
#include "framework/core/Constant.h"
#include "framework/types/ChestType.h"

#include <algorithm>

namespace CheckContent {
namespace {

/// A daily quest's id is the link that its button follows.
constexpr int LastNavigationLink = 8;

/// Each rule below answers the highest count that a player can reach with that parameter.
struct QuestKind {
    std::string_view type;
    int (*reach)(const Phrase& param);
};

int Endless(const Phrase& param) {
    param.Expect(param.Text().empty(), "no parameter");
    return Unbounded;
}

int ClearedWaves(const Phrase& param) {
    const std::vector<Phrase> numbers = param.SplitLike("chapter,wave", ',');
    numbers[1].AsInt(1, LastWaveOf(numbers[0].AsInt(1, ChapterCount()) - 1) + 1);
    return Unbounded;
}

int Merges(const Phrase& param) {
    param.AsInt(2, Constant::MAX_TOWER_LEVEL_MERGE + 1);
    return Unbounded;
}

int Spending(const Phrase& param) {
    param.Expect(param.Text() == "Gold" || param.Text() == "Gem", "Gold or Gem");
    return Unbounded;
}

template <ChestType Type>
int Openings(const Phrase& param) {
    param.Expect(param.As<ChestType>() == Type, "the chest that the quest's type names");
    return Unbounded;
}

int CollectedCards(const Phrase& param) {
    const auto counts = [&](const Row* card) { return param.Text().empty() || RarityOf(*card) == param.As<Rarity>(); };
    return static_cast<int>(std::ranges::count_if(Cards(), counts));
}

int CardsAtLevel(const Phrase& param) {
    const auto counts = [&](const Row* card) { return HighestCardLevel(RarityOf(*card)) >= param.AsInt(2); };
    return static_cast<int>(std::ranges::count_if(Cards(), counts));
}

int Upgrades(const Phrase& param) {
    Endless(param);
    int upgrades = 0;
    for (const Row* card : Cards()) {
        upgrades += HighestCardLevel(RarityOf(*card)) - 1;
    }
    return upgrades;
}

constexpr QuestKind Kinds[] = {
    {"Claim_Offline_Reward", Endless},
    {"Collect_Unit", CollectedCards},
    {"Complete_Chapter", ClearedWaves},
    {"Consume_Currency", Spending},
    {"Daily_Login", Endless},
    {"Daily_Quest_Complete", Endless},
    {"Merge_Tower", Merges},
    {"Open_Chest", Endless},
    {"Open_Golden_Chest", Openings<ChestType::Golden>},
    {"Open_Silver_Chest", Openings<ChestType::Silver>},
    {"Play_Battle", Endless},
    {"Upgrade_Unit", Upgrades},
    {"Upgrade_Unit_Level_To", CardsAtLevel},
    {"Watch_Stamina_Ads", Endless},
    {"Win_Battle", Endless},
};

void CheckQuest(const Row& quest) {
    const Phrase type(quest, "Type");
    const auto* kind = std::ranges::find(Kinds, type.Text(), &QuestKind::type);
    type.Expect(kind != std::end(Kinds), "a known type of quest");

    const Phrase param(quest, "Param");
    const int reach = kind->reach(param);
    Expect(ExpectBetween(quest, "Goal", 1) <= reach, quest, "Goal", "no player can get beyond {}", reach);
    ExpectFormat(quest, "Desc", param.Text().empty() ? 1 : 2);
}

void CheckPlayerQuest(const Row& quest) {
    ExpectPosition(quest, "Id");
    CheckQuest(quest);
}

void CheckDailyQuest(const Row& quest) {
    Expect(quest.Get<int>("Id") <= LastNavigationLink, quest, "Id", "the navigation links end at {}",
           LastNavigationLink);
    ExpectPosition(quest, "Id");
    CheckQuest(quest);
}

/// The tiers of one achievement share one count.
void CheckTier(const Row& tier) {
    CheckQuest(tier);
    if (tier.Position() == 0) {
        ExpectPosition(tier, "Id");
        return;
    }
    const Row& before = tier.GetTable().RowAt(tier.Position() - 1);
    const int idBefore = ExpectBetween(before, "Id", 0, before.Position());
    if (ExpectBetween(tier, "Id", idBefore, idBefore + 1) == idBefore) {
        for (const char* column : {"Type", "Desc", "Param"}) {
            const Phrase text(tier, column);
            text.Expect(text.Text() == before.Get<std::string>(column), "that of the tier before");
        }
        Expect(tier.Get<int>("Goal") > before.Get<int>("Goal"), tier, "Goal", "must be above that of the tier before");
    }
}

} // namespace

void CheckQuests(Report& report) {
    CheckRows(report, "PlayerQuest", CheckPlayerQuest);
    CheckRows(report, "DailyQuest", CheckDailyQuest);
    CheckRows(report, "Achievement", CheckTier);
}

} // namespace CheckContent
