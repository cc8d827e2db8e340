/*
 * Builds the content of a battle, loads its scene and plays it by events and frames. The
 * constructor writes the templates that the chosen field replaces and then starts the app, so a
 * test begins with no battle running. StartBattle comes first, since Mode and what rests on it
 * need the loaded scene. After that StartWave, ClearWave and Pick fire events and step frames
 * until the battle has heard them. The field kept in m_Field decides both which templates are
 * written and whether StartBattle opens the lanes itself.
 */
#include "battle/ChapterTest.h"

#include "battle/SavedTowers.h"
#include "battle/affixes/ChapterAffixFactory.h"
#include "engine/tables/TableRepository.h"
#include "services/App.h"

#include <fmt/ranges.h>

ChapterTest::ChapterTest(Field field) : m_Field(field) {
    Register<InertView>();
    for (const std::string_view view : {"UIChapter_Main", "UIToast_Ability"}) {
        WriteContent(fmt::format("templates/UI/{}.json", view), R"({"Widget": {}, "InertView": {}})");
    }
    // Bare and Shipped both replace the units; Fighting leaves them as they are.
    if (field != Field::Fighting) {
        WriteUnits();
    }
    if (field == Field::Bare) {
        WriteBareField();
    }

    App::S()->Init();
    // Set before the TutorialManager is made, so that it finds both tutorials complete from its
    // first frame on.
    Player().Tutorial.lstComplete = {1, 2};
    Make(R"({"TutorialManager": {}})");
    Step();
}

void ChapterTest::WriteTemplate(std::string_view path, std::string_view json) const {
    WriteContent(fmt::format("templates/{}.json", path), json);
}

void ChapterTest::WriteUnits() {
    const Database& tables = *Database::S();
    // The hero gets a template for the first row of its table alone, unlike allies and enemies,
    // whose tables are walked in full.
    WriteTemplate(tables.Hero().heroTable[0].Prefab, R"({"Actor": {"actorType": "Hero"}, "CharacterStat": {}})");

    constexpr std::string_view unit = R"({"Unit": {}, "CharacterStat": {}, "Health": {}})";
    for (const UnitData& row : tables.Ally().allyTable) {
        WriteTemplate(row.Prefab, unit);
    }
    for (const UnitData& row : tables.Enemy().enemyTable) {
        WriteTemplate(row.Prefab, unit);
    }
}

void ChapterTest::WriteBareField() {
    const Database& tables = *Database::S();

    WriteTemplate("Test/Cell", R"({"GridNode": {"box2D": "."}, "BoxCollider": {}})");
    for (const ChapterData& chapter : tables.Chapter().chapterTable) {
        // The same map is written for all chapters, so a test may switch chapter freely. Fence,
        // hero and ultimate share the one child Anchor.
        WriteTemplate(chapter.MapPrefab, R"({
            "Map": {"fenceTrans": "Anchor", "heroTrans": "Anchor", "ultimateTrans": "Anchor"},
            "Grid2D": {
                "matrix": [[0, 0, 0, 0, 1, 1, 1, 1], [0, 0, 0, 0, 1, 1, 1, 1], [0, 0, 0, 0, 1, 1, 1, 1],
                           [0, 0, 0, 0, 1, 1, 1, 1], [0, 0, 0, 0, 1, 1, 1, 1], [0, 0, 0, 0, 0, 0, 1, 1]],
                "nodePrefab": "Test/Cell", "queueNodePrefab0": "Test/Cell", "queueNodePrefab1": "Test/Cell",
                "mainNodeAvailable": "MainNodeAvailable", "queueNodeAvailable": "QueueNodeAvailable",
                "chapterUnlockWave": "ChapterUnlockWave", "maxTower": "MaxTower"},
            "children": {"Anchor": {}}})");
    }
    WriteTemplate("Map/Fence", R"({"Fence": {"actorType": "Fence", "activeAllies": "ActiveAllies"},
                           "CharacterStat": {}, "Health": {}})");

    WriteTemplate("Test/Label", R"({
        "TowerHud": {"constraint": ".", "tmpLevel": ".", "sorting": ".",
                     "highlightSortingLayer": "HighlightSortingLayer", "highlightSortingOrder": "HighlightSortingOrder"},
        "PositionConstraint": {}, "SortingGroup": {}, "Widget": {}, "Text": {}})");
    WriteTemplate("Test/Tower", R"({
        "Tower": {"collider": ".", "box2D": ".", "highlight": ".", "healthBar": "Test/Label",
                  "storageTower": "TowerStorage",
                  "spawnPositionOffset": "SpawnPositionOffset", "activeEnemies": "ActiveEnemies",
                  "activeAllies": "ActiveAllies"},
        "TowerHighlight": {"sorting": ".", "highlightSortingLayer": "HighlightSortingLayer",
                           "highlightSortingOrder": "HighlightSortingOrder"},
        "TowerConstrainToGridNode": {}, "SortingGroup": {}, "BoxCollider": {}, "CharacterStat": {}})");
    for (const TowerData& row : tables.Tower().towerTable) {
        // The doubled braces are fmt's escape for literal ones. Type and id come from the table
        // row, and the rest is inherited from Test/Tower.
        WriteTemplate(row.Prefab, fmt::format(R"({{"extends": "Test/Tower", "Tower": {{"type": "{}", "id": {}}}}})",
                                              Engine::EnumName(static_cast<TowerType>(row.Type)).value(), row.Id));
    }
}

