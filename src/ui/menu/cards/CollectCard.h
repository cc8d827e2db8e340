#pragma once

#include "data/settings/UpgradeCost.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace Engine {
class Image;
class Text;
struct Sprite;
} // namespace Engine

class HasCardUpgrade;
class UIMain_Manage;
struct AllyData;
struct CardSave;

/// A unit's card: in the collection's grid, or as a copy in a deck slot, the selection or the detail panel.
class CollectCard final : public Engine::Component {
public:
    static void Describe(Engine::Schema<CollectCard>& schema);

    /// Everything else needs it first.
    void Set(Engine::Ref<UIMain_Manage> manage, CardSave& troop, const AllyData& data);
    void CopyFrom(const CollectCard& card) { Set(card.m_Manage, card.Troop(), card.Data()); }

    CardSave& Troop() const { return *m_Troop; }
    const AllyData& Data() const { return *m_Data; }
    UpgradeCost NextCost() const;

    /// Shows the level and the fragments as they are now.
    void Reload();

    void OnClick() const;

    /// The player has seen the card.
    void UnNew() const;

    /// The card leaves the grid for that deck slot.
    void BattleSuccess(int slot) const;

    /// The card comes back from the deck.
    void CollectSuccess() const;

    /// Drains the bar by the price that it shows. For after an upgrade, and before the `Reload`.
    Engine::Routine Animate(float duration) const;

private:
    void MoveTo(int slot) const;
    void ShowFragments(std::int64_t count, float exactCount) const;

    Engine::Ref<Engine::Image> m_ImgFrame;
    Engine::Ref<Engine::Image> m_ImgActor;
    Engine::Ref<Engine::Object> m_NewObj;
    Engine::Ref<Engine::Text> m_TxtName;
    Engine::Ref<Engine::Text> m_TxtLevel;
    Engine::Ref<Engine::Object> m_FragObj;
    Engine::Ref<Engine::Image> m_ImgFragment;
    Engine::Ref<Engine::Text> m_TxtFragment;
    Engine::Ref<Engine::Object> m_UpgradeObj;
    Engine::Ref<HasCardUpgrade> m_Noti;
    const Engine::Sprite* m_SpriteFrameLock = nullptr;
    const Engine::Sprite* m_SpriteFragmentNormal = nullptr;
    const Engine::Sprite* m_SpriteFragmentFull = nullptr;

    CardSave* m_Troop = nullptr;
    const AllyData* m_Data = nullptr;
    Engine::Ref<UIMain_Manage> m_Manage;
    std::int64_t m_CurFrag = 0;
    int m_MaxFrag = 0;
};
