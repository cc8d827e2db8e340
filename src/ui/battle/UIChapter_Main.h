#pragma once

#include "engine/scene/Variable.h"
#include "framework/views/UIView.h"
#include "player/collect/BaseCollectObject.h"

class UIChapter_GetAidHud;
class UIChapter_StartWaveHud;
class UIChapter_TextStartWaveHud;
class UIChapter_UltimateHud;
struct DeselectedTowerEventArgs;
struct EndSpawnWaveEventArgs;
struct GameWinEventArgs;
struct HideAlertEventArgs;
struct HideUnlockLaneEventArgs;
struct SelectedTowerEventArgs;
struct ShowAlertEventArgs;
struct ShowUnlockLaneEventArgs;
struct StartSpawnWaveEventArgs;

/// The battle's screen. It decides which controls are on show, and it alone turns the battle's events into pop-ups.
class UIChapter_Main final : public Core::UIView {
public:
    static void Describe(Engine::Schema<UIChapter_Main>& schema);

    /// The wave itself begins when the banner has ended.
    void OnClick_Start();
    void OnClick_Pause();

    /// Switches between normal and double speed.
    void OnClick_SpeedX2();

    // What the tutorial points at, hides and raises.

    Engine::Object& BuyObject() const { return *m_BuyObject; }
    Engine::Object& StartWaveOnObject() const { return *m_StartWaveOnObject; }
    Engine::Object& PauseObject() const { return *m_PauseObject; }
    UIChapter_UltimateHud& UltimateHud() const { return *m_UltimateHud; }

private:
    void OnStart() override;
    void ListenForControls();
    void ListenForPopups();
    void GreetTutorial();

    // Controls
    void OnSelectedTower(const SelectedTowerEventArgs&);
    void OnDeselectedTower(const DeselectedTowerEventArgs&);
    void OnStartSpawnWave(const StartSpawnWaveEventArgs&);
    void OnEndSpawnWave(const EndSpawnWaveEventArgs& wave);
    Engine::Routine PrepareForNextWave();
    void OnShowUnlockLane(const ShowUnlockLaneEventArgs&);
    void OnHideUnlockLane(const HideUnlockLaneEventArgs&);
    void OnShowAlert(const ShowAlertEventArgs&);
    void OnHideAlert(const HideAlertEventArgs&);
    void OnTimeScaleChanged();

    void ShowBuyAndStart(bool shown);
    void ShowSpeed(bool normal, bool doubled);

    // Pop-ups
    template <class View, class Args>
    void OpenOn();
    template <class View, class Args>
    void OpenWith();
    template <class View, class Args>
    void OpenUnlessWon();
    void OnGameWin(const GameWinEventArgs&);

    Engine::Ref<Engine::Object> m_SellObject;
    Engine::Ref<Engine::Object> m_BuyObject;
    Engine::Ref<Engine::Object> m_StartWaveObject;
    Engine::Ref<Engine::Object> m_StartWaveOnObject;
    Engine::Ref<Engine::Object> m_PauseObject;
    Engine::Ref<Engine::Object> m_SpeedX1;
    Engine::Ref<Engine::Object> m_SpeedX2;
    Engine::Variable<float>* m_ChapterTimeScale = nullptr;
    Engine::Ref<UIChapter_TextStartWaveHud> m_TextStartWaveHud;
    Engine::Ref<UIChapter_StartWaveHud> m_StartWaveHud;
    Engine::Ref<UIChapter_UltimateHud> m_UltimateHud;
    Engine::Ref<UIChapter_GetAidHud> m_GetAidHud;
    PieceTemplate m_WoodCollectPrefab;

    /// From the press until the wave's end, and for good after the last wave.
    bool m_WaveStarted = false;
    bool m_HasWon = false;

    // What was on show before a lane began to open, and before an alert.
    bool oldActiveBuyBtn = false;
    bool oldStartWaveObj = false;
    bool oldPauseBtn = false;
    bool oldActiveSpeedX1Btn = false;
    bool oldActiveSpeedX2Btn = false;
};
