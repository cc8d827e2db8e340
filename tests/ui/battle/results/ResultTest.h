#pragma once

#include "battle/ChapterMode.h"
#include "battle/units/actors/Actor.h"
#include "engine/storage/Preferences.h"
#include "framework/events/BattleFlowEvents.h"
#include "ui/battle/popups/PopupTest.h"

/// Battles that are under way and about to end.
class ResultTest : public PopupTest {
protected:
    static ChapterMode& Mode() { return dynamic_cast<ChapterMode&>(*BaseScene::S()); }
    static ChapterSave& Chapter(int id) { return *Player().ChapterBag.GetChapter(id); }
    static const std::string& Scene() { return Engine::Scenes::Get().ActiveName(); }
    static Engine::LocalAdvertising& Ads() { return Engine::LocalAdvertising::Current(); }

    /// Resumes that chapter with so many waves cleared.
    void Enter(int chapterId, int wavesCleared) {
        Player().ChapterBag.CurrentChapter = chapterId;
        Chapter(chapterId) = {.Id = chapterId, .CurrentWave = wavesCleared, .Hp = 7, .Wood = 11};
        Engine::Scenes::Get().Load("Game");
        // Past the moment at which an empty record, as a result leaves it, would bring the starting gift.
        Wait(1.1f);
    }

    template <class Args>
    void Deliver() {
        GameCore::Event().Fire(this, Args::Create());
        Step(2);
    }

    void FellFence() {
        Mode().FenceReference->Value()->SetDead(true);
        Step(3);
    }
};
