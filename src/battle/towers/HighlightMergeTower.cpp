/*
 * Dresses the battle for a drag and undoes it afterwards. The selection event picks the merge
 * partners from the tower storage, lifts them, shows the overlay and slows time; the deselection
 * event takes all of that back. Between the two, m_MergingPairs remembers which towers were
 * lifted, so those and no others are lowered.
 */
#include "battle/towers/HighlightMergeTower.h"

#include "battle/towers/Tower.h"
#include "engine/time/Time.h"
#include "framework/core/GameCore.h"
#include "framework/events/TowerEvents.h"

namespace {

// Replaces the chapter's time scale and is not multiplied with it: five real seconds make one of
// game time.
constexpr float DragTimeScale = 0.2f;

} // namespace

void HighlightMergeTower::Describe(Engine::Schema<HighlightMergeTower>& schema) {
    schema.Required("chapterTimeScale", &HighlightMergeTower::m_ChapterTimeScale);
    schema.Required("storageTower", &HighlightMergeTower::m_StorageTower);
    schema.Required("overlay", &HighlightMergeTower::m_Overlay);
}

void HighlightMergeTower::OnStart() {
    GameCore::Event().Subscribe(this, &HighlightMergeTower::OnSelectedTower);
    GameCore::Event().Subscribe(this, &HighlightMergeTower::OnDeselectedTower);
}

void HighlightMergeTower::OnDestroy() {
    GameCore::Event().Unsubscribe(this, &HighlightMergeTower::OnSelectedTower);
    GameCore::Event().Unsubscribe(this, &HighlightMergeTower::OnDeselectedTower);
}

void HighlightMergeTower::OnSelectedTower(const SelectedTowerEventArgs& selected) {
    m_MergingPairs.clear();
    for (const Engine::Ref<Tower>& tower : *m_StorageTower) {
        // The test also holds for a tower and itself while its m_Id is below the cap, which is how
        // the dragged one gets lifted with its partners.
        if (tower->IsMergePartner(*selected.Tower)) {
            m_MergingPairs.push_back(tower);
            tower->Highlight().EnableHighlight();
            tower->LevelHud().EnableHighlight();
        }
    }
    m_Overlay->SetActive(true);
    Engine::Time::SetScale(DragTimeScale);
}

void HighlightMergeTower::OnDeselectedTower(const DeselectedTowerEventArgs&) {
    // Those that the drop has sent to their pools are lowered too, or they would come back lifted.
    for (const Engine::Ref<Tower>& tower : std::exchange(m_MergingPairs, {})) {
        if (tower) {
            tower->Highlight().DisableHighlight();
            tower->LevelHud().DisableHighlight();
        }
    }
    m_Overlay->SetActive(false);
    // Read when the drag ends, so a change made to the chapter's scale in the meantime takes
    // effect.
    Engine::Time::SetScale(m_ChapterTimeScale->Value());
}
