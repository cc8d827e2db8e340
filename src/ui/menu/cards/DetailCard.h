#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Engine {
class Animator;
class Button;
class Image;
class Text;
struct Sprite;
} // namespace Engine

class AttributeActor;
class CollectCard;
class UIMain_Manage;

/// The panel that tells all about one owned card, and from which it is upgraded or put into the deck.
class DetailCard final : public Engine::Component {
public:
    static void Describe(Engine::Schema<DetailCard>& schema);

    /// Opens the panel on a card of the grid.
    void Set(Engine::Ref<UIMain_Manage> manage, CollectCard& card);

    void Use();

    /// Refuses with a toast at the highest level, or when fragments or gold were short as the panel loaded.
    void Upgrade() const;

    /// Plays the upgrade that has just been paid for. The controls are blocked until the new level is on show.
    void Celebrate();

    /// The card counts as seen. Harmless on a closed panel.
    void Close();

private:
    void OnValidate() const override;

    void LoadUI();
    void LoadAttributes() const;
    Engine::Routine UpgradeSusses();
    void SetControlsBlocked(bool areBlocked) const;

    Engine::Ref<CollectCard> m_CardClone;
    Engine::Ref<Engine::Text> m_TxtGold;
    Engine::Ref<Engine::Button> m_BtnMask;
    Engine::Ref<Engine::Object> m_BtnClose;
    Engine::Ref<Engine::Object> m_BtnUse;
    Engine::Ref<Engine::Image> m_BtnUpgrade;
    const Engine::Sprite* m_BtnUpNormal = nullptr;
    const Engine::Sprite* m_BtnUpLock = nullptr;
    Engine::Ref<Engine::Text> m_TxtName;
    Engine::Ref<Engine::Text> m_TxtRarity;
    Engine::Ref<Engine::Text> m_TxtDesc;
    /// Damage, health, attack range, attack speed and spawn cooldown.
    std::vector<Engine::Ref<AttributeActor>> m_Attributes;
    /// Plays whenever it is activated.
    Engine::Ref<Engine::Object> m_VfxUpgrade;
    /// Has the trigger "Upgrade".
    Engine::Ref<Engine::Animator> m_Animator;

    Engine::Ref<UIMain_Manage> m_Manage;
    /// None while the panel is closed.
    Engine::Ref<CollectCard> m_Card;
    bool m_IsUpgrade = false;
};
