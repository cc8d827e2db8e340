#pragma once

#include "battle/shared/SOStorageTower.h"
#include "engine/scene/Component.h"
#include "engine/scene/Variable.h"

struct DeselectedTowerEventArgs;
struct SelectedTowerEventArgs;

/// While a tower is dragged, slows the battle, dims it, and lifts the tower and those it can merge with out of the
/// dark.
class HighlightMergeTower final : public Engine::Component {
public:
    static void Describe(Engine::Schema<HighlightMergeTower>& schema);

private:
    void OnStart() override;
    void OnDestroy() override;

    void OnSelectedTower(const SelectedTowerEventArgs& selected);
    void OnDeselectedTower(const DeselectedTowerEventArgs&);

    Engine::Variable<float>* m_ChapterTimeScale = nullptr;
    SOStorageTower* m_StorageTower = nullptr;
    Engine::Ref<Engine::Object> m_Overlay;
    std::vector<Engine::Ref<Tower>> m_MergingPairs;
};
