/*
 * Loads the views shown in battle as templates and checks what the battle expects of them: parts
 * that move in real time, and an alert that lets touches through and has a cut-in for each boss in
 * the enemy table. Findings are logged as errors, which the surrounding check turns into faults,
 * so one check can tell of several.
 */
#include "check-content/Rules.h"
#include "data/Database.h"
#include "engine/scene/Template.h"
#include "engine/ui/Widget.h"
#include "ui/battle/popups/UIChapter_Alert.h"

#include <algorithm>

namespace CheckContent {
namespace {

using Engine::Search;
using Engine::Log::Error;

constexpr std::string_view AlertTemplate = "UI/UIChapter_Alert";

void CheckRealTime(const std::string& name) {
    const auto source = Engine::Template<>::Load("UI/" + name);
    const auto* view = source->GetComponent<Core::UIView>();
    // Only views named UIChapter_ are held to the rule, and of these only the pop-ups and the
    // CutInViews. A template without a UIView is passed over.
    if (!view || !name.starts_with("UIChapter_") ||
        (view->Type() != Core::UIType::Popup && !dynamic_cast<const CutInView*>(view))) {
        return;
    }
    for (const Engine::Animated* part : source->GetComponentsInChildren<Engine::Animated>(Search::All)) {
        if (!part->IsRealTime()) {
            Error("{} must move in real time, since the battle stands still", part->AsComponent().GetObject().Path());
        }
    }
}

/// It is open from the wave's start, long before it shows a panel.
void CheckAlertWaitsUnseen(const UIChapter_Alert& alert) {
    const auto parts = alert.GetObject().GetComponentsInChildren<Engine::WidgetPart>();
    if (alert.Type() == Core::UIType::Popup || std::ranges::any_of(parts, &Engine::WidgetPart::TakesTouches)) {
        Error("the alert must let touches through while it waits");
    }
}

void CheckBossesHaveCutIns(const UIChapter_Alert& alert) {
    for (const EnemyData& enemy : Database::S()->Enemy().enemyTable) {
        const std::string id = fmt::format("{},{}", enemy.Type, enemy.Id);
        // The key joins both numbers, so Type 3 with Id 0 is looked up as "3,0". Comparing the
        // count with 1 refuses a missing entry as well as a doubled one.
        if (std::ranges::count(enemy.Tags, "Boss") > 0 && std::ranges::count(alert.Cast(), id, &ActorAnim::id) != 1) {
            Error(R"("bosses" needs exactly one entry for "{}")", id);
        }
    }
    // Each entry of the cast needs both animations, even one whose id matches no boss in the
    // table.
    for (const ActorAnim& boss : alert.Cast()) {
        boss.anim->GetRig().RequireAnimation("Move");
        boss.anim->GetRig().RequireAnimation("Appear");
    }
}

} // namespace

void CheckBattlePopups(Report& report) {
    // These rules read the tables and the templates, whose own faults would only be told twice.
    if (report.FaultCount() > 0) {
        return;
    }
    report.CheckAll("templates/UI", ".json", CheckRealTime);
    report.Check(fmt::format("templates/{}.json", AlertTemplate), [] {
        const auto alert = Engine::Template<UIChapter_Alert>::Load(std::string(AlertTemplate));
        CheckAlertWaitsUnseen(*alert);
        CheckBossesHaveCutIns(*alert);
    });
}

} // namespace CheckContent
