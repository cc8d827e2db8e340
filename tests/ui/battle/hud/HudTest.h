#pragma once

#include "battle/ChapterMode.h"
#include "battle/shared/SOStorageTower.h"
#include "battle/towers/Tower.h"
#include "engine/input/DragAndDrop.h"
#include "ui/battle/UIChapter_Main.h"
#include "ui/battle/popups/PopupTest.h"

/// The battle's own screen, over the shipped field.
class HudTest : public PopupTest {
protected:
    static ChapterMode& Mode() { return dynamic_cast<ChapterMode&>(*BaseScene::S()); }
    static UIChapter_Main& Hub() { return *GameCore::UI().GetView<UIChapter_Main>(); }
    static Engine::Variable<float>& Wood() { return *Mode().Wood; }

    template <class T>
    static T& Part() {
        return *Hub().GetObject().GetComponentInChildren<T>(Engine::Search::All);
    }

    /// Resumes that chapter at its second wave, with 50 wood and no purchases.
    void Enter(int chapterId) {
        Player().ChapterBag.CurrentChapter = chapterId;
        *Player().ChapterBag.GetCurrentChapter() = {.Id = chapterId, .CurrentWave = 1, .Wood = 50};
        Engine::Scenes::Get().Load(Constant::SCENE_GAME);
        Wait(0.3f);
    }

    /// Presses start, and waits until the wave has begun.
    void StartWave() {
        Tap("StartWave");
        Wait(1.8f);
    }

    template <class Args, class... Fields>
    void Deliver(Fields... fields) {
        GameCore::Event().Fire(this, Args::Create(fields...));
        Step();
    }

    /// The screen's buttons that are on show, by the names that `Tap` takes, and the sell zone.
    static Names OnShow() {
        Names names;
        for (const Engine::Button* button : Hub().GetObject().GetComponentsInChildren<Engine::Button>()) {
            const Engine::Object& object = button->GetObject();
            names.push_back(object.Name() == "Button" ? object.Parent()->Name() : object.Name());
        }
        if (Hub().GetObject().GetComponentInChildren<Engine::DropTarget>()) {
            names.emplace_back("Sell");
        }
        return names;
    }
};
