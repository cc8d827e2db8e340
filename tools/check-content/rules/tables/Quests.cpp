/*
 * Checks that a player can fulfil each quest and that a template exists to run it. CheckQuest
 * looks up the row's Type in Kinds; the kind's reach function then checks Param and answers the
 * highest Goal that makes sense. After that the row is compared with its template, which player
 * quests and achievements get from a manager's loader and daily quests from the objects placed
 * under theirs. Achievements are also compared with the row before.
 */
#include "check-content/rules/tables/Families.h"
#include "check-content/rules/tables/Lookups.h"
#include "check-content/rules/tables/RowTemplates.h"
#include "framework/core/Constant.h"
#include "framework/types/ChestType.h"
#include "meta/quests/AchievementMgr.h"
#include "meta/quests/DailyQuestMgr.h"
#include "meta/quests/PlayerQuestMgr.h"
#include "meta/quests/QuestDescriptions.h"
#include "meta/quests/goals/BaseQuestGoal.h"
#include "meta/quests/machine/QuestStates.h"

#include <algorithm>

namespace CheckContent {
namespace {

/// A daily quest's id is the link that its button follows.
constexpr int LastNavigationLink = 8;

// Ties the text of a "Type" cell to the rules for the rest of its row. The reach function has two
// duties: it fails on a parameter that the type cannot use, and it limits Goal, with Unbounded
// where play sets no end.
struct QuestKind {
    std::string_view type;
    /// The class that counts it.
    std::string_view goal;
    /// The highest count that a player can reach with that parameter.
    int (*reach)(const Phrase& param);
};

int Endless(const Phrase& param) {
    param.Expect(param.Text().empty(), "no parameter");
    return Unbounded;
}

int ClearedWaves(const Phrase& param) {
    const std::vector<Phrase> numbers = param.SplitLike("chapter,wave", ',');
    // The inner AsInt runs first, so the chapter is known to exist before its waves are looked up.
    // The parameter counts from 1 and the tables from 0: "3,10" reads chapter 2, and if its last
    // wave is 9, waves 1 to 10 are allowed.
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

// The chest is a template argument so that each instance has the plain signature that
// QuestKind::reach needs. A text that names no chest already fails in As, before the comparison.
template <ChestType Type>
int Openings(const Phrase& param) {
    param.Expect(param.As<ChestType>() == Type, "the chest that the quest's type names");
    return Unbounded;
}

int CollectedCards(const Phrase& param) {
    // The empty text is tested first because As would fail on it. Without a parameter all cards
    // count; with "Legendary" and four such cards the reach is 4, so a Goal of 5 is refused.
    const auto counts = [&](const Row* card) { return param.Text().empty() || RarityOf(*card) == param.As<Rarity>(); };
    return static_cast<int>(std::ranges::count_if(Cards(), counts));
}

int CardsAtLevel(const Phrase& param) {
    // A card counts if its rarity has enough levels. With highest levels of 5 and 3 for two
    // rarities, the parameter "4" counts the cards of the first alone.
    const auto counts = [&](const Row* card) { return HighestCardLevel(RarityOf(*card)) >= param.AsInt(2); };
    return static_cast<int>(std::ranges::count_if(Cards(), counts));
}

int Upgrades(const Phrase& param) {
    // Called for its check that there is no parameter; its answer is not used, since upgrades do
    // run out.
    Endless(param);
    int upgrades = 0;
    for (const Row* card : Cards()) {
        // Cards begin at level 1, so a highest level of 5 allows 4 upgrades. Two cards that end at
        // 5 and 3 give 4 + 2 = 6.
        upgrades += HighestCardLevel(RarityOf(*card)) - 1;
    }
    return upgrades;
}

constexpr QuestKind Kinds[] = {
    {"Claim_Offline_Reward", "ClaimOfflineRewardGoal", Endless},
    {"Collect_Unit", "CollectUnitGoal", CollectedCards},
    {"Complete_Chapter", "ChapterCompleteGoal", ClearedWaves},
    {"Consume_Currency", "ConsumeCurrencyGoal", Spending},
    {"Daily_Login", "DailyLoginGoal", Endless},
    {"Daily_Quest_Complete", "DailyQuestCompleteGoal", Endless},
    {"Merge_Tower", "MergeTowerGoal", Merges},
    {"Open_Chest", "OpenChestGoal", Endless},
    {"Open_Golden_Chest", "OpenChestGoal", Openings<ChestType::Golden>},
    {"Open_Silver_Chest", "OpenChestGoal", Openings<ChestType::Silver>},
    {"Play_Battle", "PlayBattleGoal", Endless},
    {"Upgrade_Unit", "UpgradeUnitGoal", Upgrades},
    {"Upgrade_Unit_Level_To", "UpgradeUnitToLevelGoal", CardsAtLevel},
    {"Watch_Stamina_Ads", "WatchStaminaAdsGoal", Endless},
    {"Win_Battle", "ChapterVictoryGoal", Endless},
};

/// These answer the template's quest that would run the row.
template <class Manager>
const Quest& LoadedQuest(const Row& row) {
    const std::string path = fmt::format("Managers/{}", Engine::TypeName<Manager>());
    const auto* loader = Engine::Template<Manager>::Load(path)->Set().GetLoader(row.Get<std::string>("Type"));
    // Must come before the loader is used below, as a Type unknown to the manager leaves it null.
    Expect(loader != nullptr, row, "Type", "templates/{}.json has no loader for it", path);
    return *loader->Template();
}

const Quest& PlacedQuest(const Row& row) {
    const auto quests = Engine::Template<>::Load("Managers/DailyQuestMgr")->GetComponentsInChildren<DailyQuest>();
    const int id = row.Get<int>("Id");
    // A count of exactly one also guarantees that the search below finds something. There the
    // first star yields the pointer in the list and the second the quest.
    Expect(std::ranges::count(quests, id, &Quest::Id) == 1, row, "Id",
           "templates/Managers/DailyQuestMgr.json needs exactly one quest with it");
    return **std::ranges::find(quests, id, &Quest::Id);
}

void CheckTemplate(const Row& row, const Quest& quest, QuestType family, const QuestKind& kind) {
    ExpectParts<QuestInactiveState, QuestActiveState, QuestSuccessState, QuestFailState, QuestLink,
                BaseQuestDescription>(row, "Type", quest.GetObject());
    Expect(quest.Type() == family, row, "Type", "its template's type must be {}", *Engine::EnumName(family));
    // Achievements are exempt: they may go without a requirement.
    Expect(family == QuestType::Achievement || !quest.Requirements().empty(), row, "Type",
           "its template has no requirement, and would never start");

    const BaseQuestGoal& goal = *quest.Goals().front();
    Expect(quest.Goals().size() == 1 && goal.GetClass().name == kind.goal && goal.TrackerIndex() == 0, row, "Type",
           "its template's one goal must be a {} with the tracker index 0", kind.goal);

    const auto& description = quest.RequireComponent<BaseQuestDescription>();
    const Texts values = description.ParamsFor(row.Get<int>("Goal"), row.Get<std::string>("Param"));
    // Counts the values that are not empty, as an empty one would leave a hole in the text. If
    // ParamsFor gives "10" and "", the description may use {0} but not {1}.
    ExpectFormat(row, "Desc", static_cast<int>(std::ranges::count(values, false, &std::string::empty)));
}

void CheckQuest(const Row& quest, QuestType family, const Quest& (*templateOf)(const Row&)) {
    const Phrase type(quest, "Type");
    const auto* kind = std::ranges::find(Kinds, type.Text(), &QuestKind::type);
    // Has to precede any use of kind, which points past the end of the array when the type is
    // unknown.
    type.Expect(kind != std::end(Kinds), "a known type of quest");

    const Phrase param(quest, "Param");
    const int reach = kind->reach(param);
    // A reach of 0 refuses every Goal, since Goal must be at least 1. The parameter was checked
    // while reach was worked out, so a bad one is reported before the Goal is.
    Expect(ExpectBetween(quest, "Goal", 1) <= reach, quest, "Goal", "no player can get beyond {}", reach);
    CheckTemplate(quest, templateOf(quest), family, *kind);
}

void CheckPlayerQuest(const Row& quest) {
    ExpectPosition(quest, "Id");
    CheckQuest(quest, QuestType::Player, LoadedQuest<PlayerQuestMgr>);
}

void CheckDailyQuest(const Row& quest) {
    // Since Id must also equal the position, counted from 0, this limits the table to nine rows.
    Expect(quest.Get<int>("Id") <= LastNavigationLink, quest, "Id", "the navigation links end at {}",
           LastNavigationLink);
    ExpectPosition(quest, "Id");
    CheckQuest(quest, QuestType::Daily, PlacedQuest);
}

/// The tiers of one achievement share one count.
void CheckTier(const Row& tier) {
    CheckQuest(tier, QuestType::Achievement, LoadedQuest<AchievementMgr>);
    if (tier.Position() == 0) {
        ExpectPosition(tier, "Id");
        return;
    }
    const Row& before = tier.GetTable().RowAt(tier.Position() - 1);
    // Ids start at 0 and grow by at most one per row, so no Id can exceed its row's position.
    // Checking the row before again keeps a fault there from being blamed on this one.
    const int idBefore = ExpectBetween(before, "Id", 0, before.Position());
    // The same Id continues an achievement and the next one starts another: 0, 0, 1, 1, 2 passes,
    // while 0, 2 fails. A continued one must repeat Type, Desc and Param and raise its Goal, for
    // instance 10, 50, 100.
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
