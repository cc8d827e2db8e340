/*
 * Checks the table of battle abilities against the actors that they modify. AllTargets gathers
 * from the unit and tower tables what tags can select and which stats have an effect there. Each
 * ability's Params are read as an Effect, whose stat is either the tower cost, which belongs to no
 * actor, or one that every selected target must support. Reductions that meet on one stat of one
 * target are summed, since together they could use it up. A last check over all rows makes sure
 * that offers can always be filled.
 */
#include "check-content/rules/tables/Families.h"
#include "check-content/rules/tables/Lookups.h"
#include "engine/render/Sprite.h"
#include "framework/stats/StatModType.h"

#include <algorithm>

namespace CheckContent {
namespace {

constexpr std::string_view TableName = "ChapterAffix";
constexpr std::string_view CostStat = "TowerCostReduction";
constexpr int StacksOfSpecialPick = 3;
constexpr int CardsInAnOffer = 3;

/// More stacks than any battle collects.
constexpr int EndlessStacks = 99;

/// Whatever an ability's tags can select.
struct Target {
    std::string name;
    Texts tags;
    /// Only those on which a modifier has an effect.
    Texts stats;
};

struct Effect {
    std::string stat;
    float normalValue = 0.0f;
    float specialValue = 0.0f;
};

bool Contains(const Texts& texts, std::string_view text) {
    return std::ranges::count(texts, text) > 0;
}

// The stats are written out here by hand. When the battle begins to use another stat of an actor,
// it must be added to that target, or abilities on it are reported as doing nothing.
std::vector<Target> AllTargets() {
    // The fence's "Hp" is the health that it starts with, which a resumed battle overwrites.
    std::vector<Target> targets = {{"the fence", {"Actor", "Fence"}, {"MaxHp", "HpRegen", "ReflectDmgPercentage"}}};
    for (const Row* tower : RowsOf("Tower")) {
        targets.push_back({"tower " + UnitKey(*tower), tower->Get<Texts>("Tags"), {"CdMod", "DoubleSpawnChance"}});
    }
    for (const char* table : {"Ally", "Enemy"}) {
        for (const Row* unit : RowsOf(table)) {
            Texts stats = {"Hp", "MoveSpeed", "AttackRange", "CharacterWoodGain"};
            // A melee blow takes the base damage, at the pace of its animation.
            if (HasTag(*unit, "Ranged")) {
                stats.insert(stats.end(), {"Damage", "AttackSpeed"});
            }
            targets.push_back({fmt::format("{} {}", table, UnitKey(*unit)), unit->Get<Texts>("Tags"), stats});
        }
    }
    return targets;
}

bool Selects(const Row& ability, const Target& target) {
    const Texts& tags = ability.Get<Texts>("Tags");
    // A target must carry all of the ability's tags, so each further tag narrows the choice. Empty
    // tags select nothing, which needs its own test, because `all_of` is true for an empty list.
    return !tags.empty() &&
           std::ranges::all_of(tags, [&](const std::string& tag) { return Contains(target.tags, tag); });
}

Effect ReadEffect(const Row& ability) {
    const std::vector<Phrase> params = Phrase::ListIn(ability, "Params");
    // The count comes first, since the entries below are read by index.
    Expect(params.size() == 5, ability, "Params", "expected five: kind, stat, modifier type, value, special value");
    params[0].Expect(params[0].Text() == "Stat", "Stat");
    params[2].As<Core::StatModType>();
    return {params[1].Text(), params[3].AsFloat(), params[4].AsFloat()};
}

/// The lowest sum that its picks can reach. It is offered until its stacks are full, and the last pick may be special.
float DeepestCut(const Row& ability) {
    const Effect effect = ReadEffect(ability);
    const float special = ability.Get<bool>("IsSpecial") ? effect.specialValue : effect.normalValue;
    // A special pick fills three stacks, so its value is spread over three to compare it with a
    // normal one. With -0.1, special -0.6 and 5 stacks, the best rate is -0.2 a stack. Four stacks
    // give -0.8, and a special pick on the last free stack still counts in full, which makes -1.4.
    // The 0 keeps values that raise a stat from offsetting cuts.
    const float perStack = std::min({0.0f, effect.normalValue, special / StacksOfSpecialPick});
    const int stacks = ExpectBetween(ability, "MaxStack", 1);
    return static_cast<float>(stacks - 1) * perStack + std::min({0.0f, effect.normalValue, special});
}

/// Its cut and those of the earlier rows that it adds up with must leave something of the stat.
void CheckCutsLeaveSomething(const Row& ability, const Table::Filter& addsUp) {
    const std::string stat = ReadEffect(ability).stat;
    float sum = 0.0f;
    for (const Row* other : RowsOf(TableName, addsUp)) {
        // Counting only the rows up to this one puts the fault on the row that goes too far. With
        // three rows of -0.4 each, the sums are -0.4, -0.8 and -1.2, so the third is reported and
        // the first two are not.
        if (other->Position() <= ability.Position() && ReadEffect(*other).stat == stat) {
            sum += DeepestCut(*other);
        }
    }
    Expect(sum > -1.0f, ability, "MaxStack", R"(the abilities on "{}" can sum to {:.2f})", stat, sum);
}

void CheckTargets(const Row& ability, const std::string& stat, const std::vector<Target>& targets) {
    bool selectsAny = false;
    for (const Target& target : targets) {
        if (Selects(ability, target)) {
            selectsAny = true;
            // One unsuitable target is enough to fail. An ability on "Damage" must therefore have
            // tags that leave out melee units, for which that stat is not listed.
            Expect(Contains(target.stats, stat), ability, "Tags", R"(select {}, on which "{}" does nothing)",
                   target.name, stat);
            // Two abilities with different tags still add up on a target that both select, so the
            // filter asks about the target and not about equal tags.
            CheckCutsLeaveSomething(ability, [&](Row& other) { return Selects(other, target); });
        }
    }
    Expect(selectsAny, ability, "Tags", "select nothing");
}

void CheckAbility(const Row& ability, const std::vector<Target>& targets) {
    ExpectPosition(ability, "Id");
    ExpectFormat(ability, "Name", 0);
    ExpectFormat(ability, "Desc", 1);
    Phrase(ability, "Rarity").As<Rarity>();
    const std::string icon = "AffixIcon/" + ability.Get<std::string>("Icon");
    Expect(Engine::Sprite::Find(icon) != nullptr, ability, "Icon", "its card lacks the icon art/{}.svg", icon);

    const Effect effect = ReadEffect(ability);
    if (effect.stat == CostStat || effect.stat == "CdMod") {
        Expect(effect.normalValue < 0.0f, ability, "Params", "a cost or cooldown is lowered by a negative value");
    }
    // Dividing tests sign and size at once: -0.1 with special -0.2 gives 2 and passes, with -0.05
    // it gives 0.5 and with 0.2 it gives -2, which both fail. The test for 0 stands first to keep
    // the division valid.
    Expect(effect.normalValue != 0.0f && effect.specialValue / effect.normalValue >= 1.0f, ability, "Params",
           "the value must not be 0, nor the special one weaker");

    if (effect.stat == CostStat) {
        Expect(ability.Get<Texts>("Tags").empty(), ability, "Tags", R"(no actor has "{}")", CostStat);
        // There is no target to share, so no filter is given and the rows are matched by their
        // stat alone.
        CheckCutsLeaveSomething(ability, {});
    } else {
        CheckTargets(ability, effect.stat, targets);
    }
}

void CheckOffersNeverRunDry() {
    // An ability drops out of the offers once its stacks are full. Three that never fill up in a
    // battle keep three cards available to the end.
    const auto endless = RowsOf(TableName, [](Row& ability) { return ability.Get<int>("MaxStack") >= EndlessStacks; });
    ExpectSomeRow(endless.size() >= CardsInAnOffer, TableName, "MaxStack",
                  fmt::format("{} abilities must allow {} stacks or more", CardsInAnOffer, EndlessStacks));
}

} // namespace

void CheckAbilities(Report& report) {
    const std::vector<Target> targets = AllTargets();
    CheckRows(report, TableName, [&](const Row& ability) { CheckAbility(ability, targets); });
    CheckAcrossRows(report, CheckOffersNeverRunDry);
}

} // namespace CheckContent