// Turns each turn into one table row, with enemy, amount, interval and delay as lists of one
// element. Call it before StartBattle, so that the battle starts with these waves.
void ChapterTest::SetWaves(std::initializer_list<Turn> turns, int chapterId) {
    std::vector<std::string> rows;
    for (const Turn& turn : turns) {
        rows.push_back(fmt::format(R"({{"WaveId": {}, "EnemyId": ["{}"], "Amount": [{}], "SpawnInterval": [{}],
                                       "NextDelay": [{}], "ExpGain": {}, "WoodGain": {}}})",
                                   turn.wave, turn.enemy, turn.amount, turn.interval, turn.delay, turn.exp,
                                   turn.towers));
    }
    WriteContent(fmt::format("tables/Chapter{}.json", chapterId),
                 fmt::format(R"({{"rows": [{}]}})", fmt::join(rows, ",")));
    // The constructor has already read tables, so the new rows need a reload to be seen. It also
    // picks up other tables written just before.
    Engine::TableRepository::Get().Reload();
}

void ChapterTest::StartBattle() {
    Engine::Scenes::Get().Load(Constant::SCENE_GAME);
    Step();
    if (m_Field == Field::Bare) {
        // Needs the frame above, because the grid belongs to the loaded scene. The list alone does
        // not update the cells; CheckUnlock applies it.
        Shared<Engine::Variable<std::vector<int>>>("ChapterUnlockWave").SetValue({1, 2});
        Mode().Grid2D().CheckUnlock();
    }
}

void ChapterTest::StartWave() {
    // Set before the event goes out, so that whoever handles the event already finds the banner
    // finished.
    Shared<Engine::Variable<bool>>("StartWaveComplete").SetValue(true);
    Deliver<StartWaveEventArgs>();
    Step(2);
}

void ChapterTest::ClearWave() {
    constexpr int frameLimit = 1000;
    const auto& ends = Heard<EndSpawnWaveEventArgs>();
    // The list behind ends grows while frames run, which is what stops the loop. The limit turns a
    // wave that never ends into a failure; the assertion leaves this method, not the calling test.
    for (int frame = 0; ends.empty(); ++frame) {
        ASSERT_LT(frame, frameLimit) << "the wave does not end";
        KillEnemies();
        Step();
    }
}

void ChapterTest::KillEnemies() {
    for (const Engine::Ref<Actor>& enemy : Enemies()) {
        Kill(*enemy);
    }
}

void ChapterTest::Kill(Actor& unit) {
    // A unit that is still listed a frame after its death is not announced twice, which matters
    // because ClearWave kills in a loop. The event is queued, so listeners hear it in a later
    // step.
    if (!unit.IsDead()) {
        unit.SetDead(true);
        GameCore::Event().Fire(this, ActorDieEventArgs::Create(unit));
    }
}

// Stores the pick before announcing it, so that listeners already find it in the factory. The id
// must have a row in the chapter's affix data.
void ChapterTest::Pick(int affixId, int stackNumber) {
    const AffixData* row = Mode().ChapterAffixData().GetAffixData(affixId);
    Mode().ChapterAffixFactory->AddAffix(affixId, row->Params, stackNumber);
    Deliver<CollectAffixSuccessEventArgs>(row, stackNumber);
}

std::vector<std::string> ChapterTest::Towers() {
    std::vector<std::string> towers;
    for (const TowerSave& tower : SavedTowers::Capture(*Mode().TowerStorage)) {
        // The cast prints the type as a number: type 2 with id 0 in column 0 of row 1 reads "20 at
        // 0,1".
        towers.push_back(
            fmt::format("{}{} at {},{}", static_cast<int>(tower.Type), tower.Id, tower.NodeX, tower.NodeY));
    }
    return towers;
}
