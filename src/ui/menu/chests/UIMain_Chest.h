#pragma once

#include "engine/animation/Skeleton.h"
#include "framework/views/UIView.h"
#include "player/records/wallet/AssetSave.h"
#include "ui/menu/chests/ChestReward.h"

#include <deque>

struct ChestData;
struct ChestSave;

/// Opens a chest that is already paid for, and calls its opener back when it closes. All drops are granted as it is
/// shown; the taps only reveal them, one by one.
///
///     GameCore::UI().Show<UIMain_Chest>({this, &Section::OnChestClosed}, {ChestType::Golden});
class UIMain_Chest final : public Core::UIView {
public:
    static void Describe(Engine::Schema<UIMain_Chest>& schema);

    /// Reveals the next drop, or after the last one sums them up and closes. Ignored until a reveal has said "text".
    void OnClick();
    void CloseUI() override;

private:
    void OnInit() override;
    void OnShow(Core::ViewCallback callBack, const Core::ViewParameters& parameters) override;
    void OnValidate() const override;

    void AddData();
    void AddReward(const LootParams& drop);

    void ShowReward();
    void Reveal(ChestReward& display, std::string_view animation);
    void HideReward();
    void ShowSummary();
    void OnEventHandler(const Engine::TrackEntry& entry, const Engine::RigEvent& event);
    void OnCompleteHandler(const Engine::TrackEntry& entry);
    void Rest();

    Engine::Ref<Engine::SkeletonGraphic> m_Chest;
    Engine::Ref<Engine::Object> m_TextCardR;
    Engine::Ref<Engine::Object> m_TextMoney;
    Engine::Ref<Engine::Object> m_TextCardL;
    Engine::Ref<Engine::Object> m_OpenObj;
    Engine::Ref<Engine::Object> m_ContinueObj;
    Engine::Ref<Engine::Object> m_CountObj;
    Engine::Ref<Engine::Text> m_TxtCount;
    Engine::Ref<CardReward> m_Card;
    Engine::Ref<CurrencyReward> m_Currency;

    bool m_IsFirst = true;
    bool m_IsClick = true;
    /// Drops not yet revealed.
    int m_Count = -1;
    std::vector<LootParams> m_Loots;
    /// For each card not yet revealed, its record from before the grant.
    std::deque<CardSave> m_Cards;
    const ChestData* m_Data = nullptr;
    ChestSave* m_Save = nullptr;
};
