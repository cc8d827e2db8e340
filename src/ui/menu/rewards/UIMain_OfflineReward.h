#pragma once

#include "engine/scene/Calls.h"
#include "framework/views/UIView.h"
#include "player/loot/Loot.h"

namespace Engine {
class Text;
} // namespace Engine

class LootItemLoader;

/// Pays for the whole hours since the last claim, up to a cap. Closed without a claim, it lets them count on.
class UIMain_OfflineReward final : public Core::UIView {
public:
    static void Describe(Engine::Schema<UIMain_OfflineReward>& schema);

    /// Both do nothing while nothing is on offer.
    void OnClick_Claim();
    void OnClick_ClaimX2();

private:
    void OnShow(Core::ViewCallback callBack, const Core::ViewParameters& parameters) override;
    void OnHide() override;

    void ShowOffer(int hours, int capacity);
    void OnAdFinished(bool isComplete);
    void Claim(const LootList& loots);

    Engine::Ref<Engine::Object> m_Content;
    Engine::Ref<Engine::Text> m_TmpOffline;
    Engine::Ref<Engine::Text> m_TmpClaimX2;
    const LootItemLoader* m_LootLoader = nullptr;
    /// One of the two is active: the hours with their reward and the buttons, or the word that there is none yet.
    Engine::Ref<Engine::Object> m_Offer;
    Engine::Ref<Engine::Object> m_NothingYet;
    /// Runs once the slots are there.
    Engine::Calls<> m_OnFilled;

    /// What a plain claim grants.
    LootList m_Loots;
};
