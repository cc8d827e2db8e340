#pragma once

#include "battle/ChapterMode.h"
#include "battle/grid/Grid2D.h"
#include "battle/shared/ActorSets.h"
#include "battle/shared/SOStorageTower.h"
#include "battle/towers/Tower.h"
#include "battle/tutorial/TutorialManager.h"
#include "framework/views/UIView.h"
#include "support/PlayerTest.h"

/// Stands in for the battle's views.
class InertView final : public Core::UIView {
public:
    Core::ViewParameters shownWith;

private:
    void OnShow(Core::ViewCallback callBack, const Core::ViewParameters& parameters) override {
        UIView::OnShow(callBack, parameters);
        shownWith = parameters;
    }
};

/// The scene "Game" with a bare field: actors that have stats and health but neither move nor fight, a HUD that does
/// nothing, and lanes 1 and 2 open. Both tutorials are complete unless a test says otherwise.
class ChapterTest : public PlayerTest {
protected:
    /// A row of a wave table with one alternative.
    struct Turn {
        int wave = 0;
        std::string enemy = "0,0";
        int amount = 1;
        float interval = 0.1f;
        float delay = 0.0f;
        int exp = 0;
        int towers = 0;
    };

    /// With `Shipped` the maps, the fence and the towers are the game's own; with `Fighting` the units too.
    enum class Field { Bare, Shipped, Fighting };

    explicit ChapterTest(Field field = Field::Bare);

    void WriteTemplate(std::string_view path, std::string_view json) const;
    void SetWaves(std::initializer_list<Turn> turns, int chapterId = 0);

    /// Loads the scene, or loads it anew, and runs its first frame.
    void StartBattle();

    /// Presses start, ends the banner and runs up to the first enemies.
    void StartWave();

    /// Kills every enemy as it comes, until the wave's end has been delivered.
    void ClearWave();

    void KillEnemies();
    void Kill(Actor& unit);
    static void Buy() { GameCore::Event().FireNow<BuyTowerSuccessEventArgs>(nullptr); }

    template <class Args, class... Fields>
    void Deliver(Fields... fields) {
        GameCore::Event().Fire(this, Args::Create(fields...));
        Step();
    }

    static ChapterMode& Mode() { return dynamic_cast<ChapterMode&>(*BaseScene::S()); }
    static ChapterSave& Record() { return *Player().ChapterBag.GetCurrentChapter(); }
    static Actor& TheFence() { return *Mode().FenceReference->Value(); }
    static std::vector<Engine::Ref<Actor>> Enemies() {
        return Shared<SOStorageActiveEnemies>("ActiveEnemies").Actors();
    }

    /// Each as "<type><level> at <column>,<row>", in the order of their arrival.
    static std::vector<std::string> Towers();

    /// Stores a pick as the ability view does, and announces it.
    void Pick(int affixId, int stackNumber = 1);

private:
    void WriteUnits();
    void WriteBareField();

    Field m_Field;
};
