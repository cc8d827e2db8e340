#pragma once

#include "battle/shared/ActorVariable.h"
#include "framework/views/UIView.h"
#include "ui/battle/BattleWood.h"

namespace Engine {
class Image;
class SkeletonGraphic;
class Text;
struct RigEvent;
struct TrackEntry;
} // namespace Engine

class ProgressBarCDT;

/// The installation's one revive: for an advertisement, the lost wave is played again behind a mended fence and with
/// extra wood. The battle stands still meanwhile. Declining leads to the defeat and does not spend the revive.
class UIChapter_Revial final : public Core::UIView {
public:
    static void Describe(Engine::Schema<UIChapter_Revial>& schema);

    /// Asks for the advertisement. One that is closed early leaves the countdown paused and the offer open.
    void Revice();

    /// Declines, as the countdown's end does.
    void Close();

private:
    enum class Status { None, Revice, Close };

    void OnValidate() const override;
    void OnInit() override;
    void OnShow(Core::ViewCallback callBack, const Core::ViewParameters& parameters) override;

    void HideParts() const;
    void ShowWave() const;
    void OfferWood();
    Engine::Routine RevealDecline();
    void OnEventHandler(const Engine::TrackEntry& entry, const Engine::RigEvent& event);

    void OnAdFinished(bool isComplete);
    void ReviceSucces();

    /// Takes the offer off the screen. False when it has had its outcome already.
    bool Conclude(Status outcome);

    Engine::Ref<Engine::SkeletonGraphic> m_Graphic;
    Engine::Ref<Engine::Object> txtYouDie;
    Engine::Ref<ProgressBarCDT> pgbCDT;
    Engine::Ref<Engine::Object> getRevive;
    Engine::Ref<Engine::Object> btnRevive;
    Engine::Ref<Engine::Object> txtNoThank;
    Engine::Ref<Engine::Object> pbgWave;
    Engine::Ref<Engine::Image> imgWave;
    Engine::Ref<Engine::Text> txtWave;
    Engine::Ref<Engine::Text> txtWood;
    Engine::Variable<float>* m_TowerAvgCostBuy = nullptr;
    Engine::Variable<float>* m_TowerCostMultiplier = nullptr;
    Engine::Variable<int>* m_TowerBuyCount = nullptr;
    Engine::Variable<int>* m_ChapterMaxWave = nullptr;
    Engine::Variable<int>* m_ChapterCurWave = nullptr;
    ActorVariable* m_ActorReference = nullptr;

    int wood = BattleWood::NoBonus;
    Status status = Status::None;
};
