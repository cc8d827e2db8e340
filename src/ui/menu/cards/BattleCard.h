#pragma once

#include "engine/scene/Component.h"

class CollectCard;
class UIMain_Manage;

/// One slot of the deck. Its object has a `Canvas`, and an `Animator` with the flag "Vibrate".
class BattleCard final : public Engine::Component {
public:
    static void Describe(Engine::Schema<BattleCard>& schema);

    /// Makes it the empty slot of that number.
    void Set(Engine::Ref<UIMain_Manage> manage, int index);

    /// Takes a card of the grid, and shows a copy of it.
    void Set(CollectCard& card);

    bool IsEmpty() const { return !m_Card; }
    bool Holds(const CollectCard& card) const { return m_Card.Get() == &card; }

    /// Takes the card that is waiting, in place of its own. When none waits, it opens its own card's detail.
    void OnCLick();

    void Reload() const;
    void Vibrate(bool isOn) const;

    /// A raised slot is drawn and touched above the selection's overlay.
    void SetRaised(bool isRaised) const;

private:
    void OnValidate() const override;
    void Clear();

    Engine::Ref<CollectCard> m_CardClone;

    int m_Index = -1;
    Engine::Ref<UIMain_Manage> m_Manage;
    Engine::Ref<CollectCard> m_Card;
};
