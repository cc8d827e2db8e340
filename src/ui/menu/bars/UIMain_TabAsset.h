#pragma once

#include "framework/views/UIView.h"

class CurrencySave;
class GameData;

namespace Engine {
class Text;
} // namespace Engine

/// The menu's top bar, with the counters of gold and gems.
class UIMain_TabAsset final : public Core::UIView {
public:
    static void Describe(Engine::Schema<UIMain_TabAsset>& schema);

    void OnClick_Setting() const;

    /// The shop, at that section.
    void OpenShopGem() const;
    void OpenShopGold() const;

    void ActiveMoneys(bool isActive) const { moneysObj->SetActive(isActive); }

    /// For developers: no shipped control may be bound to them.
    void CheatGold() const;
    void CheatGem() const;

private:
    void OnInit() override;
    void OnDestroy() override;

    void OnGoldChanged(float value);
    void OnGemChanged(float value);

    Engine::Ref<Engine::Object> moneysObj;
    Engine::Ref<Engine::Text> txtDiamond;
    Engine::Ref<Engine::Text> txtGold;

    /// Owns the two records, and may end before this view when the game quits.
    Engine::Ref<GameData> m_GameData;
    CurrencySave* m_GoldSave = nullptr;
    CurrencySave* m_GemSave = nullptr;
};
