#pragma once

#include "engine/scene/Variable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct DeselectedTowerEventArgs;
struct SelectedTowerEventArgs;

/// Shows what the held tower would fetch, which follows the present price of a new one, and pays that for a drop.
/// It belongs on a parent of the sell zone that is always active, or it would miss the first tower picked up.
class UIChapter_SellHud final : public Engine::Component {
public:
    static void Describe(Engine::Schema<UIChapter_SellHud>& schema);

    /// The tower has given up its cell by now.
    void OnSellSuccessEventHandler(Engine::Object& dropped);

private:
    void OnStart() override;
    void OnSelectedTower(const SelectedTowerEventArgs& selected);
    void OnDeselectedTower(const DeselectedTowerEventArgs&);

    Engine::Ref<Engine::Text> m_TmpCost;
    Engine::Ref<Engine::Image> m_ImgPlacement;
    const Engine::Sprite* m_SpriteOn = nullptr;
    const Engine::Sprite* m_SpriteOff = nullptr;
    Engine::Variable<float>* m_WoodAmount = nullptr;
    Engine::Variable<float>* m_BuyCost = nullptr;
    Engine::Variable<float>* m_SellCost = nullptr;
};
