#pragma once

#include "framework/views/UIView.h"
#include "player/loot/Loot.h"

class DailyRewardMgr;
class LootItemLoader;
class UIMain_DailyRewardDay;

/// The login calendar. Each ready day is claimed once, plainly or multiplied for an advertisement.
class UIMain_DailyReward final : public Core::UIView {
public:
    static void Describe(Engine::Schema<UIMain_DailyReward>& schema);

    int CellCount() const { return static_cast<int>(m_DayItems.size()); }

private:
    void OnInit() override;
    void OnShow(Core::ViewCallback callBack, const Core::ViewParameters& parameters) override;

    void Fill(UIMain_DailyRewardDay& cell, int day, const LootList& loots);

    void OnClaimQuestReward(const UIMain_DailyRewardDay& cell);
    void OnAnswer(int day, const std::string& answer);
    void OnAdFinished(int day, bool isComplete);
    void OnClaim(int day, const LootList& loots);

    /// In the order of the saved days. A cell that has no day to show is inactive.
    std::vector<Engine::Ref<UIMain_DailyRewardDay>> m_DayItems;
    const LootItemLoader* m_LootLoader = nullptr;

    Engine::Ref<DailyRewardMgr> m_DailyReward;
};
