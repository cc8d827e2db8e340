/*
 * Checks the rows of units, towers, heroes and chapters against the templates that they name.
 * First each template must load. Then each unit and hero is checked for the parts, skills and
 * animation timings that the battle relies on, and last each ally is set against each enemy to see
 * whether they can sight each other and whether the ally can strike back. Lengths come from the
 * templates themselves, so a change to a collider, a movement bound or the size of a map cell can
 * break a row that nobody touched.
 */
#include "battle/units/actors/Hero.h"
#include "battle/units/actors/Map.h"
#include "battle/units/actors/Unit.h"
#include "battle/units/ai/Brain.h"
#include "battle/units/movement/Movement.h"
#include "battle/units/skills/MultiTaskSkill.h"
#include "battle/units/states/UnitStates.h"
#include "battle/units/targeting/TargetFinder.h"
#include "check-content/rules/tables/Families.h"
#include "check-content/rules/tables/Lookups.h"
#include "check-content/rules/tables/RowTemplates.h"
#include "engine/animation/Skeleton.h"
#include "engine/physics/Collider.h"

#include <algorithm>

namespace CheckContent {
namespace {

using Engine::Object;
using Engine::Template;

/// The second tutorial sets the ultimate's cooldown a second after the hero's birth, and stops time at his "appear".
constexpr float EarliestAppearance = 1.0f;

/// Each is reported under its own name, so that one missing template does not hide the faults of the others.
void CheckTemplatesExist(Report& report, std::string_view table, std::string_view column) {
    for (const Row* row : RowsOf(table)) {
        const auto path = row->Get<std::string>(column);
        report.Check(fmt::format("templates/{}.json", path), [&] { Template<>::Load(path); });
    }
}

// Ends the check if there is no skeleton. The callers read the result at once, so they need no
// test for a missing animation.
const Engine::RigAnimation& AnimationOf(const Object& root, std::string_view name) {
    const auto* skeleton = root.GetComponentInChildren<Engine::SkeletonAnimation>();
    if (!skeleton) {
        Engine::Fail("{} has no SkeletonAnimation", root.Path());
    }
    return skeleton->GetRig().RequireAnimation(name);
}

void CheckUnit(const Row& row, const Object& root) {
    // Stops when a part is missing, because the lines below fetch these parts with
    // RequireComponent.
    if (!ExpectParts<Unit, Engine::Collider, Movement, TargetFinder, Brain, Unit_Dead_State>(row, "Prefab", root)) {
        return;
    }
    const auto& dead = root.RequireComponent<Unit_Dead_State>();
    const std::vector<BrainTransition>& rules = root.RequireComponent<Brain>().GlobalTransitions();
    // The place in the list counts: a rule that leads to the dead state from further down does not
    // pass. The list and the rule's TrueState are tested before they are used.
    Expect(!rules.empty() && rules.front().TrueState && dead.Is(rules.front().TrueState), row, "Prefab",
           "its brain's first global rule must lead to the dead state");

    // Otherwise its attackers could find it back from the pool, and keep it as their target.
    Expect(AnimationOf(root, dead.AnimationName()).clip.length >
               root.RequireComponent<TargetFinder>().ScanTargetPeriod(),
           row, "Prefab", "its death must outlast the target scan");
}

/// Enemies enter beyond the map's right edge, and nobody turns round.
void CheckAllyHalts(const Row& row, const Object& root) {
    const auto* movement = root.GetComponent<Movement>();
    const float edge = Template<Map>::Load("Map/Battlefield")->MapBound().MidRightX();
    // The bound must be switched on as well as set. With the edge at 10, an XHigh of 9.9 passes
    // and one of 10 does not.
    Expect(movement && movement->UsingHorizontalBound() && movement->MovementBound().XHigh < edge, row, "Prefab",
           "its movement bound must end short of x = {}, or it would walk past where the enemies enter", edge);
}

/// A unit's row with the measures of its template, from its feet.
struct Body {
    const Row* row = nullptr;
    Engine::Rect collider;
    float eyeHeight = 0.0f;
    /// An ally goes no farther right, and an enemy fights no farther right.
    float line = 0.0f;
};

std::vector<Body> BodiesOf(std::string_view table) {
    std::vector<Body> bodies;
    for (const Row* row : RowsOf(table)) {
        // A row whose template is not found is left out here, since CheckTemplatesExist has
        // already reported it.
        if (const auto unit = Template<Unit>::Find(row->Get<std::string>("Prefab"))) {
            bodies.push_back({row, unit->RequireComponent<Engine::Collider>().Bounds(), unit->CenterPosition().y,
                              unit->RequireComponent<Movement>().MovementBound().XHigh});
        }
    }
    return bodies;
}

void CheckRayMeets(const Body& looker, const Body& other) {
    // The height of a map cell is the distance between lanes, so a neighbouring lane shifts the
    // ray by that much. With eyes at 0.5, a pitch of 1 and a collider from 0 to 0.9, the ray meets
    // at 0.5 and misses at -0.5 and 1.5. A collider up to 1.6 would also be hit from the next
    // lane. Touching the very edge does not count as meeting.
    const float lanePitch = Template<>::Load("Map/Cell")->LocalScale().y;
    const auto meets = [&](float height) { return height > other.collider.min.y && height < other.collider.max.y; };
    const float height = looker.eyeHeight;
    Expect(meets(height) && !meets(height - lanePitch) && !meets(height + lanePitch), *looker.row, "Prefab",
           "its ray must meet the collider of {} on its own lane, and on no other",
           other.row->Get<std::string>("Prefab"));
}

void CheckReaches(const Body& ally, const Body& enemy) {
    const Floats noise = ally.row->Get<Floats>("AtkRangeNoise");
    // Takes the shortest reach that the noise allows. A range of 5 with noise from -0.1 to 0.1
    // gives 4.5. An ally that halts at 3 then reaches 7.5, just enough for an enemy that stands at
    // 8 with a collider starting at -0.5. Empty noise counts as 0, because `std::ranges::min` must
    // not be given an empty list.
    const float reach = ally.row->Get<float>("AtkRange") * (1.0f + (noise.empty() ? 0.0f : std::ranges::min(noise)));
    Expect(ally.line + reach >= enemy.line + enemy.collider.min.x, *ally.row, "AtkRange",
           "from the end of its way it could not strike back at {}", enemy.row->Get<std::string>("Prefab"));
}

void CheckOpponents() {
    const std::vector<Body> enemies = BodiesOf("Enemy");
    for (const Body& ally : BodiesOf("Ally")) {
        for (const Body& enemy : enemies) {
            // The ray is tested both ways, since eye heights and colliders differ between the two.
            // Only the ally's reach matters, as it cannot go beyond its line to close a gap.
            CheckRayMeets(ally, enemy);
            CheckRayMeets(enemy, ally);
            CheckReaches(ally, enemy);
        }
    }
}

void CheckHero(const Row& row, const Object& root) {
    const std::vector<MultiTaskSkill*> skills = root.GetComponentsInChildren<MultiTaskSkill>();
    const auto attack = std::ranges::find(skills, Hero::BasicSkillId, &MultiTaskSkill::Id);
    const auto ultimate = std::ranges::find(skills, Hero::UltimateSkillId, &MultiTaskSkill::Id);
    // Both skills must be found before they are dereferenced. The lower Priority goes first, so
    // the ultimate's must be strictly smaller: 0 against 1 passes, 1 against 1 does not.
    Expect(attack != skills.end() && ultimate != skills.end() && (*attack)->Interruptible() &&
               (*ultimate)->Priority() < (*attack)->Priority(),
           row, "Prefab", "its skill {} must be able to interrupt its skill {}", Hero::UltimateSkillId,
           Hero::BasicSkillId);

    // An event at exactly 1 second is still too early.
    const auto isLateAppearance = [](const Engine::RigAnimation::Cue& cue) {
        return cue.event->name == "appear" && cue.time > EarliestAppearance;
    };
    Expect(std::ranges::any_of(AnimationOf(root, "Appear").cues, isLateAppearance), row, "Prefab",
           R"(its "Appear" needs the event "appear", later than {} s)", EarliestAppearance);
}

} // namespace

void CheckActors(Report& report) {
    for (const std::string_view table : {"Ally", "Enemy", "Tower", "Hero"}) {
        CheckTemplatesExist(report, table, "Prefab");
    }
    CheckTemplatesExist(report, "Chapter", "MapPrefab");

    for (const std::string_view table : {"Ally", "Enemy"}) {
        CheckRows(report, table, [](const Row& row) { WithTemplate(row, "Prefab", CheckUnit); });
    }
    // A pass of its own, because the bound concerns allies alone, while CheckUnit serves both
    // tables.
    CheckRows(report, "Ally", [](const Row& row) { WithTemplate(row, "Prefab", CheckAllyHalts); });
    CheckRows(report, "Hero", [](const Row& row) { WithTemplate(row, "Prefab", CheckHero); });
    CheckAcrossRows(report, CheckOpponents);
}

} // namespace CheckContent
