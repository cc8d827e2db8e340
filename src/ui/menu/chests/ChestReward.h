#pragma once

#include "engine/scene/Component.h"
#include "framework/types/LootParams.h"
#include "framework/types/Rarity.h"
#include "framework/views/ViewParameters.h"

class FollowerSpineBoneGraphic;

namespace Engine {
class Image;
class ParticleGraphic;
class Text;
struct Sprite;
} // namespace Engine

/// Shows one drop of a chest. It rides out of the chest on the rig's bones, and is let go when it has arrived.
class ChestReward : public Engine::Component {
public:
    static void Describe(Engine::Schema<ChestReward>& schema);

    virtual void Set(const LootParams& drop, const Core::ViewParameters& parameters) = 0;

    /// Let go, the parts stay where they are, and the backdrop takes over from the rig's light.
    void FollowSpine(bool follow);

protected:
    void TintBackdrop(std::string_view hexColor);

private:
    Engine::Ref<Engine::Object> m_BgObj;
    std::vector<Engine::Ref<FollowerSpineBoneGraphic>> m_Follows;
};

class CardReward final : public ChestReward {
public:
    static void Describe(Engine::Schema<CardReward>& schema);

    /// The one parameter is the `CardSave` as it was before the drop was granted.
    void Set(const LootParams& drop, const Core::ViewParameters& parameters) override;

private:
    void ShowFragments(std::int64_t total, int need);

    Engine::Ref<Engine::Image> m_ImgFrame;
    Engine::Ref<Engine::Image> m_ImgActor;
    Engine::Ref<Engine::Object> m_NewObj;
    Engine::Ref<Engine::Text> m_TxtLevel;
    Engine::Ref<Engine::Image> m_ImgFragment;
    Engine::Ref<Engine::Text> m_TxtFragment;
    Engine::Ref<Engine::Object> m_UpgradeObj;
    Engine::Ref<Engine::Text> m_TxtName;
    Engine::Ref<Engine::Text> m_TxtRarity;
    Engine::Ref<Engine::Text> m_TxtNumber;
    const Engine::Sprite* m_SpriteFragmentNormal = nullptr;
    const Engine::Sprite* m_SpriteFragmentFull = nullptr;
};

/// For gold and gems, the two currencies that have a colour.
class CurrencyReward final : public ChestReward {
public:
    static void Describe(Engine::Schema<CurrencyReward>& schema);

    void Set(const LootParams& drop, const Core::ViewParameters& parameters) override;

private:
    Engine::Ref<Engine::Image> m_ImgFrame;
    Engine::Ref<Engine::Image> m_ImgIcon;
    Engine::Ref<Engine::Text> m_TxtName;
    Engine::Ref<Engine::Text> m_TxtNumber;
    /// What spills out of the chest with it.
    Engine::Ref<Engine::ParticleGraphic> m_Spill;
};

/// The rarity of the card with that id. An `Error` when the ally table lacks it.
Rarity CardRarityOf(const std::string& unitId);
