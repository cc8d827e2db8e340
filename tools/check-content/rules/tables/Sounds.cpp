/*
 * Checks the rows of SoundAnimation, where the row name is a group and the Animation column a cue
 * within it. CheckCue judges the rows that exist, and RequireCues reports those that are absent;
 * both look rows up through FindCue.
 */
#include "check-content/rules/tables/Families.h"
#include "check-content/rules/tables/Lookups.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"

namespace CheckContent {
namespace {

constexpr std::string_view TableName = "SoundAnimation";

const Row* FindCue(std::string_view group, std::string_view cue) {
    return TableNamed(TableName).FindFirst(
        [&](Row& row) { return row.RowName() == group && row.Get<std::string>("Animation") == cue; });
}

void CheckCue(const Row& cue) {
    // FindCue returns the first match, so a row that gets another address than its own repeats an
    // earlier one. The same cue may appear in different groups.
    Expect(FindCue(cue.RowName(), cue.Get<std::string>("Animation")) == &cue, cue, "Animation",
           "an earlier row is already this cue");
    ExpectChance(cue, "Rate", cue.Get<float>("Rate"));
    const std::vector<Phrase> paths = Phrase::ListIn(cue, "Paths");
    Expect(!paths.empty(), cue, "Paths", "names no clip");
    for (const Phrase& path : paths) {
        path.Expect(path.Text().starts_with("Audio/"), "a path below Audio/");
        path.Expect(Engine::Assets::Get().Find<Engine::AudioClip>(path.Text()) != nullptr, "a clip that exists");
    }
}

/// The game asks for these by name.
void RequireCues(Report& report, std::string_view group, std::initializer_list<std::string_view> cues) {
    for (const std::string_view cue : cues) {
        // The lambda holds references to the cue and the group, whose text may be a temporary of
        // the caller, so it must not be kept for later.
        CheckAcrossRows(report, [&] {
            ExpectSomeRow(FindCue(group, cue), TableName, "Animation",
                          fmt::format(R"("{}" lacks the cue "{}")", group, cue));
        });
    }
}

} // namespace

void CheckSounds(Report& report) {
    CheckRows(report, TableName, CheckCue);
    RequireCues(report, "GamePlay", {"BuyTower", "DropTower", "Hurt", "Merge", "SellTower", "StartBattle"});
    RequireCues(report, "BGM", {"Boss"});
    // The cues required of bosses follow the Enemy table: a new boss with Id 4 needs "Appear" and
    // "Cut" in the group made of BossType, a comma and 4.
    for (const Row* boss : RowsOf("Enemy", [](Row& enemy) { return enemy.Get<int>("Type") == BossType; })) {
        RequireCues(report, fmt::format("{},{}", BossType, boss->Get<int>("Id")), {"Appear", "Cut"});
    }
}

} // namespace CheckContent
