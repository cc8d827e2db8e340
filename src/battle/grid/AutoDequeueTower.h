#pragma once

#include "battle/grid/Grid2D.h"

struct MergeTowerSuccessEventArgs;
struct SellTowerSuccessEventArgs;

/// Moves the first tower of the queue onto a lane's cell that a sale or a merge has emptied.
class AutoDequeueTower final : public Engine::Component {
public:
    static void Describe(Engine::Schema<AutoDequeueTower>& schema);

private:
    void OnStart() override;
    void OnDestroy() override;

    void OnSellTower(const SellTowerSuccessEventArgs& sale);
    void OnMergeTower(const MergeTowerSuccessEventArgs& merge);
    void Refill(int x, int y) const;

    Engine::Ref<Grid2D> m_Grid2D;
};
